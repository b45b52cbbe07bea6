#pragma once

#include "base/EnumNames.h"
#include "base/Math.h"

namespace marnavo::skin {

namespace color {
constexpr Color ink = Color::Rgb(0x553314);
constexpr Color softInk = Color::Rgb(0x8A6A3E);
constexpr Color white = Color::Rgb(0xFFFFFF);
constexpr Color gold = Color::Rgb(0xFFD95A);
constexpr Color lapis = Color::Rgb(0x21459B);
constexpr Color night = Color::Rgb(0x0E1C45);
constexpr Color turquoise = Color::Rgb(0x0B8791);
constexpr Color good = Color::Rgb(0x2E8B16);
constexpr Color bad = Color::Rgb(0xD2301F);
// The floor of a well, into which a list's edges fade.
constexpr Color wellFloor = Color::Rgb(0xEFDCAE);
} // namespace color

// In canvas units.
constexpr float gap = 20;
constexpr float touchSize = 88;
constexpr float buttonHeight = 104;

// Green agrees or pays, red refuses or destroys, gold rewards, and the blues are for everything else.
MARNAVO_ENUM(Tone, green, turquoise, gold, red, lapis, grey);

enum class Look {
    // Dark, for parchment.
    body,
    small,
    heading,
    // A step below a heading, for the title of a narrow cell, which takes a second line where it needs one.
    subheading,
    // White with a dark outline, for buttons, pictures and the map.
    light,
    lightSmall,
    lightLarge,
    lightHuge,
};

enum class Surface {
    // Raised, for a row or a cell on parchment.
    card,
    // Sunk, behind a list or a group.
    well,
    // Parchment or lapis with a gold rim, standing free over the map.
    parchment,
    night,
    // Dark and see-through, behind a counter.
    pill,
};

// Start is left, and right in a right-to-left locale.
enum class Anchor { topStart, top, topEnd, start, center, end, bottomStart, bottom, bottomEnd };

} // namespace marnavo::skin
