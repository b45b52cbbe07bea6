/*
 * Shapes a line in stages. RemoveJoinerX takes the marks out and notes their indices, so that each
 * letter stands next to the letter it may join. JoinLetters turns letters into isolated forms and
 * picks the final form by the neighbours; ReturnJoinerX can then put the marks back, and
 * ToVisualOrder reverses the result for drawing. JoinLetters must keep the number of units, as the
 * mark indices depend on it.
 */
#include "ui/shaping/PersianFixerTool.h"

#include "ui/shaping/CharCategory.h"
#include "ui/shaping/PersianTable.h"

#include <algorithm>

namespace marnavo {
namespace {

using enum CharCategory;

constexpr char16_t fatha = 0x064E;
constexpr char16_t kasra = 0x0650;
constexpr char16_t shadda = 0x0651;
constexpr char16_t shaddaWithFatha = 0xFC60; // followed by those with damma and kasra
constexpr char16_t nonJoiner = 0x200C;
constexpr char16_t isolatedLam = 0xFEDD;
constexpr char16_t isolatedHamza = 0xFE80;
// Holds the place of an alef merged into a lam, so that the line keeps its length; ToVisualOrder
// drops it.
constexpr char16_t swallowedAlef = 0xFFFF;

constexpr std::u16string_view NumberDigits = u"0123456789۰۱۲۳۴۵۶۷۸۹٦٤";
// Letters without initial and medial forms; the letter after them starts afresh.
constexpr std::u16string_view nonJoiningForms =
    u"\uFE80\uFE81\uFE83\uFE85\uFE87\uFE8D\uFEA9\uFEAB\uFEAD\uFEAF\uFB8A\uFEED";
// These lie outside the range that IsIgnoredCharacter tests.
constexpr std::u16string_view persianOnlyForms = u"\uFB56\uFB7A\uFB8A\uFB8E\uFB92\uFBFC";

bool IsIn(std::u16string_view set, char16_t ch) {
    return set.find(ch) != std::u16string_view::npos;
}

template <class... Categories>
bool Is(char16_t ch, Categories... categories) {
    const CharCategory category = CategoryOf(ch);
    return ((category == categories) || ...);
}

bool IsVowel(char16_t ch) {
    return ch >= fatha && ch <= kasra;
}

bool IsPlainMark(char16_t ch) {
    return ch >= 0x064B && ch <= 0x0653;
}

bool IsCombinedMark(char16_t ch) {
    return ch >= shaddaWithFatha && ch <= shaddaWithFatha + 2;
}

// 0 for two marks that do not combine.
char16_t Combine(char16_t first, char16_t second) {
    // Shadda with damma, 0x064F, gives 0xFC60 + 1 = 0xFC61.
    if (first == shadda && IsVowel(second))
        return static_cast<char16_t>(shaddaWithFatha + second - fatha);
    if (second == shadda && IsVowel(first))
        return static_cast<char16_t>(shaddaWithFatha + first - fatha);
    return 0;
}

// Two below the isolated ligature, so that the offsets of the initial and medial forms land on its two forms.
// 0 when the letter is no alef.
char16_t LamAlefBase(char16_t alef) {
    switch (alef) {
    case 0xFE81: return 0xFEF3;
    case 0xFE83: return 0xFEF5;
    case 0xFE87: return 0xFEF7;
    // Plus 2 this is 0xFEFB, the ligature standing alone; plus 3 it is 0xFEFC, joined to the
    // letter before.
    case 0xFE8D: return 0xFEF9;
    default: return 0;
    }
}

bool NeverJoinsTheNext(char16_t ch) {
    return IsIn(u" <>\u200C\u202B", ch) || IsIn(nonJoiningForms, ch) || IsIn(NumberDigits, ch) || Is(ch, punctuation);
}

bool NeverJoinsThePrevious(char16_t ch) {
    return ch == u' ' || ch == nonJoiner || ch == isolatedHamza || Is(ch, punctuation, number, symbol);
}

char16_t Mirrored(char16_t ch) {
    constexpr std::u16string_view pairs = u"()<>[]";
    const std::size_t index = pairs.find(ch);
    // Partners sit side by side, so flipping the lowest bit of the index swaps them: ( at 0 and )
    // at 1.
    return index == std::u16string_view::npos ? ch : pairs[index ^ 1];
}

bool IsWordCharacter(char16_t ch) {
    return Is(ch, lowerCase, upperCase, number);
}

// Reverses the line, except that runs of Latin letters, digits and signs keep their order.
std::u16string ToVisualOrder(std::u16string_view line) {
    std::u16string result;
    std::u16string run;
    const auto flushRun = [&] {
        result.append(run.rbegin(), run.rend());
        run.clear();
    };

    // Runs from the end, so a run is gathered backwards and flushRun turns it round again: after a
    // Persian letter, "12" is gathered as "21" and comes out as "12" before the letter.
    for (std::size_t i = line.size(); i-- > 0;) {
        const char16_t ch = line[i];
        const bool inner = i > 0 && i + 1 < line.size();
        const bool amongPunctuation =
            inner && Is(ch, punctuation) && (Is(line[i - 1], punctuation) || Is(line[i + 1], punctuation));
        // Such a space stays in the run; as a break it would turn "big map" into "map big".
        const bool betweenWords = inner && ch == u' ' && IsWordCharacter(line[i - 1]) && IsWordCharacter(line[i + 1]);

        if (amongPunctuation || IsIn(u"[]«»", ch)) {
            result += Mirrored(ch);
        } else if (betweenWords || !Is(ch, other)) {
            run += Mirrored(ch);
        } else {
            flushRun();
            // Both have done their work in JoinLetters and have nothing to draw.
            if (ch != swallowedAlef && ch != nonJoiner)
                result += ch;
        }
    }
    flushRun();
    return result;
}

} // namespace

std::u16string PersianFixerTool::FixLine(std::u16string_view str) const {
    std::vector<JoinerXLocation> marks;
    const std::u16string joined = JoinLetters(RemoveJoinerX(str, marks));
    return ToVisualOrder(showJoinerX ? ReturnJoinerX(joined, marks) : joined);
}

std::u16string PersianFixerTool::RemoveJoinerX(std::u16string_view str,
                                               std::vector<JoinerXLocation>& joinerxlocation) const {
    std::u16string letters;
    for (std::size_t i = 0; i < str.size(); ++i) {
        const char16_t ch = str[i];
        if (IsCombinedMark(ch))
            continue;
        if (!IsPlainMark(ch)) {
            letters += ch;
            continue;
        }
        const bool mayCombine = combineJoinerX && !joinerxlocation.empty();
        if (const char16_t combined = mayCombine ? Combine(joinerxlocation.back().JoinerX, ch) : 0)
            joinerxlocation.back().JoinerX = combined;
        else
            joinerxlocation.push_back({ch, i});
    }
    return letters;
}

std::u16string PersianFixerTool::ReturnJoinerX(std::u16string_view letters,
                                               const std::vector<JoinerXLocation>& joinerxlocation) {
    std::u16string marked;
    for (const char16_t letter : letters) {
        marked += letter;
        // Positions rise, so two marks after one letter return in one pass: the first makes marked
        // long enough for the second.
        for (const JoinerXLocation& mark : joinerxlocation) {
            if (mark.position == marked.size())
                marked += mark.JoinerX;
        }
    }
    marked.resize(letters.size() + joinerxlocation.size());
    return marked;
}

std::u16string PersianFixerTool::JoinLetters(std::u16string line) const {
    // Neighbours are judged by forms, results go to line; one string for both would show the tests
    // letters already shaped.
    std::u16string forms = line;
    std::ranges::transform(forms, forms.begin(), PersianTable::Convert);

    for (std::size_t i = 0; i < forms.size(); ++i) {
        const char16_t ligature = forms[i] == isolatedLam && i + 1 < forms.size() ? LamAlefBase(forms[i + 1]) : 0;
        if (ligature) {
            forms[i] = ligature;
            // The alef stays in forms, where it keeps the next letter from joining.
            line[i + 1] = swallowedAlef;
        }

        const char16_t ch = forms[i];
        if (IsIgnoredCharacter(ch)) {
            if (useHinduNumbers && ch >= u'0' && ch <= u'9')
                line[i] = static_cast<char16_t>(0x0660 + ch - u'0');
        } else if (IsMiddleLetter(forms, i)) {
            // Three times ba, 0xFE8F, becomes initial 0xFE91, medial 0xFE92 and final 0xFE90.
            line[i] = ch + 3;
        } else if (IsFinishingLetter(forms, i)) {
            // Tested after the middle form, because IsFinishingLetter looks only at the letter
            // before and would also accept one joined on both sides.
            line[i] = ch + 1;
        } else if (IsLeadingLetter(forms, i)) {
            line[i] = ch + 2;
        }

        // Shaping the alef as well would overwrite its placeholder.
        if (ligature)
            ++i;
    }
    return line;
}

bool PersianFixerTool::IsIgnoredCharacter(char16_t ch) {
    return !(ch >= 0xFE70 && ch <= 0xFEFF) && !IsIn(persianOnlyForms, ch);
}

bool PersianFixerTool::IsLeadingLetter(std::u16string_view letters, std::size_t index) {
    // A letter without an initial form must stop here: alef 0xFE8D plus 2 would be 0xFE8F, the
    // isolated ba.
    if (index + 1 >= letters.size() || letters[index] == u' ' || IsIn(nonJoiningForms, letters[index]))
        return false;
    const bool startsWord = index == 0 || letters[index - 1] == u'A' || NeverJoinsTheNext(letters[index - 1]);
    const char16_t next = letters[index + 1];
    return startsWord && !NeverJoinsThePrevious(next) && !Is(next, lowerCase, upperCase);
}

bool PersianFixerTool::IsFinishingLetter(std::u16string_view letters, std::size_t index) {
    // Hamza has one form only; the next code, 0xFE81, is another letter.
    if (index == 0 || letters[index] == u' ' || letters[index] == isolatedHamza)
        return false;
    return !NeverJoinsTheNext(letters[index - 1]) && !Is(letters[index - 1], symbol);
}

bool PersianFixerTool::IsMiddleLetter(std::u16string_view letters, std::size_t index) {
    if (index == 0 || index + 1 >= letters.size() || IsIn(nonJoiningForms, letters[index]))
        return false;
    const char16_t next = letters[index + 1];
    // PersianFixer splits lines at "\n" alone, so a "\r" may follow the last letter, which then
    // needs its final form.
    return !NeverJoinsTheNext(letters[index - 1]) && !NeverJoinsThePrevious(next) && next != u'\r';
}

} // namespace marnavo
