/*
 * Works on pictures in memory pixel by pixel: lends colour to transparent edges, turns colours to
 * grey, and draws a grown white shape of a picture. The first two change the pixels in place,
 * while SilhouetteOf builds a new picture with IsSolid and StampDisc.
 */
#include "engine/render/BitmapFilters.h"

#include <algorithm>
#include <cmath>

namespace marnavo {
namespace {

// Alpha stays 0, so a pixel that has borrowed does not become a lender in the same pass.
void Lend(const Pixel& lender, Pixel& borrower) {
    if (borrower.a == 0)
        borrower = {lender.r, lender.g, lender.b, 0};
}

bool IsSolid(const Bitmap& bitmap, int x, int y) {
    return x >= 0 && y >= 0 && x < bitmap.width() && y < bitmap.height() && bitmap.at(x, y).a >= 128;
}

// Where discs overlap the larger alpha stays. With radius 2, a pixel at distance 1 gets 255, one
// at 2 gets 127 and one past 2.5 nothing.
void StampDisc(Bitmap& bitmap, int centreX, int centreY, int radius) {
    for (int y = std::max(centreY - radius, 0); y <= std::min(centreY + radius, bitmap.height() - 1); ++y) {
        for (int x = std::max(centreX - radius, 0); x <= std::min(centreX + radius, bitmap.width() - 1); ++x) {
            const auto distance = static_cast<float>(std::hypot(x - centreX, y - centreY));
            const float coverage = std::clamp(static_cast<float>(radius) + 0.5f - distance, 0.0f, 1.0f);
            std::uint8_t& alpha = bitmap.at(x, y).a;
            alpha = std::max(alpha, static_cast<std::uint8_t>(coverage * 255));
        }
    }
}

} // namespace

void SpreadEdgeColors(BitmapView bitmap) {
    const int width = bitmap.width;
    // The outermost rows and columns do not lend, which keeps all eight offsets inside the
    // picture.
    for (int y = 1; y + 1 < bitmap.height; ++y) {
        Pixel* pixel = &bitmap.at(0, y) + 1;
        for (int x = 1; x + 1 < width; ++x, ++pixel) {
            if (pixel->a == 0 || (pixel[-1].a && pixel[1].a && pixel[-width].a && pixel[width].a))
                continue;
            for (const int offset : {-width - 1, -width, -width + 1, -1, 1, width - 1, width, width + 1})
                Lend(*pixel, pixel[offset]);
        }
    }
}

void RemoveColor(Bitmap& bitmap) {
    // The weights add up to 256, so white stays 255; alpha is untouched.
    for (Pixel& pixel : bitmap.pixels())
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
}

Bitmap SilhouetteOf(const Bitmap& bitmap, int radius) {
    Bitmap silhouette(bitmap.width(), bitmap.height(), {255, 255, 255, 0});
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (!IsSolid(bitmap, x, y))
                continue;
            // Pixels with four solid neighbours need no disc: those stamped along the edge do the
            // growing.
            const bool inside = IsSolid(bitmap, x - 1, y) && IsSolid(bitmap, x + 1, y) && IsSolid(bitmap, x, y - 1) &&
                                IsSolid(bitmap, x, y + 1);
            if (inside)
                silhouette.at(x, y).a = 255;
            else
                StampDisc(silhouette, x, y, radius);
        }
    }
    return silhouette;
}

} // namespace marnavo
