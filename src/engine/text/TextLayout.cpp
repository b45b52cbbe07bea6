/*
 * Turns text into characters with pen positions inside an area. LayOutText reads the characters
 * and stores their advances in ems, tries font sizes until the wrapped lines fit, then places the
 * result. Because lines are broken in ems, the same advances serve for each size that is tried.
 * Place alone turns them into pixels, so it has to come last and run once.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/ColorTags.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace marnavo {
namespace {

// Keeps a box that was sized to its text from wrapping it over a rounding error.
constexpr float tolerance = 0.01f;

size_t layoutCount = 0;

// Lengths are in ems until the characters are placed.
struct Line {
    size_t begin = 0;
    // One past the last character, with the spaces or line feed that end the line, so the next
    // line begins here.
    size_t end = 0;
    float width = 0; // without the spaces at which it was wrapped
};

struct Block {
    std::vector<Line> lines;
    Vec2 extent;
    bool splitsWord = false;
};

// Takes the line that starts at `begin`, with the line feed or the spaces that end it.
Line TakeLine(std::span<const PlacedCharacter> text, size_t begin, float maxWidth, bool& splitsWord) {
    std::optional<Line> atLastSpace;
    float width = 0;
    float inkWidth = 0;
    for (size_t i = begin; i < text.size(); ++i) {
        if (text[i].code == U'\n')
            return {begin, i + 1, inkWidth};
        if (text[i].code == U' ') {
            width += text[i].advance;
            // Spaces ahead of the first ink offer no break, they only push it to the right.
            if (inkWidth > 0)
                atLastSpace = Line{begin, i + 1, inkWidth};
            continue;
        }
        // At least one character is taken, even if it is wider than the area, or BreakLines would
        // never advance. With advances of 0.5 and a limit of 2, "ab cd" overflows at the d and
        // goes back to the space: the line is "ab " with a width of 1.
        if (i > begin && text[i].advance > 0 && width + text[i].advance > maxWidth) {
            splitsWord |= !atLastSpace;
            return atLastSpace.value_or(Line{begin, i, inkWidth});
        }
        inkWidth = width += text[i].advance;
    }
    // Spaces at the very end of the text count, but only up to the limit: ink of 1.5 and spaces up
    // to 2.5 give 2 when the limit is 2.
    return {begin, text.size(), std::max(inkWidth, std::min(width, maxWidth))};
}

Block BreakLines(std::span<const PlacedCharacter> text, const TextStyle& style, float size, float areaWidth) {
    const float maxWidth = style.wraps ? (areaWidth + tolerance) / size : std::numeric_limits<float>::max();
    Block block;
    for (size_t next = 0; next < text.size(); next = block.lines.back().end) {
        block.lines.push_back(TakeLine(text, next, maxWidth, block.splitsWord));
        block.extent.x = std::max(block.extent.x, block.lines.back().width * size);
    }
    // The text must not be empty, as the unsigned subtraction would wrap around. Three lines at a
    // spacing of -1.5 are 1 + 2 * 1.5 = 4 line heights tall.
    const auto gaps = static_cast<float>(block.lines.size() - 1);
    block.extent.y = Font::lineHeight * size * (1 + gaps * std::abs(style.lineSpacing));
    return block;
}

bool Fits(const Block& block, Vec2 area) {
    // Wrapping already lets a line exceed the width by one tolerance; the second covers the way to
    // ems and back.
    return block.extent.x <= area.x + 2 * tolerance && block.extent.y <= area.y + tolerance;
}

float BestFitSize(std::span<const PlacedCharacter> text, const TextStyle& style, Vec2 area) {
    if (style.smallestSize <= 0 || style.smallestSize >= style.size)
        return style.size;
    // Even steps, because every size in use costs room in the glyph atlas.
    constexpr float step = 2;
    float size = style.size;
    // A size that splits a word is refused even if the block fits. From 32 down to 25 the sizes
    // are 32, 30, 28, 26 and 25, and the last is returned untried, so the caller has to check the
    // fit again.
    while (size > style.smallestSize) {
        const Block block = BreakLines(text, style, size, area.x);
        if (Fits(block, area) && !block.splitsWord)
            break;
        size = std::max(size - step, style.smallestSize);
    }
    return size;
}

void Place(TextLayout& layout, const Block& block, const TextStyle& style, Vec2 area) {
    const Vec2 fraction = FractionsOf(style.alignment);
    const float lineHeight = Font::lineHeight * layout.size;
    float top = area.y - (area.y - block.extent.y) * fraction.y;
    // The first line goes to the bottom, and the negative spacing then makes each step below
    // climb. Two lines of 20 whose block has its top at 70 start at 50 and go on at 70.
    if (style.lineSpacing < 0)
        top -= block.extent.y - lineHeight;

    for (const Line& line : block.lines) {
        Vec2 pen{(area.x - line.width * layout.size) * fraction.x, top - Font::ascent * layout.size};
        for (PlacedCharacter& character : std::span(layout.characters).subspan(line.begin, line.end - line.begin)) {
            character.pen = pen;
            character.advance *= layout.size;
            pen.x += character.advance;
        }
        top -= lineHeight * style.lineSpacing;
    }
}

} // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 area) {
    ++layoutCount;
    TextLayout layout;
    layout.size = style.size;
    layout.characters = ReadCharacters(text, style.colorTags);
    // Past this point BreakLines can rely on having a character and a size to divide by.
    if (layout.characters.empty() || style.size <= 0)
        return layout;

    const Font& font = style.font ? *style.font : Font::Default();
    for (PlacedCharacter& character : layout.characters)
        character.advance = font.Advance(character.code, 1);

    layout.size = BestFitSize(layout.characters, style, area);
    const Block block = BreakLines(layout.characters, style, layout.size, area.x);
    layout.extent = block.extent;
    layout.lineCount = static_cast<int>(block.lines.size());
    layout.fits = Fits(block, area);
    Place(layout, block, style, area);
    return layout;
}

size_t TextLayoutCount() {
    return layoutCount;
}

} // namespace marnavo
