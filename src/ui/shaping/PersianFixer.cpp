/*
 * Splits text into lines, or for left-to-right text into words, and hands the pieces to
 * PersianFixerTool; UTF-8 is turned into UTF-16 for the tool and back.
 */
#include "ui/shaping/PersianFixer.h"

#include "base/Strings.h"
#include "ui/shaping/CharCategory.h"
#include "ui/shaping/PersianFixerTool.h"

namespace marnavo {
namespace {

bool ReadsLeftToRight(std::string_view word) {
    const std::u16string units = ToUtf16(word);
    // The middle unit speaks for the word: in "Hello" it is the l at index 2. A single unit counts
    // as not Latin.
    return units.size() >= 2 && CategoryOf(ToLowerCase(units[units.size() / 2])) == CharCategory::lowerCase;
}

} // namespace

std::string PersianFixer::Fix(std::string_view str) {
    return Fix(str, false, true);
}

std::string PersianFixer::Fix(std::string_view str, bool showJoinerX, bool useHinduNumbers) {
    return Fix(str, showJoinerX, true, useHinduNumbers);
}

std::string PersianFixer::Fix(std::string_view str, bool showJoinerX, bool combineJoinerX, bool useHinduNumbers) {
    const PersianFixerTool tool{showJoinerX, combineJoinerX, useHinduNumbers};
    std::vector<std::string> lines = Split(str, "\n");
    for (std::string& line : lines)
        line = ToUtf8(tool.FixLine(ToUtf16(line)));
    return Join(lines, "\n");
}

std::string PersianFixer::Fix(std::string_view str, bool rtl) {
    if (rtl)
        return Fix(str);

    std::string result;
    std::string piece;
    for (const std::string& word : Split(str, " ")) {
        if (ReadsLeftToRight(word)) {
            // The words gathered so far are shaped together, so they swap places among themselves
            // but not with the Latin word.
            result += Fix(piece) + word + ' ';
            piece.clear();
        } else {
            piece += word + ' ';
        }
    }
    return result + Fix(piece);
}

} // namespace marnavo
