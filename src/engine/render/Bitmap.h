#pragma once

#include "base/Math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marnavo {

// Straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(const Color& color) {
        const auto byte = [](float v) { return static_cast<std::uint8_t>((v > 0 ? (v < 1 ? v : 1) : 0) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    bool operator==(const Pixel&) const = default;
};

// Pixels in memory that another holds, such as a renderer's texture, one row right after the other. Row 0 is the top
// one.
struct BitmapView {
    std::span<Pixel> pixels;
    int width = 0;
    int height = 0;

    Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// A picture in memory. Row 0 is the top one.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    static constexpr int largestSide = 8192;

    // PNG or JPEG. Empty when the bytes are neither, are damaged, or describe a picture with a side longer than
    // `largest`, which is refused on the size in its header, before any pixel is decoded.
    static std::optional<Bitmap> Decode(std::string_view bytes, int largest = largestSide);
    // Decodes a PNG file as wide as `into` into its rows from `top` down, reading the file as it goes, so that its
    // bytes are never held whole. False, with those rows in any state, when the file is missing or damaged or the
    // picture is of another width or reaches below the bottom.
    static bool DecodePngFileRows(const std::string& path, BitmapView into, int top);
    // The width and height that a PNG or JPEG header gives. Empty when there is no such header.
    static std::optional<std::pair<int, int>> SizeInHeader(std::string_view bytes);
    std::string EncodePng() const;

    int width() const { return _width; }
    int height() const { return _height; }
    std::span<Pixel> pixels() { return _pixels; }
    std::span<const Pixel> pixels() const { return _pixels; }
    BitmapView view() { return {_pixels, _width, _height}; }
    Pixel& at(int x, int y) { return _pixels[static_cast<std::size_t>(y * _width + x)]; }
    const Pixel& at(int x, int y) const { return _pixels[static_cast<std::size_t>(y * _width + x)]; }

    // Pixels outside this picture come out transparent.
    Bitmap Cropped(int x, int y, int width, int height) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace marnavo
