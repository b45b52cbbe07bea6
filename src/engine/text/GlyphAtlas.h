#pragma once

#include "base/Math.h"
#include "engine/text/Font.h"

namespace marnavo {

class Texture;

struct GlyphPicture {
    // Null for a glyph without ink.
    const Texture* texture = nullptr;
    Rect texels;
    // From the pen to the picture's bottom left corner, in pixels.
    Vec2 offset;
};

// White pictures of the glyphs that have been drawn so far, on pages that live as long as the process.
class GlyphAtlas {
public:
    // `outline` grows the glyph by that many pixels.
    static const GlyphPicture& Get(const Font::Glyph& glyph, int pixelSize, int outline);
};

} // namespace marnavo
