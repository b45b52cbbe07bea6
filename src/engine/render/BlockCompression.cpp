#include "engine/render/BlockCompression.h"

#include "engine/render/RowQueue.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <mutex>
#include <optional>

namespace marnavo::blocks {
namespace {

using Block = std::array<Pixel, 16>;

int BlocksAcross(int width) {
    return (width + side - 1) / side;
}

Block Gather(std::span<const Pixel> rows, int width, int height, int left, int top) {
    Block block;
    for (int y = 0; y < side; ++y) {
        const int row = std::min(top + y, height - 1);
        for (int x = 0; x < side; ++x)
            block[static_cast<std::size_t>(y * side + x)] =
                rows[static_cast<std::size_t>(row * width + std::min(left + x, width - 1))];
    }
    return block;
}

void PutLittleEndian(std::uint8_t* out, std::uint64_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte)
        out[byte] = static_cast<std::uint8_t>(value >> (8 * byte));
}

struct AlphaCodes {
    std::uint64_t codes = 0;
    int error = 0;
};

// Each pixel takes the nearest of the eight steps as the card works them out.
AlphaCodes Nearest(const Block& block, const std::array<int, 8>& steps) {
    AlphaCodes nearest;
    for (std::size_t i = 0; i < block.size(); ++i) {
        std::size_t best = 0;
        for (std::size_t code = 1; code < steps.size(); ++code)
            if (std::abs(steps[code] - block[i].a) < std::abs(steps[best] - block[i].a))
                best = code;
        const int error = steps[best] - block[i].a;
        nearest.error += error * error;
        nearest.codes |= static_cast<std::uint64_t>(best) << (3 * i);
    }
    return nearest;
}

// Evenly from the least to the most: the nearest step is where the pixel falls between them, to within one, as the
// card rounds the steps down.
AlphaCodes EightSteps(const Block& block, const std::array<int, 8>& steps, int low, int high) {
    // From the least, the codes of the steps up to the most.
    constexpr std::array<int, 8> codes{1, 7, 6, 5, 4, 3, 2, 0};
    AlphaCodes nearest;
    for (std::size_t i = 0; i < block.size(); ++i) {
        const int a = block[i].a;
        int level = ((a - low) * 7 + (high - low) / 2) / (high - low);
        for (const int other : {level - 1, level + 1})
            if (other >= 0 && other <= 7 &&
                std::abs(steps[static_cast<std::size_t>(codes[static_cast<std::size_t>(other)])] - a) <
                    std::abs(steps[static_cast<std::size_t>(codes[static_cast<std::size_t>(level)])] - a))
                level = other;
        const int code = codes[static_cast<std::size_t>(level)];
        const int error = steps[static_cast<std::size_t>(code)] - a;
        nearest.error += error * error;
        nearest.codes |= static_cast<std::uint64_t>(code) << (3 * i);
    }
    return nearest;
}

// Either eight steps from the least alpha to the most, or six between the least and the most of those that are
// neither 0 nor 255, which the two last codes hold exactly: the edge of a shape keeps its faint pixels.
void CompressAlpha(const Block& block, std::uint8_t* out) {
    int low = 255;
    int high = 0;
    int lowBetween = 255;
    int highBetween = 0;
    for (const Pixel& pixel : block) {
        low = std::min<int>(low, pixel.a);
        high = std::max<int>(high, pixel.a);
        if (pixel.a != 0 && pixel.a != 255) {
            lowBetween = std::min<int>(lowBetween, pixel.a);
            highBetween = std::max<int>(highBetween, pixel.a);
        }
    }
    std::array<int, 8> eight{high, low};
    for (int code = 2; code < 8; ++code)
        eight[static_cast<std::size_t>(code)] = ((8 - code) * high + (code - 1) * low) / 7;
    AlphaCodes best = high > low ? EightSteps(block, eight, low, high) : AlphaCodes{};
    std::array<int, 2> ends{high, low};
    if (lowBetween > highBetween)
        lowBetween = highBetween = low;
    if (best.error > 0) {
        std::array<int, 8> six{lowBetween, highBetween};
        for (int code = 2; code < 6; ++code)
            six[static_cast<std::size_t>(code)] = ((6 - code) * lowBetween + (code - 1) * highBetween) / 5;
        six[6] = 0;
        six[7] = 255;
        if (const AlphaCodes other = Nearest(block, six); other.error < best.error) {
            best = other;
            ends = {lowBetween, highBetween};
        }
    }
    out[0] = static_cast<std::uint8_t>(ends[0]);
    out[1] = static_cast<std::uint8_t>(ends[1]);
    PutLittleEndian(out + 2, best.codes, 6);
}

using Colour = std::array<float, 3>;

std::uint16_t Packed(const Colour& colour) {
    const auto channel = [](float value, int most) {
        return static_cast<std::uint16_t>(std::clamp(static_cast<int>(value * most / 255.0f + 0.5f), 0, most));
    };
    return static_cast<std::uint16_t>(channel(colour[0], 31) << 11 | channel(colour[1], 63) << 5 |
                                      channel(colour[2], 31));
}

Colour Unpacked(std::uint16_t packed) {
    const int r = packed >> 11;
    const int g = (packed >> 5) & 63;
    const int b = packed & 31;
    return {static_cast<float>(r << 3 | r >> 2), static_cast<float>(g << 2 | g >> 4),
            static_cast<float>(b << 3 | b >> 2)};
}

float Distance(const Colour& colour, const Pixel& pixel) {
    const float r = colour[0] - pixel.r;
    const float g = colour[1] - pixel.g;
    const float b = colour[2] - pixel.b;
    return r * r + g * g + b * b;
}

struct ColourEnds {
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    std::uint32_t codes = 0;
    float error = 0;
};

// Codes 0 and 1 are the ends, 2 and 3 the thirds between them. The first end is the larger, which every card reads
// as four steps.
ColourEnds Fit(const Block& block, std::uint16_t first, std::uint16_t second) {
    if (first < second)
        std::swap(first, second);
    ColourEnds ends{first, second};
    const Colour a = Unpacked(first);
    const Colour b = Unpacked(second);
    std::array<Colour, 4> steps{a, b};
    for (std::size_t c = 0; c < 3; ++c) {
        steps[2][c] = (2 * a[c] + b[c]) / 3;
        steps[3][c] = (a[c] + 2 * b[c]) / 3;
    }
    // The steps lie on one line, so the nearest is the one nearest to where the pixel falls along it.
    const Colour axis{a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    const float length = axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2];
    for (std::size_t i = 0; i < block.size(); ++i) {
        std::uint32_t code = 0;
        if (length > 0) {
            const float along =
                ((block[i].r - b[0]) * axis[0] + (block[i].g - b[1]) * axis[1] + (block[i].b - b[2]) * axis[2]) /
                length;
            code = along > 5.0f / 6 ? 0 : along > 0.5f ? 2 : along > 1.0f / 6 ? 3 : 1;
        }
        const float nearest = Distance(steps[code], block[i]);
        ends.codes |= code << (2 * i);
        // A transparent pixel shows only through the filtering beside visible ones.
        ends.error += block[i].a == 0 ? nearest / 16 : nearest;
    }
    return ends;
}

// The ends that the least squares give for the steps that the pixels took: each step weighs the two ends, all of
// the first, none, two thirds or a third.
std::optional<std::pair<Colour, Colour>> LeastSquares(const Block& block, std::uint32_t codes, const auto& counts) {
    constexpr std::array<float, 4> weight{1, 0, 2.0f / 3, 1.0f / 3};
    float aa = 0, ab = 0, bb = 0;
    Colour ax{}, bx{};
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (!counts(block[i]))
            continue;
        const float a = weight[(codes >> (2 * i)) & 3];
        const float b = 1 - a;
        aa += a * a;
        ab += a * b;
        bb += b * b;
        for (std::size_t c = 0; c < 3; ++c) {
            ax[c] += a * static_cast<float>((&block[i].r)[c]);
            bx[c] += b * static_cast<float>((&block[i].r)[c]);
        }
    }
    const float determinant = aa * bb - ab * ab;
    if (determinant < 1e-3f)
        return std::nullopt;
    Colour first{}, second{};
    for (std::size_t c = 0; c < 3; ++c) {
        first[c] = (bb * ax[c] - ab * bx[c]) / determinant;
        second[c] = (aa * bx[c] - ab * ax[c]) / determinant;
    }
    return std::pair(first, second);
}

