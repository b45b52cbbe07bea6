#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace marnavo {

class PixelBands;

// Pictures in blocks of 4 x 4 pixels, each of 16 bytes: 8 of alpha (two ends and eight steps between them, three bits
// a pixel) and 8 of colour (two ends in 5, 6 and 5 bits and four steps, two bits a pixel). A graphics card samples
// them as they are, in a quarter of the memory of the pixels. Edges that do not fill a block repeat their last row or
// column.
namespace blocks {

constexpr int side = 4;
constexpr std::size_t bytesPerBlock = 16;

std::size_t Size(int width, int height);
// The rows of a picture `width` wide, each block row of them after the other.
std::vector<std::uint8_t> Compress(std::span<const Pixel> rows, int width, int height);
// Gives the rows of bands in blocks: each band's rows as blocks as soon as they come, and the blocks that rows made
// later cover again, as those rows come. Only rows near a band's first and last are ever covered again, as those of
// an atlas page's joins are.
std::shared_ptr<PixelBands> InBlocks(std::shared_ptr<PixelBands> bands, int width, int height);

} // namespace blocks
} // namespace marnavo
