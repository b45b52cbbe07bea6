/*
 * Recolours or pixelates a decoded picture. The colour filters take the picture by value and share
 * one loop that overwrites it pixel by pixel, while pixelating reads from the source and writes to
 * a second bitmap.
 */
#include "core/resources/CustomImageProcess.h"

#include <algorithm>

namespace marnavo {
namespace {

template <class Filter>
Bitmap Recolor(Bitmap picture, Filter filter) {
    for (Pixel& pixel : picture.pixels())
        pixel = Pixel::From(filter(Color{pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f, pixel.a / 255.f}));
    return picture;
}

} // namespace

Bitmap CustomImageProcess::SetGrayscale(Bitmap picture) {
    return Recolor(std::move(picture), [](Color color) {
        const float mean = (color.r + color.g + color.b) / 3;
        return Color{mean, mean, mean, 1};
    });
}

Bitmap CustomImageProcess::SetSepia(Bitmap picture) {
    return Recolor(std::move(picture), [](Color color) {
        // The weights add up to 1, so white gives 1 and becomes (1, 0.95, 0.82).
        const float light = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
        return Color{light, 0.95f * light, 0.82f * light, color.a};
    });
}

Bitmap CustomImageProcess::SetNegative(Bitmap picture) {
    return Recolor(std::move(picture), [](Color color) { return Color{1 - color.r, 1 - color.g, 1 - color.b, 1}; });
}

Bitmap CustomImageProcess::SetPixelate(const Bitmap& picture, int size) {
    // With size 4 and width 10, place 5 reads 5 / 4 * 4 + 2 = 6, and place 9 would read 10, which
    // is cut to 9, the last one. A size below 1 counts as 1 and copies the picture.
    const auto middleOfBlock = [side = std::max(size, 1)](int place, int count) {
        return std::min(place / side * side + side / 2, count - 1);
    };
    // Row 0 is the top one, so the blocks are counted upwards from this row.
    const int bottom = picture.height() - 1;
    Bitmap blocks(picture.width(), picture.height());
    for (int up = 0; up < picture.height(); ++up)
        for (int x = 0; x < picture.width(); ++x)
            blocks.at(x, bottom - up) =
                picture.at(middleOfBlock(x, picture.width()), bottom - middleOfBlock(up, picture.height()));
    return blocks;
}

} // namespace marnavo
