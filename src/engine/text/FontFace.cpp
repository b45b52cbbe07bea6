/*
 * Uses FreeType to find, measure and render the glyphs of one font file. Open makes a face on the
 * library object that all faces share, and the destructor releases it. Render sets the face's size
 * and loads into its single glyph slot, while Advance reads unscaled font units and so does not
 * depend on the last size rendered.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cmath>

namespace marnavo {
namespace {

// Never closed: faces are static too, and must not outlive it.
FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        return opened;
    }();
    return library;
}

// FreeType takes lengths in 64ths of a pixel, so 1.5 becomes 96.
FT_Pos ToFixedPoint(float pixels) {
    return std::lround(pixels * 64);
}

void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    // On failure the glyph keeps its shape and is rendered without growth.
    if (FT_Stroker_New(Library(), &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, ToFixedPoint(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& source) {
    const FT_Bitmap& rows = source.bitmap;
    GlyphBitmap bitmap{source.left, source.top, static_cast<int>(rows.width), static_cast<int>(rows.rows), {}};
    for (int y = 0; y < bitmap.height; ++y) {
        // The pitch can be larger than the width, so rows are copied one by one and end up without
        // padding.
        const uint8_t* row = rows.buffer + static_cast<ptrdiff_t>(y) * rows.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

} // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::string& path) {
    std::unique_ptr<FontFace> font(new FontFace);
    if (FT_New_Face(Library(), path.c_str(), 0, &font->face_) != 0)
        return nullptr;
    // A font with bitmaps only is closed again here, as `font` still owns it.
    return FT_IS_SCALABLE(font->face_) ? std::move(font) : nullptr;
}

FontFace::~FontFace() {
    FT_Done_Face(face_);
}

uint32_t FontFace::IndexOf(char32_t code) const {
    return FT_Get_Char_Index(face_, code);
}

float FontFace::Advance(uint32_t index) const {
    FT_Fixed units = 0;
    FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &units);
    // An advance of 1024 units in an em of 2048 gives 0.5.
    return static_cast<float>(units) / face_->units_per_EM;
}

GlyphBitmap FontFace::Render(uint32_t index, float pixelSize, float outline, float shift) {
    FT_Glyph glyph = nullptr;
    // At 72 dpi a point is one pixel. Leaving out bitmaps ensures an outline, which the shift and
    // the stroker need.
    if (FT_Set_Char_Size(face_, 0, ToFixedPoint(pixelSize), 72, 72) != 0 ||
        FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // Must come before FT_Get_Glyph, which copies the outline out of the slot.
    FT_Outline_Translate(&face_->glyph->outline, ToFixedPoint(shift), 0);
    if (FT_Get_Glyph(face_->glyph, &glyph) != 0)
        return {};
    if (outline > 0)
        Grow(glyph, outline);

    GlyphBitmap bitmap;
    // On success the outline is freed and `glyph` points to the bitmap, so only then is the cast
    // valid. On failure it is still the outline, and the call below frees whichever it is.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0)
        bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return bitmap;
}

} // namespace marnavo
