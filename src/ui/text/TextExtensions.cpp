#include "ui/text/TextExtensions.h"

#include "base/Strings.h"
#include "engine/text/Font.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiRect.h"
#include "ui/shaping/PersianFixer.h"
#include "ui/shaping/TableShaper.h"

namespace marnavo {
namespace {

// Where the part of `line` begins that fits at its right end: after a blank if there is one, and never empty.
std::size_t StartOfLastLine(std::u32string_view line, float width, const std::function<float(char32_t)>& advanceOf) {
    std::size_t start = line.size();
    float sum = 0;
    while (start > 0 && (sum += advanceOf(line[start - 1])) <= width)
        --start;
    if (start == 0)
        return 0;
    const std::size_t blank = line.find(U' ', start - 1);
    return blank < line.size() - 1 ? blank + 1 : std::min(start, line.size() - 1);
}

} // namespace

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
