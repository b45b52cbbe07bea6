#include "engine/render/Bitmap.h"

#include "base/Loom.h"
#include "base/ScopeGuard.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <png.h>
#include <stdexcept>

namespace marnavo {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Surface Load(std::string_view bytes) {
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    SDL_Surface* surface = nullptr;
    if (stream && IMG_isPNG(stream.get()))
        surface = IMG_LoadPNG_RW(stream.get());
    else if (stream && IMG_isJPG(stream.get()))
        surface = IMG_LoadJPG_RW(stream.get());
    return {surface, SDL_FreeSurface};
}

int BigEndian16(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]);
}

std::optional<std::pair<int, int>> SizeInPngHeader(std::string_view bytes) {
    // The signature, then the header chunk's length and name, then its width and height in four bytes each.
    constexpr std::string_view start("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    if (bytes.size() < 24 || !bytes.starts_with(start))
        return std::nullopt;
    const auto word = [&](std::size_t at) {
        const std::int64_t value = std::int64_t{BigEndian16(bytes, at)} << 16 | BigEndian16(bytes, at + 2);
        return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
    };
    return std::pair{word(16), word(20)};
}

// Walks the segments up to the first frame header. Markers without a length stand alone.
std::optional<std::pair<int, int>> SizeInJpegHeader(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8"))
        return std::nullopt;
    for (std::size_t at = 2; at + 1 < bytes.size();) {
        if (bytes[at] != '\xFF')
            return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        at += 2;
        if (marker == 0xFF) {
            --at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue;
        if (marker == 0xD9 || marker == 0xDA || at + 2 > bytes.size())
            return std::nullopt;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame)
            return at + 7 <= bytes.size()
                       ? std::optional(std::pair{BigEndian16(bytes, at + 5), BigEndian16(bytes, at + 3)})
                       : std::nullopt;
        const int length = BigEndian16(bytes, at);
        if (length < 2)
            return std::nullopt;
        at += static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

// Reads a PNG straight into pixels that are already there: a page of the city's pictures is too large to be held
// twice on its way.
class PngReader {
public:
    explicit PngReader(std::string_view bytes) {
        _image.version = PNG_IMAGE_VERSION;
        _opened = png_image_begin_read_from_memory(&_image, bytes.data(), bytes.size()) != 0;
        _image.format = PNG_FORMAT_RGBA;
    }
    // Reads the file as it decodes, so that its bytes are never held whole.
    struct FromFile {};
    PngReader(FromFile, const std::string& path) {
        _image.version = PNG_IMAGE_VERSION;
        _opened = png_image_begin_read_from_file(&_image, path.c_str()) != 0;
        _image.format = PNG_FORMAT_RGBA;
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_image_free(&_image); }

    // Zero when the header could not be read.
    int width() const { return _opened ? static_cast<int>(std::min<png_uint_32>(_image.width, largestRead)) : 0; }
    int height() const { return _opened ? static_cast<int>(std::min<png_uint_32>(_image.height, largestRead)) : 0; }

    // Into `width() * height()` pixels.
    bool Read(Pixel* into) { return _opened && png_image_finish_read(&_image, nullptr, into, 0, nullptr) != 0; }

private:
    // Larger than any side that is let through, and small enough to multiply.
    static constexpr png_uint_32 largestRead = 1 << 16;

    png_image _image{};
    bool _opened = false;
};

std::optional<Bitmap> DecodePng(std::string_view bytes, int largest) {
    PngReader reader(bytes);
    if (reader.width() == 0 || reader.height() == 0 || reader.width() > largest || reader.height() > largest)
        return std::nullopt;
    Bitmap bitmap(reader.width(), reader.height());
    if (!reader.Read(bitmap.pixels().data()))
        return std::nullopt;
    return bitmap;
}

} // namespace

std::optional<std::pair<int, int>> Bitmap::SizeInHeader(std::string_view bytes) {
    if (auto size = SizeInPngHeader(bytes))
        return size;
    return SizeInJpegHeader(bytes);
}

bool Bitmap::DecodePngFileRows(const std::string& path, BitmapView into, int top) {
    PngReader reader(PngReader::FromFile{}, path);
    if (reader.width() != into.width || reader.height() == 0 || top < 0 || reader.height() > into.height - top)
        return false;
    return reader.Read(&into.at(0, top));
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int largest) {
    // The pixels would take the memory that the header asks for, whatever the file's own size.
    const auto size = SizeInHeader(bytes);
    if (!size || size->first > largest || size->second > largest)
        return std::nullopt;
    if (SizeInPngHeader(bytes))
        return DecodePng(bytes, largest);
    // SDL keeps its last error for each thread, and frees it at the end of its own threads only.
    const ScopeGuard forgetError([] {
        if (!Loom::CheckIfMainThread())
            SDL_TLSCleanup();
    });
    const Surface loaded = Load(bytes);
    if (!loaded || loaded->w > largest || loaded->h > largest)
        return std::nullopt;
    // Most pictures arrive in the right format already, and a large one is not copied once more for nothing.
    const Surface converted(loaded->format->format == SDL_PIXELFORMAT_RGBA32
                                ? nullptr
                                : SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                            SDL_FreeSurface);
    const SDL_Surface* const rgba = converted ? converted.get() : loaded.get();
    if (rgba->format->format != SDL_PIXELFORMAT_RGBA32)
        return std::nullopt;

    Bitmap bitmap;
    bitmap._width = rgba->w;
    bitmap._height = rgba->h;
    bitmap._pixels.reserve(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    const auto* row = static_cast<const char*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y, row += rgba->pitch) {
        const auto* first = reinterpret_cast<const Pixel*>(row);
        bitmap._pixels.insert(bitmap._pixels.end(), first, first + rgba->w);
    }
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    // Even a picture that does not compress fits: a filter byte a row and a little framing.
    const std::size_t raw = _pixels.size() * sizeof(Pixel) + static_cast<std::size_t>(_height);
    std::string png(raw + raw / 100 + 1024, '\0');
    const Stream stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(_pixels.data()), _width, _height, 32,
                                                          _width * 4, SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface);
    if (!stream || !view || _pixels.empty() || IMG_SavePNG_RW(view.get(), stream.get(), 0) != 0)
        throw std::runtime_error(std::string("Could not encode a picture: ") + SDL_GetError());
    png.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return png;
}

Bitmap Bitmap::Cropped(int x, int y, int width, int height) const {
    Bitmap part(width, height);
    const int left = std::max(x, 0);
    const int right = std::min(x + width, _width);
    if (left >= right)
        return part;
    for (int row = std::max(y, 0); row < std::min(y + height, _height); ++row)
        std::copy_n(&at(left, row), right - left, &part.at(left - x, row - y));
    return part;
}

} // namespace marnavo
