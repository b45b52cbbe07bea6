#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

#include <map>

namespace marnavo {
namespace {

constexpr int pageSize = 1024;
// A page starts this high and doubles as its rows fill, so that the few texts of a screen do not take a whole page.
constexpr int firstPageHeight = 128;
constexpr int margin = 1;
// White, so that filtering at a glyph's edge blends towards its own colour.
constexpr Pixel blank{255, 255, 255, 0};

// Fills each page in rows, from the top down.
class Pages {
public:
    GlyphPicture Add(const GlyphBitmap& glyph) {
        const int width = glyph.width + 2 * margin;
        const int height = glyph.height + 2 * margin;
        if (glyph.coverage.empty() || width > pageSize || height > pageSize)
            return {};

        MakeRoom(width, height);
        Bitmap& page = pages.back()->Edit();
        if (top + height > page.height())
            Grow(page, top + height);
        auto coverage = glyph.coverage.begin();
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x)
                page.at(left + margin + x, top + margin + y).a = *coverage++;
        }

        const auto real = [](int value) { return static_cast<float>(value); };
        const Rect texels{real(std::exchange(left, left + width)), real(top), real(width), real(height)};
        return {pages.back().get(), texels, {real(glyph.left - margin), real(glyph.top + margin - height)}};
    }

private:
    void MakeRoom(int width, int height) {
        if (left + width > pageSize) {
            left = 0;
            top += std::exchange(rowHeight, 0);
        }
        if (pages.empty() || top + height > pageSize) {
            pages.push_back(std::make_shared<Texture>(Bitmap(pageSize, firstPageHeight, blank)));
            left = top = rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, height);
    }

    // Texels count in pixels from the top, so the glyphs already placed stay where they are.
    static void Grow(Bitmap& page, int leastHeight) {
        int height = page.height();
        while (height < leastHeight)
            height *= 2;
        Bitmap grown(pageSize, std::min(height, pageSize), blank);
        std::ranges::copy(page.pixels(), grown.pixels().begin());
        page = std::move(grown);
    }

    std::vector<std::shared_ptr<Texture>> pages;
    int left = 0;
    int top = 0;
    int rowHeight = 0;
};

} // namespace

const GlyphPicture& GlyphAtlas::Get(const Font::Glyph& glyph, int pixelSize, int outline) {
    [[clang::no_destroy]] static Pages pages;
    [[clang::no_destroy]] static std::map<std::tuple<FontFace*, uint32_t, int, int>, GlyphPicture> pictures;

    const auto [entry, isNew] = pictures.try_emplace({glyph.face, glyph.index, pixelSize, outline});
    if (isNew && glyph.face)
        entry->second =
            pages.Add(glyph.face->Render(glyph.index, static_cast<float>(pixelSize), static_cast<float>(outline), 0));
    return entry->second;
}

} // namespace marnavo
