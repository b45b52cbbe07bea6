#include "engine/assets/AtlasFile.h"

#include "base/Files.h"
#include "base/Loom.h"
#include "base/Ulvlogger.h"
#include "engine/render/BitmapFilters.h"
#include "engine/render/RowQueue.h"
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
    // The first row of each band, and the page's height: empty when a band's header gives no height that fits.
    std::vector<int> tops;
};

// The size in a picture's header, without reading the rest of it. Empty when there is no such header.
std::optional<std::pair<int, int>> SizeInFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string header(64, '\0');
    file.read(header.data(), static_cast<std::streamsize>(header.size()));
    header.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return Bitmap::SizeInHeader(header);
}

// The bands are of equal height but for the last, which ends at the page's bottom.
std::vector<int> BandTops(const PageFiles& files) {
    std::vector<int> tops;
    for (std::size_t band = 0; band < files.bands.size(); ++band) {
        const auto size = SizeInFile(files.bands[band]);
        if (!size || size->second < 1)
            return {};
        const int top =
            band + 1 == files.bands.size() ? files.height - size->second : static_cast<int>(band) * size->second;
        if (top < (tops.empty() ? 0 : tops.back() + 1) || top >= files.height || (band == 0 && top != 0))
            return {};
        tops.push_back(top);
    }
    tops.push_back(files.height);
    return tops;
}

PageFiles ReadPageFiles(const Json& entry, const std::string& folder) {
    if (entry.is_string()) {
        PageFiles files{.bands = {folder + "/" + entry.get<std::string>()}};
        if (const auto size = SizeInFile(files.bands.front());
            size && size->first <= largestPageSide && size->second <= largestPageSide && size->first > 0 &&
            size->second > 0 && files.bands.front().ends_with(".png")) {
            std::tie(files.width, files.height) = *size;
            files.tops = {0, files.height};
        }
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
    files.tops = BandTops(files);
    return files;
}

void ReportDamaged(const PageFiles& files) {
    Ulvlogger::LogErrorFormat("The picture {0} is missing or damaged", files.bands.front());
}

// Into the rows of `into` from `top` down, which are those of the band on its page, or the band's own.
bool DecodeBand(const PageFiles& files, std::size_t band, BitmapView into, int top) {
    if (files.tops.size() != files.bands.size() + 1)
        return false;
    const auto size = SizeInFile(files.bands[band]);
    return size && size->second == files.tops[band + 1] - files.tops[band] &&
           Bitmap::DecodePngFileRows(files.bands[band], into, top);
}

// The bands of one page, each decoded once, by whichever thread takes it first.
class BandDecoding {
public:
    BandDecoding(const PageFiles& files, BitmapView page) : _files(files), _page(page), _count(files.bands.size()) {}

    // Decodes bands until none is left to take. A helper that comes after the last has been taken touches nothing
    // but this object, so it may come after the page is gone.
    void Help() {
        for (std::size_t band; (band = _next++) < _count;) {
            const bool decoded = DecodeBand(_files, band, _page, _files.tops.empty() ? 0 : _files.tops[band]);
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
    const PageFiles _files;
    const BitmapView _page;
    const std::size_t _count;
    std::atomic<std::size_t> _next = 0;
    std::mutex _mutex;
    std::condition_variable _finished;
    std::size_t _done = 0;
    bool _failed = false;
};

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

// How far the spreading of colours reaches across a join of two bands: a row's colours depend on the rows up to two
// away from it, so the two rows on either side of a join are right only once the four on either side are known.
constexpr int joinReach = 4;

// A page made a band at a time, each band spread on its own. The rows around a join of two bands are made again, from
// both bands' rows as decoded, once both are: the page comes out as `FillBands` makes it whole.
class PageInBands final : public PixelBands {
public:
    explicit PageInBands(PageFiles files) : _files(std::move(files)), _edges(_files.bands.size()) {}

    // Each band must be tall enough for a join to reach no further than its neighbour.
    static bool CanBeMade(const PageFiles& files) {
        if (files.tops.size() != files.bands.size() + 1 || files.bands.size() < 2)
            return false;
        for (std::size_t band = 0; band < files.bands.size(); ++band)
            if (files.tops[band + 1] - files.tops[band] < joinReach)
                return false;
        return true;
    }

    std::size_t count() const override { return _files.bands.size(); }

    void Make(std::size_t band) override {
        const int top = _files.tops[band];
        const int height = _files.tops[band + 1] - top;
        Bitmap rows(_files.width, height);
        if (!DecodeBand(_files, band, rows.view(), 0)) {
            rows = Bitmap(_files.width, height);
            if (!_reported.exchange(true))
                ReportDamaged(_files);
        }
        Edges edges{rows.Cropped(0, 0, _files.width, joinReach),
                    rows.Cropped(0, height - joinReach, _files.width, joinReach)};
        SpreadEdgeColors(rows.view());

        // The joins follow the band's rows, which they cover, and the edges of two bands meet only under the lock.
        std::vector<TextureRows> given;
        given.push_back({top, std::move(rows)});
        const std::scoped_lock lock(_mutex);
        _edges[band] = std::move(edges);
        if (band > 0 && _edges[band - 1])
            given.push_back(Join(band));
        if (band + 1 < count() && _edges[band + 1])
            given.push_back(Join(band + 1));
        given.back().endsBand = true;
        for (TextureRows& each : given)
            _given.Give(std::move(each));
    }

    std::optional<TextureRows> Take() override { return _given.Take(); }
    void Wait() override { _given.Wait(); }

private:
    // The first and the last rows of a band as decoded.
    struct Edges {
        Bitmap top;
        Bitmap bottom;
    };

    // The rows about the join above that band.
    TextureRows Join(std::size_t band) const {
        const Bitmap& above = _edges[band - 1]->bottom;
        const Bitmap& below = _edges[band]->top;
        Bitmap join(_files.width, 2 * joinReach);
        std::ranges::copy(above.pixels(), join.pixels().begin());
        std::ranges::copy(below.pixels(), join.pixels().begin() + static_cast<std::ptrdiff_t>(above.pixels().size()));
        SpreadEdgeColors(join.view());
        return {_files.tops[band] - joinReach / 2, join.Cropped(0, joinReach / 2, _files.width, joinReach)};
    }

    const PageFiles _files;
    std::atomic<bool> _reported = false;
    std::mutex _mutex;
    std::vector<std::optional<Edges>> _edges;
    RowQueue _given;
};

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
    auto fill = [files](BitmapView page) { return FillBands(files, page); };
    if (!PageInBands::CanBeMade(files))
        return std::make_shared<Texture>(width, height, std::move(fill));
    return std::make_shared<Texture>(width, height, std::move(fill),
                                     [files = std::move(files)] { return std::make_shared<PageInBands>(files); });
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
