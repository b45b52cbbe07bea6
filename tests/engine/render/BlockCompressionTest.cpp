#include "engine/render/BlockCompression.h"

#include "base/Files.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <random>

namespace marnavo {
namespace {

// As a card reads the blocks back: alpha in eight steps, or in six and 0 and 255 when the first end is not the
// larger; colour always in four steps.
Bitmap Decompress(const std::vector<std::uint8_t>& blocks, int width, int height) {
    Bitmap picture(width, height);
    const int across = (width + 3) / 4;
    for (std::size_t at = 0; at + 16 <= blocks.size(); at += 16) {
        const std::uint8_t* block = &blocks[at];
        const int left = static_cast<int>(at / 16 % static_cast<std::size_t>(across)) * 4;
        const int top = static_cast<int>(at / 16 / static_cast<std::size_t>(across)) * 4;
        const int a0 = block[0];
        const int a1 = block[1];
        std::array<int, 8> alpha{a0, a1};
        for (int code = 2; code < 8; ++code)
            alpha[static_cast<std::size_t>(code)] =
                a0 > a1 ? ((8 - code) * a0 + (code - 1) * a1) / 7
                        : (code < 6 ? ((6 - code) * a0 + (code - 1) * a1) / 5 : (code == 6 ? 0 : 255));
        std::uint64_t alphaCodes = 0;
        for (int byte = 0; byte < 6; ++byte)
            alphaCodes |= static_cast<std::uint64_t>(block[2 + byte]) << (8 * byte);
        const auto unpack = [](int packed) {
            const int r = packed >> 11, g = (packed >> 5) & 63, b = packed & 31;
            return std::array{r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2};
        };
        const auto c0 = unpack(block[8] | block[9] << 8);
        const auto c1 = unpack(block[10] | block[11] << 8);
        std::array<std::array<int, 3>, 4> colour{c0, c1};
        for (std::size_t c = 0; c < 3; ++c) {
            colour[2][c] = (2 * c0[c] + c1[c]) / 3;
            colour[3][c] = (c0[c] + 2 * c1[c]) / 3;
        }
        const std::uint32_t codes =
            block[12] | block[13] << 8 | block[14] << 16 | static_cast<std::uint32_t>(block[15]) << 24;
        for (int i = 0; i < 16; ++i) {
            const int x = left + i % 4;
            const int y = top + i / 4;
            if (x >= width || y >= height)
                continue;
            const auto& rgb = colour[(codes >> (2 * i)) & 3];
            picture.at(x, y) = {static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                                static_cast<std::uint8_t>(rgb[2]),
                                static_cast<std::uint8_t>(alpha[(alphaCodes >> (3 * i)) & 7])};
        }
    }
    return picture;
}

Bitmap RoundTrip(const Bitmap& picture) {
    return Decompress(blocks::Compress(picture.pixels(), picture.width(), picture.height()), picture.width(),
                      picture.height());
}

int LargestDifference(const Bitmap& a, const Bitmap& b, bool alpha) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        const Pixel& p = a.pixels()[i];
        const Pixel& q = b.pixels()[i];
        if (alpha)
            largest = std::max(largest, std::abs(p.a - q.a));
        else if (p.a != 0)
            largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
    return largest;
}

// What a block can hold exactly comes back exactly, on edges that the picture does not fill too; the rest comes back
// near. Colours of 5, 6 and 5 bits are those that the ends hold exactly.
TEST(BlockCompression, GivesBackWhatABlockCanHoldAndTheRestNear) {
    struct Case {
        const char* name;
        int width, height;
        std::function<Pixel(int, int)> pixel;
        int colourError, alphaError;
    };
    const Case cases[] = {
        {"one colour", 4, 4, [](int, int) { return Pixel{255, 0, 132, 255}; }, 0, 0},
        {"two colours and holes", 4, 4,
         [](int x, int y) { return (x + y) % 3 ? Pixel{0, 255, 0, 255} : Pixel{255, 0, 255, 0}; }, 0, 0},
        {"edges that fill no block", 7, 5, [](int x, int) { return x < 3 ? Pixel{8, 4, 8, 255} : Pixel{}; }, 0, 0},
        // Eight steps from 0 to 255: none is further than half a step.
        {"an alpha ramp", 4, 4,
         [](int x, int y) { return Pixel{66, 65, 66, static_cast<std::uint8_t>(17 * (4 * y + x))}; }, 0, 19},
        {"a colour ramp", 8, 8,
         [](int x, int) {
             return Pixel{static_cast<std::uint8_t>(30 * x), static_cast<std::uint8_t>(20 + 25 * x), 60, 255};
         },
         8, 0},
    };
    for (const Case& each : cases) {
        Bitmap picture(each.width, each.height);
        for (int y = 0; y < each.height; ++y)
            for (int x = 0; x < each.width; ++x)
                picture.at(x, y) = each.pixel(x, y);
        EXPECT_EQ(blocks::Compress(picture.pixels(), each.width, each.height).size(),
                  blocks::Size(each.width, each.height))
            << each.name;
        const Bitmap back = RoundTrip(picture);
        EXPECT_LE(LargestDifference(picture, back, false), each.colourError) << each.name;
        EXPECT_LE(LargestDifference(picture, back, true), each.alphaError) << each.name;
    }
}

// The game's own art keeps its look: over the visible pixels of a band of the city's page, the colours come back
// with the error of a good picture, and no alpha further than half of the largest step (of six from 1 to 254).
TEST(BlockCompression, TheCitysArtKeepsItsLook) {
    const auto band = Bitmap::Decode(ReadFile(MARNAVO_ASSETS_DIR "/atlases/city-0.1.png").value_or(""));
    ASSERT_TRUE(band.has_value());
    const Bitmap back = RoundTrip(*band);
    double squares = 0;
    std::size_t visible = 0;
    for (std::size_t i = 0; i < band->pixels().size(); ++i) {
        const Pixel& p = band->pixels()[i];
        const Pixel& q = back.pixels()[i];
        if (p.a < 128)
            continue;
        for (const auto [a, b] : {std::pair(p.r, q.r), std::pair(p.g, q.g), std::pair(p.b, q.b)})
            squares += (a - b) * (a - b);
        ++visible;
    }
    ASSERT_GT(visible, 100000u);
    const double psnr = 10 * std::log10(255.0 * 255.0 / (squares / (3.0 * static_cast<double>(visible))));
    EXPECT_GT(psnr, 33) << "decibels";
    EXPECT_LE(LargestDifference(*band, back, true), 25);
}

} // namespace
} // namespace marnavo