// Within about a step of 5 bits in each channel of each pixel, a try of the ends is not bettered.
constexpr float goodEnough = 16 * 3 * 4 * 4;

// Two tries of the ends, each fitted once more by least squares: the corners of the box about the visible colours
// along the diagonal that they follow, and the ends of the line through them that they lie nearest.
void CompressColour(const Block& block, std::uint8_t* out) {
    const bool anyVisible = std::ranges::any_of(block, [](const Pixel& pixel) { return pixel.a != 0; });
    const auto counts = [&](const Pixel& pixel) { return !anyVisible || pixel.a != 0; };
    const auto channel = [](const Pixel& pixel, std::size_t c) { return static_cast<float>((&pixel.r)[c]); };
    Colour low{255, 255, 255};
    Colour high{0, 0, 0};
    Colour mean{};
    float count = 0;
    for (const Pixel& pixel : block) {
        if (!counts(pixel))
            continue;
        for (std::size_t c = 0; c < 3; ++c) {
            low[c] = std::min(low[c], channel(pixel, c));
            high[c] = std::max(high[c], channel(pixel, c));
            mean[c] += channel(pixel, c);
        }
        ++count;
    }
    for (float& each : mean)
        each /= count;
    std::array<std::array<float, 3>, 3> covariance{};
    for (const Pixel& pixel : block)
        if (counts(pixel))
            for (std::size_t c = 0; c < 3; ++c)
                for (std::size_t d = 0; d < 3; ++d)
                    covariance[c][d] += (channel(pixel, c) - mean[c]) * (channel(pixel, d) - mean[d]);

    ColourEnds best{.error = std::numeric_limits<float>::max()};
    const auto tryEnds = [&](const Colour& first, const Colour& second) {
        ColourEnds fitted = Fit(block, Packed(first), Packed(second));
        if (fitted.error > 0)
            if (const auto refitted = LeastSquares(block, fitted.codes, counts))
                if (const ColourEnds again = Fit(block, Packed(refitted->first), Packed(refitted->second));
                    again.error < fitted.error)
                    fitted = again;
        if (fitted.error < best.error)
            best = fitted;
    };

    std::size_t widest = 0;
    for (std::size_t c = 1; c < 3; ++c)
        if (high[c] - low[c] > high[widest] - low[widest])
            widest = c;
    Colour boxHigh = high;
    Colour boxLow = low;
    for (std::size_t c = 0; c < 3; ++c) {
        if (c != widest && covariance[c][widest] < 0)
            std::swap(boxLow[c], boxHigh[c]);
        const float inset = (boxHigh[c] - boxLow[c]) / 16;
        boxHigh[c] -= inset;
        boxLow[c] += inset;
    }
    tryEnds(boxHigh, boxLow);

    if (best.error > goodEnough) {
        Colour axis{high[0] - low[0], high[1] - low[1], high[2] - low[2]};
        for (int step = 0; step < 4; ++step) {
            Colour next{};
            for (std::size_t c = 0; c < 3; ++c)
                next[c] = covariance[c][0] * axis[0] + covariance[c][1] * axis[1] + covariance[c][2] * axis[2];
            const float length = std::max({std::abs(next[0]), std::abs(next[1]), std::abs(next[2])});
            if (length <= 0)
                break;
            for (std::size_t c = 0; c < 3; ++c)
                axis[c] = next[c] / length;
        }
        float nearest = std::numeric_limits<float>::max();
        float furthest = std::numeric_limits<float>::lowest();
        for (const Pixel& pixel : block) {
            if (!counts(pixel))
                continue;
            float along = 0;
            for (std::size_t c = 0; c < 3; ++c)
                along += (channel(pixel, c) - mean[c]) * axis[c];
            nearest = std::min(nearest, along);
            furthest = std::max(furthest, along);
        }
        const float squared = axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2];
        if (squared > 0) {
            Colour first{}, second{};
            for (std::size_t c = 0; c < 3; ++c) {
                first[c] = mean[c] + axis[c] * furthest / squared;
                second[c] = mean[c] + axis[c] * nearest / squared;
            }
            tryEnds(first, second);
        }
    }
    PutLittleEndian(out, best.first, 2);
    PutLittleEndian(out + 2, best.second, 2);
    PutLittleEndian(out + 4, best.codes, 4);
}

