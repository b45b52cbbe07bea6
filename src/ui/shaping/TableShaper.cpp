/*
 * Shapes text without PersianFixerTool, one character at a time. For each character StateAt looks
 * at the neighbours in reading order, ReplaceChar picks the form for that state, and the results
 * are gathered from last to first for drawing left to right. A second pass then turns runs of
 * ASCII letters and digits back, since they were reversed with the rest.
 */
#include "ui/shaping/TableShaper.h"

#include "base/Strings.h"
#include "ui/shaping/PersianTable.h"

#include <algorithm>

namespace marnavo {
namespace {

using CharState = TableShaper::CharState;

constexpr char16_t minPersianUnicode = 0x0600;
constexpr char16_t maxPersianUnicode = 0x06FF;

struct LetterForms {
    char16_t isolate;
    char16_t final;
    char16_t init;
    char16_t middle;
};

LetterForms FormsOf(char16_t letter) {
    switch (letter) {
    case 0x0621: return {0xFE89, 0xFE8A, 0xFE8B, 0xFE8C};
    case 0x0622: return {0xFE81, 0xFE81, 0xFE81, 0xFE81};
    case 0x0626: return {0xFE80, 0xFE80, 0xFE8B, 0xFE8C};
    // Either kaf ends as the Persian keheh, 0xFB8E, and starts and continues as the Arabic one.
    case 0x0643:
    case 0x06A9: return {0xFB8E, 0xFB8F, 0xFEDB, 0xFEDC};
    // Both yehs go without dots when isolated or final, and with them otherwise.
    case 0x064A:
    case 0x06CC: return {0xFEEF, 0xFEF0, 0xFEF3, 0xFEF4};
    case 0x06BE: return {0xFEE9, 0xFEEA, 0xFEEB, 0xFEEC};
    default: break;
    }

    constexpr std::u16string_view leftUnshaped = u"\u0624\u0625\u0629\u0649";
    const char16_t isolated = PersianTable::Convert(letter);
    // Latin letters, digits and spaces are not in the table, so they pass through whatever their
    // state.
    if (isolated == letter || leftUnshaped.find(letter) != std::u16string_view::npos)
        return {letter, letter, letter, letter};

    const auto form = [isolated](int offset) { return static_cast<char16_t>(isolated + offset); };
    // These do not join onward, so init falls back to isolated and middle to final: for alef
    // 0xFE8D, 0xFE8E, 0xFE8D, 0xFE8E.
    if (TableShaper::CheckSpecific(letter))
        return {isolated, form(1), isolated, form(1)};
    return {isolated, form(1), form(2), form(3)};
}

CharState StateAt(std::u16string_view text, std::size_t i) {
    const bool joinsPrevious =
        i > 0 && !TableShaper::CheckSeparator(text[i - 1]) && !TableShaper::CheckSpecific(text[i - 1]);
    // Does not ask whether this letter can join onward; FormsOf settles that for alef and its
    // like.
    const bool joinsNext = i + 1 < text.size() && !TableShaper::CheckSeparator(text[i + 1]);
    if (joinsPrevious)
        return joinsNext ? CharState::middle : CharState::final;
    return joinsNext ? CharState::init : CharState::isolated;
}

bool IsAsciiLetterOrDigit(char16_t ch) {
    return (ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z');
}

} // namespace

bool IsTextPersian(std::string_view messageText) {
    // Arabic text lies in this range too; empty text gives false.
    return std::ranges::any_of(ToUtf16(messageText),
                               [](char16_t ch) { return ch >= minPersianUnicode && ch <= maxPersianUnicode; });
}

std::string TableShaper::PersianFixer(std::string_view input) {
    const std::u16string text = ToUtf16(input);
    std::u16string visual;
    for (std::size_t i = text.size(); i-- > 0;)
        visual += ReplaceChar(text[i], StateAt(text, i));

    for (auto run = visual.begin(); run != visual.end();) {
        run = std::find_if(run, visual.end(), IsAsciiLetterOrDigit);
        const auto runEnd = std::find_if_not(run, visual.end(), IsAsciiLetterOrDigit);
        // At this point "12" stands as "21".
        std::reverse(run, runEnd);
        run = runEnd;
    }
    // ReplaceChar gives 0 for U+200C.
    std::erase(visual, u'\0');
    return ToUtf8(visual);
}

char16_t TableShaper::ReplaceChar(char16_t unicode, CharState state) {
    if (unicode == 0x200C)
        return 0;
    const LetterForms forms = FormsOf(unicode);
    switch (state) {
    case CharState::init: return forms.init;
    case CharState::middle: return forms.middle;
    case CharState::final: return forms.final;
    case CharState::isolated: return forms.isolate;
    }
    return u'*';
}

bool TableShaper::CheckSpecific(char16_t input) {
    constexpr std::u16string_view nonJoining = u"\u0622\u0623\u0627\u062F\u0630\u0631\u0632\u0648\u0698";
    return nonJoining.find(input) != std::u16string_view::npos;
}

bool TableShaper::CheckSeparator(char16_t input) {
    constexpr std::u16string_view separators = u" !.?\u060C\u061F";
    return separators.find(input) != std::u16string_view::npos;
}

} // namespace marnavo
