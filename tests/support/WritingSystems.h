#pragma once

#include "base/Strings.h"

#include <string>

namespace marnavo {

// The letters that a line is written in, as the game's languages write: "Arabic", "Latin" or "Cyrillic".
inline std::string ScriptOf(const std::string& text) {
    for (const char32_t letter : ToUtf32(text)) {
        if (letter >= 0x0600 && letter <= 0x06FF)
            return "Arabic";
        if (letter >= 0x0400 && letter <= 0x04FF)
            return "Cyrillic";
    }
    return "Latin";
}

} // namespace marnavo
