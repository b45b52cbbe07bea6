/*
 * Checks that glyph pictures survive the growth of the atlas page they lie on, and that further
 * pages are opened when needed. One small glyph is fetched and its pixels copied, then many larger
 * ones are added, and finally the old texture pointer and rectangle are read again.
 */
#include "engine/text/GlyphAtlas.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/Texture.h"

#include <gmock/gmock.h>
#include <set>

namespace marnavo {
namespace {

Bitmap InkOf(const GlyphPicture& picture) {
    const Rect& texels = picture.texels;
    return picture.texture->bitmap().Cropped(static_cast<int>(texels.x), static_cast<int>(texels.y),
                                             static_cast<int>(texels.width), static_cast<int>(texels.height));
}

TEST(GlyphAtlas, APageGrowsAsItsRowsFillAndKeepsTheGlyphsItHolds) {
    AssetStore::instance().Open(MARNAVO_ASSETS_DIR);
    const Font& font = Font::Default();
    const GlyphPicture first = GlyphAtlas::Get(font.GlyphOf(U'a'), 20, 0);
    ASSERT_TRUE(first.texture);
    // A copy, since the page itself changes below.
    const Bitmap ink = InkOf(first);
    EXPECT_LE(first.texture->bitmap().height(), 128) << "a few small glyphs take a small page";

    std::set<const Texture*> pages;
    // 25 sizes from 30 to 126 with 26 letters each ask for 650 glyphs.
    for (int size = 30; size < 130; size += 4) {
        for (const char32_t letter : std::u32string_view(U"abcdefghijklmnopqrstuvwxyz")) {
            const GlyphPicture picture = GlyphAtlas::Get(font.GlyphOf(letter), size, 2);
            ASSERT_TRUE(picture.texture);
            pages.insert(picture.texture);
            const Bitmap& page = picture.texture->bitmap();
            EXPECT_LE(picture.texels.y + picture.texels.height, static_cast<float>(page.height()));
            EXPECT_GT(InkOf(picture).pixels().size(), 0u);
        }
    }

    EXPECT_GT(pages.size(), 1u);
    // The page grew in place: the pointer and the rectangle handed out at the start must still be
    // good, because holders are not told of the growth.
    EXPECT_EQ(first.texture->bitmap().height(), 1024);
    EXPECT_TRUE(std::ranges::equal(InkOf(first).pixels(), ink.pixels()));
    EXPECT_EQ(InkOf(first).at(0, 0), (Pixel{255, 255, 255, 0})) << "the margin stays white";
}

} // namespace
} // namespace marnavo
