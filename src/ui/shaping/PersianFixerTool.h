#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace marnavo {

// A short-vowel mark and its index in the line that it was taken from.
struct JoinerXLocation {
    char16_t JoinerX;
    std::size_t position;
};

// Shapes one line: joins its letters and puts it into the order in which it is drawn, left to right.
struct PersianFixerTool {
    bool showJoinerX = true;      // put the short-vowel marks back after shaping
    bool combineJoinerX = true;   // merge shadda with the vowel beside it
    bool useHinduNumbers = false; // turn ASCII digits into Arabic-Indic digits

    std::u16string FixLine(std::u16string_view str) const;

    std::u16string RemoveJoinerX(std::u16string_view str, std::vector<JoinerXLocation>& joinerxlocation) const;
    static std::u16string ReturnJoinerX(std::u16string_view letters,
                                        const std::vector<JoinerXLocation>& joinerxlocation);

    // These four read letters that are already in their isolated forms.
    static bool IsIgnoredCharacter(char16_t ch);
    static bool IsLeadingLetter(std::u16string_view letters, std::size_t index);
    static bool IsFinishingLetter(std::u16string_view letters, std::size_t index);
    static bool IsMiddleLetter(std::u16string_view letters, std::size_t index);

private:
    std::u16string JoinLetters(std::u16string line) const;
};

} // namespace marnavo