void CompressBlockRow(std::span<const Pixel> rows, int width, int height, int top, std::uint8_t* out) {
    for (int left = 0; left < width; left += side, out += bytesPerBlock) {
        const Block block = Gather(rows, width, height, left, top);
        CompressAlpha(block, out);
        CompressColour(block, out + 8);
    }
}

// Rows of bands in blocks. A block row that a band's rows reach only in part, or whose rows another band's rows may
// make again, keeps its pixels here until the whole is made; it goes out as blocks whenever it is whole, again.
class BlockBands final : public PixelBands {
public:
    BlockBands(std::shared_ptr<PixelBands> bands, int width, int height)
        : _bands(std::move(bands)), _width(width), _height(height) {}

    std::size_t count() const override { return _bands->count(); }

    // The rows that the band gives may be another's, made meanwhile on another thread: whichever takes them turns
    // them into blocks. The rows of block rows that are kept are laid in the order in which they were given, and the
    // rest is turned into blocks beside other threads. Each making ends with a mark of its own, after all the blocks
    // that it gave.
    void Make(std::size_t band) override {
        _bands->Make(band);
        for (;;) {
            std::unique_lock lock(_mutex);
            std::optional<TextureRows> rows = _bands->Take();
            if (!rows)
                break;
            const auto inside = KeepEdges(*rows);
            lock.unlock();
            if (inside)
                CompressInside(*rows, inside->first, inside->second);
        }
        _made.Give({.endsBand = true});
    }

