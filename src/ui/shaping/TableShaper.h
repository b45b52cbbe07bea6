#pragma once

#include <string>
#include <string_view>

namespace marnavo {

// True when the text holds a character of the Arabic block. Presentation forms do not count.
bool IsTextPersian(std::string_view messageText);

// A plain shaper for short labels: a letter's form follows from its two neighbours, with no ligatures or marks.
class TableShaper {
public:
    enum class CharState { init, middle, final, isolated };

    static std::string PersianFixer(std::string_view input);

    // 0 for the zero-width non-joiner, which is dropped.
    static char16_t ReplaceChar(char16_t unicode, CharState state);
    static bool CheckSpecific(char16_t input);
    static bool CheckSeparator(char16_t input);
};

} // namespace marnavo
