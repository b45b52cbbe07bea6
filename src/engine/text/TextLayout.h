#pragma once

#include "base/Math.h"
#include "engine/text/Alignment.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marnavo {

class Font;

struct TextStyle {
    const Font* font = nullptr;
    float size = 32;
    // A factor on the line height. A negative one stacks the lines upward, the first at the bottom.
    float lineSpacing = 1;
    Alignment alignment = Alignment::middleCenter;
    bool wraps = true;
    // Best fit: when above 0, the text shrinks from `size` down to this until it fits its area.
    float smallestSize = 0;
    // Reads <color=#rrggbb>...</color>. Never for text that a player wrote.
    bool colorTags = false;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedCharacter {
    char32_t code = 0;
    Vec2 pen; // on the baseline, from the area's bottom left corner
    float advance = 0;
    std::optional<Color> color;
};

// Every character of the text, left to right in the order given: nothing is shaped or reordered.
struct TextLayout {
    std::vector<PlacedCharacter> characters;
    float size = 0; // the font size after best fit
    Vec2 extent;
    int lineCount = 0;
    bool fits = true;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 area);

// How often LayOutText has run; lets a test see that an idle frame does no text work.
size_t TextLayoutCount();

} // namespace marnavo