    std::optional<TextureRows> Take() override { return _made.Take(); }
    void Wait() override { _made.Wait(); }

private:
    struct Kept {
        Bitmap pixels;
        // Of its rows, those made so far, one bit each.
        unsigned made = 0;
    };

    int RowsOf(int blockRow) const { return std::min(side, _height - blockRow * side); }

    // Keeps the first and the last block row that the rows reach, and gives those between them, if any.
    std::optional<std::pair<int, int>> KeepEdges(const TextureRows& rows) {
        const Bitmap& pixels = rows.pixels;
        const int top = std::max(rows.top, 0);
        const int bottom = std::min(rows.top + pixels.height(), _height);
        if (pixels.width() != _width || top >= bottom)
            return std::nullopt;
        const int first = top / side;
        const int last = (bottom - 1) / side;
        Keep(rows, first);
        if (last != first)
            Keep(rows, last);
        if (last - first < 2)
            return std::nullopt;
        return std::pair(first + 1, last - 1);
    }

    void CompressInside(const TextureRows& rows, int first, int last) {
        const int top = first * side;
        const int height = (last + 1) * side - top;
        const auto from = rows.pixels.pixels().subspan(static_cast<std::size_t>((top - rows.top) * _width),
                                                       static_cast<std::size_t>(height * _width));
        _made.Give({.top = top, .blocks = Compress(from, _width, height), .blockRows = height});
    }

    // Under the lock.
    void Keep(const TextureRows& rows, int blockRow) {
        const int top = blockRow * side;
        const int height = RowsOf(blockRow);
        Kept& kept = _kept[blockRow];
        if (kept.pixels.width() == 0)
            kept.pixels = Bitmap(_width, height);
        for (int row = 0; row < height; ++row) {
            const int from = top + row - rows.top;
            if (from < 0 || from >= rows.pixels.height())
                continue;
            std::copy_n(&rows.pixels.at(0, from), _width, &kept.pixels.at(0, row));
            kept.made |= 1u << row;
        }
        if (kept.made != (1u << height) - 1)
            return;
        _made.Give({.top = top, .blocks = Compress(kept.pixels.pixels(), _width, height), .blockRows = height});
    }

    const std::shared_ptr<PixelBands> _bands;
    const int _width;
    const int _height;
    // Guards the rows kept and the taking of rows from the bands, so that kept rows join in the order given.
    std::mutex _mutex;
    std::map<int, Kept> _kept;
    RowQueue _made;
};

} // namespace

std::size_t Size(int width, int height) {
    return static_cast<std::size_t>(BlocksAcross(width)) * static_cast<std::size_t>(BlocksAcross(height)) *
           bytesPerBlock;
}

std::vector<std::uint8_t> Compress(std::span<const Pixel> rows, int width, int height) {
    std::vector<std::uint8_t> out(Size(width, height));
    const std::size_t rowBytes = static_cast<std::size_t>(BlocksAcross(width)) * bytesPerBlock;
    for (int top = 0; top < height; top += side)
        CompressBlockRow(rows, width, height, top, out.data() + static_cast<std::size_t>(top / side) * rowBytes);
    return out;
}

std::shared_ptr<PixelBands> InBlocks(std::shared_ptr<PixelBands> bands, int width, int height) {
    return std::make_shared<BlockBands>(std::move(bands), width, height);
}

} // namespace marnavo::blocks
