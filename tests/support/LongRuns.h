#pragma once

#include "base/Strings.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace marnavo {

// A count or a seed that a long run names in the environment (MARNAVO_KILLS=100), or else the usual one. A value that
// is no number fails the run rather than play it with the usual one.
inline int Setting(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    if (!text)
        return usual;
    if (const auto value = ParseInt(text))
        return *value;
    throw std::invalid_argument(std::string(variable) + " is no number: " + text);
}

} // namespace marnavo
