#pragma once

#include "engine/text/TextLayout.h"

namespace marnavo {

// Decodes a text into characters that are not placed yet. With `colorTags`, <color=VALUE> and </color>
// give them their colours; VALUE is #rrggbb, #rrggbbaa or a plain name, in quotes or not. Anything
// else in angle brackets is ordinary text.
std::vector<PlacedCharacter> ReadCharacters(std::string_view text, bool colorTags);

} // namespace marnavo
