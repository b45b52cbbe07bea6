#include "ui/text/TextExtensions.h"

#include "base/Strings.h"
#include "engine/text/Font.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiRect.h"
#include "ui/shaping/CharCategory.h"
#include "ui/shaping/PersianFixer.h"
#include "ui/shaping/TableShaper.h"

namespace marnavo {
namespace {

bool IsRightToLeft(char32_t ch) {
    return ch >= 0x0600 && ch <= 0x06FF;
}

bool IsLeftToRight(char32_t ch) {
    if (ch > 0xFFFF || IsRightToLeft(ch))
        return false;
    const CharCategory category = CategoryOf(static_cast<char16_t>(ch));
    return category == CharCategory::lowerCase || category == CharCategory::upperCase || (ch >= U'0' && ch <= U'9');
}

// A name of left-to-right words inside a right-to-left line reads from its left, so a break between its words would
// put its end above its beginning: the name goes down whole, unless it reaches the end of the line.
std::size_t KeepNameTogether(std::u32string_view line, std::size_t start) {
    if (start < 2 || start >= line.size() || line[start - 1] != U' ' || !IsLeftToRight(line[start - 2]) ||
        !IsLeftToRight(line[start]) || std::ranges::none_of(line, IsRightToLeft))
        return start;
    std::size_t end = start;
    while (end < line.size() &&
           (IsLeftToRight(line[end]) || (line[end] == U' ' && end + 1 < line.size() && IsLeftToRight(line[end + 1]))))
        ++end;
    return end + 1 < line.size() && line[end] == U' ' ? end + 1 : start;
}

// Where the part of `line` begins that fits at its right end: after a blank if there is one, and never empty.
std::size_t StartOfLastLine(std::u32string_view line, float width, const std::function<float(char32_t)>& advanceOf) {
    std::size_t start = line.size();
    float sum = 0;
    while (start > 0 && (sum += advanceOf(line[start - 1])) <= width)
        --start;
    if (start == 0)
        return 0;
    const std::size_t blank = line.find(U' ', start - 1);
    return blank < line.size() - 1 ? KeepNameTogether(line, blank + 1) : std::min(start, line.size() - 1);
}

// A letter of a left-to-right script, or a line break: what ends a right-to-left stretch.
bool EndsStretch(char32_t ch) {
    if (ch == U'\n')
        return true;
    if (ch > 0xFFFF || IsRightToLeft(ch))
        return false;
    const CharCategory category = CategoryOf(static_cast<char16_t>(ch));
    return category == CharCategory::lowerCase || category == CharCategory::upperCase;
}

} // namespace

std::string TextExtensions::EmbedRightToLeft(std::string_view logical) {
    const std::u32string text = ToUtf32(logical);
    std::u32string visual;
    for (std::size_t at = 0; at < text.size();) {
        if (!IsRightToLeft(text[at])) {
            visual += text[at++];
            continue;
        }
        // The blanks and digits between two of its letters belong to the stretch, those after its last one do not.
        std::size_t end = at + 1;
        for (std::size_t next = end; next < text.size() && !EndsStretch(text[next]); ++next)
            if (IsRightToLeft(text[next]))
                end = next + 1;
        visual += ToUtf32(PersianFixer::Fix(ToUtf8(std::u32string_view(text).substr(at, end - at)), false, false));
        at = end;
    }
    return ToUtf8(visual);
}

std::string TextExtensions::WrapRightToLeft(std::string_view visual, float width,
                                            const std::function<float(char32_t)>& advanceOf) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : Split(visual, "\n")) {
        std::u32string rest = ToUtf32(paragraph);
        do {
            const std::size_t start = StartOfLastLine(rest, width, advanceOf);
            lines.push_back(ToUtf8(std::u32string_view(rest).substr(start)));
            rest.resize(start > 0 && rest[start - 1] == U' ' ? start - 1 : start);
        } while (!rest.empty());
    }
    return Join(lines, "\n");
}

std::string TextExtensions::GetPersianText(Text& text, std::string_view s, bool multilineFixEnabled,
                                           bool persianLineWrapOnLegacy, bool useHinduDigits) {
    const std::string shaped = PersianFixer::Fix(s, false, useHinduDigits);
    const float width = RectOf(text.node()).size().x;
    if (width <= 0)
        return shaped;

    const TextStyle& style = text.style();
    if (multilineFixEnabled && style.wraps && style.smallestSize <= 0)
        return WrapRightToLeft(shaped, width,
                               [&style](char32_t code) { return style.font->Advance(code, style.size) + 1; });
    if (persianLineWrapOnLegacy && IsTextPersian(shaped))
        text.SetLineSpacing(-1);
    return shaped;
}

void TextExtensions::SetPersianText(Text& text, std::string_view s, bool multilineFixEnabled,
                                    bool persianLineWrapOnLegacy, bool useHinduDigits) {
    text.SetText(GetPersianText(text, s, multilineFixEnabled, persianLineWrapOnLegacy, useHinduDigits));
}

} // namespace marnavo
