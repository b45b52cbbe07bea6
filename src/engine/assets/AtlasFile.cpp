#include "engine/assets/AtlasFile.h"

#include "base/Files.h"
#include "base/Loom.h"
#include "base/Ulvlogger.h"
#include "engine/render/BitmapFilters.h"
#include "engine/render/Texture.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

namespace marnavo {
namespace {

using Json = nlohmann::json;

constexpr float largestPageSide = 8192;

// A page in one file, or in bands of rows from the top down.
struct PageFiles {
    std::vector<std::string> bands;
    int width = 0;
    int height = 0;
};

// The size in a picture's header, without reading the rest of it. Empty when there is no such header.
std::optional<std::pair<int, int>> SizeInFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string header(64, '\0');
    file.read(header.data(), static_cast<std::streamsize>(header.size()));
    header.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return Bitmap::SizeInHeader(header);
}

PageFiles ReadPageFiles(const Json& entry, const std::string& folder) {
    if (entry.is_string()) {
        PageFiles files{.bands = {folder + "/" + entry.get<std::string>()}};
        if (const auto size = SizeInFile(files.bands.front());
            size && size->first <= largestPageSide && size->second <= largestPageSide && size->first > 0 &&
            size->second > 0 && files.bands.front().ends_with(".png"))
            std::tie(files.width, files.height) = *size;
        return files;
    }
    const std::array<int, 2> size = entry.at("size");
    if (size[0] < 1 || size[1] < 1 || size[0] > largestPageSide || size[1] > largestPageSide)
        throw std::runtime_error("a page has an impossible size");
    PageFiles files{.width = size[0], .height = size[1]};
    for (const std::string band : entry.at("bands"))
        files.bands.push_back(folder + "/" + band);
    if (files.bands.empty())
        throw std::runtime_error("a page has no bands");
    return files;
}

// The bands of one page, each decoded once, by whichever thread takes it first.
class BandDecoding {
public:
    BandDecoding(const PageFiles& files, BitmapView page) : _files(files), _page(page), _count(files.bands.size()) {}

    // Decodes bands until none is left to take. A helper that comes after the last has been taken touches nothing
    // but this object, so it may come after the page is gone.
    void Help() {
        for (std::size_t band; (band = _next++) < _count;) {
            const bool decoded = Decode(band);
            const std::scoped_lock lock(_mutex);
            _failed = _failed || !decoded;
            if (++_done == _count)
                _finished.notify_all();
        }
    }

    // True when every band was decoded.
    bool Wait() {
        std::unique_lock lock(_mutex);
        _finished.wait(lock, [&] { return _done == _count; });
        return !_failed;
    }

private:
    // The bands are of equal height but for the last.
    bool Decode(std::size_t band) {
        const auto size = SizeInFile(_files.bands[band]);
        if (!size)
            return false;
        const std::int64_t height = size->second;
        const std::int64_t top = band + 1 == _count ? _page.height - height : static_cast<std::int64_t>(band) * height;
        return top >= 0 && top < _page.height &&
               Bitmap::DecodePngFileRows(_files.bands[band], _page, static_cast<int>(top));
    }

    const PageFiles _files;
    const BitmapView _page;
    const std::size_t _count;
    std::atomic<std::size_t> _next = 0;
    std::mutex _mutex;
    std::condition_variable _finished;
    std::size_t _done = 0;
    bool _failed = false;
};

void ReportDamaged(const PageFiles& files) {
    Ulvlogger::LogErrorFormat("The picture {0} is missing or damaged", files.bands.front());
}

// The pool helps with the bands, and this thread decodes those that no other has begun, so that it waits only for
// bands under way: it finishes even when every thread of the pool is busy with pages of its own.
bool FillBands(const PageFiles& files, BitmapView page) {
    const auto decoding = std::make_shared<BandDecoding>(files, page);
    for (std::size_t helper = 1; helper < files.bands.size(); ++helper)
        Loom::RunInPool([decoding] { decoding->Help(); });
    decoding->Help();
    if (!decoding->Wait()) {
        ReportDamaged(files);
        return false;
    }
    SpreadEdgeColors(page);
    return true;
}

Bitmap LoadPage(const PageFiles& files) {
    std::optional<Bitmap> page = Bitmap::Decode(ReadFile(files.bands.front()).value_or(""));
    if (!page) {
        ReportDamaged(files);
        return {};
    }
    SpreadEdgeColors(page->view());
    return std::move(*page);
}

// A page whose size is known before it is decoded can be made straight into a renderer's texture.
TexturePtr PageTexture(PageFiles files) {
    if (files.width == 0)
        return std::make_shared<Texture>([files] { return LoadPage(files); });
    const int width = files.width;
    const int height = files.height;
    return std::make_shared<Texture>(width, height,
                                     [files = std::move(files)](BitmapView page) { return FillBands(files, page); });
}

bool FitsOnAPage(const Rect& rect) {
    return rect.x >= 0 && rect.y >= 0 && rect.width >= 1 && rect.height >= 1 &&
           rect.x + rect.width <= largestPageSide && rect.y + rect.height <= largestPageSide;
}

SpritePtr ReadSprite(const std::string& name, const Json& json, const std::vector<TexturePtr>& pages,
                     float pixelsPerUnit) {
    const std::array<float, 4> rect = json.at("rect");
    const auto pivot = json.value("pivot", std::array{0.5f, 0.5f});
    const auto border = json.value("border", std::array<float, 4>{});

    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = pages.at(json.value("page", std::size_t{0}));
    sprite->texels = {rect[0], rect[1], rect[2], rect[3]};
    sprite->pivot = {pivot[0], pivot[1]};
    sprite->border = {border[0], border[1], border[2], border[3]};
    sprite->pixelsPerUnit = json.value("pixelsPerUnit", pixelsPerUnit);
    if (!FitsOnAPage(sprite->texels) || !(sprite->pixelsPerUnit > 0))
        throw std::runtime_error("the sprite \"" + name + "\" has an impossible size");
    return sprite;
}

} // namespace

Atlas ParseAtlas(std::string_view json, const std::string& folder, std::vector<TexturePtr>* pagesRead) {
    const Json file = Json::parse(json);
    std::vector<TexturePtr> pages;
    for (const Json& entry : file.at("pages"))
        pages.push_back(PageTexture(ReadPageFiles(entry, folder)));

    const float pixelsPerUnit = file.value("pixelsPerUnit", 100.0f);
    Atlas atlas;
    for (const auto& [name, sprite] : file.at("sprites").items())
        atlas[name] = ReadSprite(name, sprite, pages, pixelsPerUnit);
    if (pagesRead)
        *pagesRead = std::move(pages);
    return atlas;
}

} // namespace marnavo
