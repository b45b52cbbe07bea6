/*
 * Checks that the game's art holds everything that the content tables and the enumerations ask
 * for. ReadTable turns a content file into rows, and the tests build from those rows, or from enum
 * values, the names of skeletons and sprites that they look up in the shared AssetStore, which
 * SetUp opens first. ExpectRig does the skeleton checks, while the MeanOf overloads boil pictures
 * down to average colours, so that downloaded looks can be compared with built-in ones. Other
 * tests bound the memory of the atlas pages and keep late buildings on a page of their own.
 */
#include "base/Files.h"
#include "base/Strings.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/AtlasFile.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonData.h"
#include "model/MapElementType.h"
#include "model/ResourceType.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <set>

namespace marnavo {
namespace {

using Names = std::vector<std::string>;
using Row = std::map<std::string, std::string>;
using Kind = MapElementType;

// The first line that is neither empty nor a comment names the columns, and each later one becomes
// a row keyed by those names. Names and cells are trimmed after the split, so blanks around a
// separator do not matter. A file that cannot be read makes value() throw, which fails the calling
// test.
std::vector<Row> ReadTable(const std::string& path, std::string_view separator = "\t") {
    Names columns;
    std::vector<Row> rows;
    for (const auto& line : Split(ReadFile(MARNAVO_SOURCE_DIR "/content/" + path).value(), "\n")) {
        if (line.empty() || line.starts_with('#'))
            continue;
        const Names cells = Split(line, separator);
        if (columns.empty()) {
            columns = cells;
            continue;
        }
        Row& row = rows.emplace_back();
        // Stops at the shorter of the two lists. With columns a|b|c, the line "1 | 2" gives a=1
        // and b=2 and no entry for c, so at("c") throws later instead of yielding an empty text.
        // Cells beyond the last column are dropped.
        for (std::size_t column = 0; column < std::min(cells.size(), columns.size()); ++column)
            row[Trim(columns[column])] = Trim(cells[column]);
    }
    return rows;
}

// Reads the whole table again on each call, which is fine for a test. A kind without a row throws,
// so a forgotten entry shows up by name rather than as art with no skins.
Row RowOf(Kind kind) {
    const auto rows = ReadTable("city/kinds.tsv");
    const auto found = std::ranges::find(rows, EnumName(kind), [](const Row& row) { return row.at("name"); });
    if (found == rows.end())
        throw std::runtime_error(EnumName(kind) + " is missing from kinds.tsv");
    return *found;
}

// Both ends are included, and the order is that in which MapElementType declares its kinds. Moving
// or inserting an enumerator there changes which kinds fall into the ranges used below.
bool IsBetween(Kind kind, Kind first, Kind last) {
    return kind >= first && kind <= last;
}

// The first match wins: farm and garden are settled before a range is looked at, the ships and the
// lighthouse only if no range has taken them. A kind that matches nothing needs just its idle
// animation.
Names AnimationsAskedOf(Kind kind) {
    if (kind == Kind::farm || kind == Kind::garden)
        return {"idle", "wait"};
    if (IsBetween(kind, Kind::mill, Kind::carpetWorks))
        return {"idle", "working", "free", "wait", "busy", "ready", "storageReady", "storageFree"};
    if (IsBetween(kind, Kind::bush, Kind::impossibleExtension))
        return {"idle", "squirrel"};
    if (kind == Kind::harborShip || kind == Kind::coopShip)
        return {"idle", "moving"};
    if (kind == Kind::lighthouse)
        return {"idle", "fire-effect"};
    return {"idle"};
}

class ArtTest : public testing::Test {
protected:
    void SetUp() override { assets.Open(MARNAVO_ASSETS_DIR); }

    // Expects each named skin to exist and to hold at least one picture with a sprite, and each
    // named animation to exist. When no skins are named, the default skin has to show something
    // instead.
    void ExpectRig(const std::string& path, const Names& skins, const Names& animations) {
        // The checks below print only a skin or an animation, so the trace adds which rig they
        // belong to.
        SCOPED_TRACE(path);
        const auto rig = assets.GetSkeleton(path + "_SkeletonData");
        // A fatal check leaves only this function: the rig is not dereferenced when it is null,
        // and the caller goes on with its next rig.
        ASSERT_TRUE(rig);
        const auto showsSomething = [](const SkeletonData::Skin& skin) {
            return std::ranges::any_of(skin, [](const auto& picture) { return picture.sprite != nullptr; });
        };
        EXPECT_TRUE(!skins.empty() || showsSomething(rig->defaultSkin));
        // The lookup with contains has to come first, because at() would throw for a missing skin
        // and end the test before the others are reported.
        for (const auto& skin : skins)
            EXPECT_TRUE(rig->skins.contains(skin) && showsSomething(rig->skins.at(skin))) << skin;
        for (const auto& animation : animations)
            EXPECT_TRUE(rig->animations.contains(animation)) << animation;
    }

    // A reference to the one shared store, so what a test sees is not a fresh copy. SetUp opens it
    // again before each test.
    AssetStore& assets = AssetStore::instance();
};

// Kinds from farmer to smithy need two rigs, one for the world and one for the overlay, and those
// from falcon to stripedFish need one for the map. The rest, apart from none, take their number of
// skins from kinds.tsv, so they must have a row there.
TEST_F(ArtTest, EveryKindHasTheRigThatItsDecoratorAsksFor) {
    for (const Kind kind : EnumValues<Kind>()) {
        const std::string name = EnumName(kind);
        if (IsBetween(kind, Kind::farmer, Kind::smithy)) {
            ExpectRig("world/char-" + name, {}, {"idle-left", "idle-right", "walk-left", "walk-right", "happiness"});
            ExpectRig("overlay/" + name, {}, {"idle"});
        } else if (IsBetween(kind, Kind::falcon, Kind::stripedFish)) {
            ExpectRig("map/" + name, {}, {"idle"});
        } else if (kind != Kind::none) {
            Names skins;
            // A count of 3 asks for skin-0, skin-1 and skin-2. A count of 0 leaves the list empty,
            // which makes ExpectRig look at the default skin. A cell that is no number makes
            // value() throw.
            for (int skin = 0; skin < ParseInt(RowOf(kind).at("skins")).value(); ++skin)
                skins.push_back("skin-" + std::to_string(skin));
            ExpectRig("world/" + name, skins, AnimationsAskedOf(kind));
        }
    }
    ExpectRig("overlay/mentor", {}, {"idle"});
    ExpectRig("overlay/harborman", {}, {"idle", "competition"});
    ExpectRig("map/waterfall", {}, {"animation"});
}

TEST_F(ArtTest, EveryFootprintHasItsCoversFloorsAndArrows) {
    // Many kinds can share a footprint; the set keeps each pair of size and depth once, so the
    // same art is not checked again for every kind.
    std::set<std::pair<int, int>> footprints;
    for (const Row& row : ReadTable("city/kinds.tsv"))
        footprints.emplace(ParseInt(row.at("size")).value(), ParseInt(row.at("depth")).value());

    for (const auto [width, depth] : footprints) {
        // Caps each side on its own, so that footprints beyond the limit share the largest art.
        // One of 15 by 4 becomes "-13x4" under a limit of 13 and "-5x4" under a limit of 5.
        const auto upTo = [&](int limit) {
            return "-" + std::to_string(std::min(width, limit)) + "x" + std::to_string(std::min(depth, limit));
        };
        ExpectRig("world/Covers", {}, {"underConstruction" + upTo(13), "opening" + upTo(13)});
        // Arrows depend on the width alone: widths of 5 and more all use show-5.
        ExpectRig("world/Arrows", {}, {"show-" + std::to_string(std::min(width, 5))});
        // Floors are skins of one rig, not animations, hence the different argument: a footprint
        // of 3 by 7 needs dirt-3x5 and its like for each material.
        for (const char* floor : {"dirt", "stony", "bricky", "calcareous", "marble", "gravel", "bricky2", "kashi"})
            ExpectRig("world/Block", {floor + upTo(5)}, {});
    }
    ExpectRig("world/CoverExtension", {"underConstruction", "opening"}, {});
}

TEST_F(ArtTest, EveryItemHasAnIcon) {
    for (const ResourceType item : EnumValues<ResourceType>())
        EXPECT_TRUE(assets.GetSprite("gui", EnumName(item))) << EnumName(item);
}

// Goods made elsewhere than in the listed sources are skipped. For the others the source's own rig
// must have an animation per good: a good named wheat with the factory farm would need busy-wheat
// and ready-wheat on world/farm, and the sprite wheatReq.
TEST_F(ArtTest, EveryRawGoodGrowsAtItsFactoryAndHasAToken) {
    const std::set<std::string> sources{"farm", "garden", "cow", "goat", "hen", "mine"};
    for (const Row& good : ReadTable("rules/goods.table", "|")) {
        const std::string& name = good.at("name");
        const std::string& factory = good.at("factory:text");
        if (!sources.contains(factory))
            continue;
        ExpectRig("world/" + factory, {}, {"busy-" + name, "ready-" + name});
        EXPECT_TRUE(assets.GetSprite("gui", name + "Req")) << name;
    }
}

// The mean colour of a sprite's opaque pixels.
struct Mean {
    double r = 0, g = 0, b = 0;
};

// The rectangle is cut to whole texels and must lie inside the bitmap, because the pixel index is
// built straight from x and y.
Mean MeanOf(const Bitmap& bitmap, Rect texels) {
    Mean mean;
    int count = 0;
    for (int y = static_cast<int>(texels.y); y < static_cast<int>(texels.y + texels.height); ++y)
        for (int x = static_cast<int>(texels.x); x < static_cast<int>(texels.x + texels.width); ++x) {
            // Pixels lie row after row: in a bitmap 4 wide, x = 1 and y = 2 give index 2 * 4 + 1 =
            // 9.
            const Pixel& pixel = bitmap.pixels()[static_cast<std::size_t>(y * bitmap.width() + x)];
            // Pixels less than half opaque are left out, or the colour hidden in transparent
            // margins and soft edges would shift the mean.
            if (pixel.a < 128)
                continue;
            mean.r += pixel.r, mean.g += pixel.g, mean.b += pixel.b;
            ++count;
        }
    // With no opaque pixel the sums stay 0 and the result is black. Dividing anyway would give 0 /
    // 0, which is NaN and fails every comparison.
    if (count > 0)
        mean.r /= count, mean.g /= count, mean.b /= count;
    return mean;
}

// Averages only the sprite's own area of the page that it may share with others. The sprite must
// not be null.
Mean MeanOf(const SpritePtr& sprite) {
    return MeanOf(sprite->texture->bitmap(), sprite->texels);
}

// A picture that the server offers for download, whole.
Mean DownloadedMean(const std::string& name) {
    // The name is only the middle part: "pb-hud-gray" is read from download-pb-hud-gray-0.png. A
    // missing file makes bytes.value() throw below.
    const auto bytes = ReadFile(MARNAVO_ASSETS_DIR "/downloads/download-" + name + "-0.png");
    const auto bitmap = Bitmap::Decode(bytes.value());
    return MeanOf(*bitmap, {0, 0, static_cast<float>(bitmap->width()), static_cast<float>(bitmap->height())});
}

// The piggy bank's button takes the server's pictures once they have come: they show the same bank as the game's own,
// on grey while it fills and on green once it can be bought, so that its look does not change from one start to the
// next and a bank that can be bought stands out.
TEST_F(ArtTest, ThePiggyBanksDownloadedLooksAreItsOwnOnGreyAndOnGreen) {
    const Mean own = MeanOf(assets.GetSprite("gui", "piggy-bank"));
    for (const char* face : {"pb-hud-gray", "pb-hud-green"}) {
        const Mean downloaded = DownloadedMean(face);
        // Each channel may be off by up to 12: against an own red of 100, a downloaded 112 passes
        // and 113 fails.
        EXPECT_NEAR(downloaded.r, own.r, 12) << face;
        EXPECT_NEAR(downloaded.g, own.g, 12) << face;
        EXPECT_NEAR(downloaded.b, own.b, 12) << face;
    }
    const Mean green = DownloadedMean("pb-hud-green-frame");
    // Green has to lead both other channels by more than 40. A mean of 90, 150, 100 passes with
    // leads of 60 and 50.
    EXPECT_GT(green.g, green.r + 40);
    EXPECT_GT(green.g, green.b + 40);
    const Mean gray = DownloadedMean("pb-hud-gray-frame");
    // Grey means that the channels lie close together, whatever the brightness: 120, 125, 131 has
    // a spread of 11 and passes.
    EXPECT_LT(std::max({gray.r, gray.g, gray.b}) - std::min({gray.r, gray.g, gray.b}), 20);
}

// The season pass's button takes the server's pictures as well: they show its own pouch on its violet disc, which the
// button tints once a reward is ready, so that it looks the same from one start to the next.
TEST_F(ArtTest, TheSeasonPassButtonsDownloadedLooksAreItsOwn) {
    // The gray and green variants are held against the same built-in sprite, so neither picture
    // may be recoloured, while the two frames are compared with the disc instead of the pouch.
    const std::pair<const char*, const char*> looks[] = {{"sp-hud-gray", "seasonPassBundle"},
                                                         {"sp-hud-green", "seasonPassBundle"},
                                                         {"sp-hud-gray-frame", "ellipse-violet"},
                                                         {"sp-hud-green-frame", "ellipse-violet"}};
    for (const auto& [download, builtIn] : looks) {
        const Mean own = MeanOf(assets.GetSprite("gui", builtIn));
        const Mean downloaded = DownloadedMean(download);
        EXPECT_NEAR(downloaded.r, own.r, 12) << download;
        EXPECT_NEAR(downloaded.g, own.g, 12) << download;
        EXPECT_NEAR(downloaded.b, own.b, 12) << download;
    }
}

// The server sends a download's page as the picture, in one file, and the game stretches it over its place: a page
// wider than its sprite drew the pass's round button as a tall oval.
TEST_F(ArtTest, EachDownloadsPageIsItsPictureEdgeToEdge) {
    int downloads = 0;
    for (const auto& file : std::filesystem::directory_iterator(MARNAVO_ASSETS_DIR "/downloads")) {
        if (file.path().extension() != ".json")
            continue;
        const std::string description = ReadFile(file.path()).value();
        EXPECT_TRUE(nlohmann::json::parse(description).at("pages").at(0).is_string()) << file.path().stem();
        const Atlas atlas = ParseAtlas(description, MARNAVO_ASSETS_DIR "/downloads");
        // Fatal, because the next line takes the first entry, which an empty atlas does not have.
        // It also pins that a download holds exactly one sprite.
        ASSERT_EQ(atlas.size(), 1u) << file.path();
        const Sprite& sprite = *atlas.begin()->second;
        const Bitmap& page = sprite.texture->bitmap();
        const Rect texels = sprite.texels;
        // Compared as one tuple, so a failure prints position and size together. A sprite 100 wide
        // on a page 128 wide fails even if it starts at 0, 0.
        EXPECT_EQ(std::tuple(0, 0, page.width(), page.height()),
                  std::tuple(static_cast<int>(texels.x), static_cast<int>(texels.y), static_cast<int>(texels.width),
                             static_cast<int>(texels.height)))
            << file.path().stem();
        ++downloads;
    }
    // Without a minimum, an empty folder would pass, since the loop would then check nothing.
    EXPECT_GE(downloads, 10);
}

// Sprites of one page share its texture pointer, so collecting the pointers in a set counts each
// page once however many sprites lie on it.
TEST_F(ArtTest, AllPagesTogetherFitTheTextureBudget) {
    std::set<TexturePtr> pages;
    for (const auto& file : std::filesystem::directory_iterator(MARNAVO_ASSETS_DIR "/atlases")) {
        if (file.path().extension() != ".json")
            continue;
        for (const auto& [name, sprite] : *assets.GetAtlas(file.path().stem()))
            pages.insert(sprite->texture);
    }
    std::size_t bytes = 0;
    for (const auto& page : pages)
        bytes += page->bitmap().pixels().size_bytes();
    EXPECT_GT(bytes, 0u);
    // The limit is 72 MiB, or 72 * 1,048,576 = 75,497,472 bytes, of decoded pixels, not of the
    // compressed files on disk.
    EXPECT_LT(bytes, 72u << 20);
}

// A city below level 21 decodes only the first page of the city's atlas: the bodies of the kinds unlocked after level
// 20 lie on another, and nothing of the kinds before.
TEST_F(ArtTest, OnlyTheKindsUnlockedAfterLevelTwentyLieOnTheCitysSecondPage) {
    // One building known from each side stands for its page. If both lay on the same page, the
    // comparisons below would mean nothing, so the test stops there.
    const TexturePtr firstPage = assets.GetSprite("city", "townHall-0")->texture;
    const TexturePtr latePage = assets.GetSprite("city", "palace-0")->texture;
    ASSERT_NE(firstPage, latePage);
    int early = 0;
    int late = 0;
    for (const auto& file : std::filesystem::directory_iterator(MARNAVO_SOURCE_DIR "/content/rules")) {
        if (file.path().extension() != ".table")
            continue;
        for (const Row& row : ReadTable("rules/" + file.path().filename().string(), "|")) {
            // The rules tables differ in their columns; only those with both a name and an unlock
            // level take part.
            if (!row.contains("name") || !row.contains("unlockLevel"))
                continue;
            const std::string& name = row.at("name");
            const auto level = ParseInt(row.at("unlockLevel"));
            const auto body = assets.GetSprite("city", name + "-0");
            const auto rig = assets.GetSkeleton("world/" + name + "_SkeletonData");
            // A row counts only if its level is a number and it has both a body sprite and a rig,
            // so other rows of the same tables drop out here.
            if (!level || !body || !rig)
                continue;
            // Level 20 itself still counts as early and 21 is the first late one. For late kinds
            // only the first body sprite is checked.
            if (*level > 20) {
                ++late;
                EXPECT_EQ(body->texture, latePage) << name;
                continue;
            }
            ++early;
            // Early kinds are checked picture by picture over all their skins, since a single one
            // on the late page would be enough to need that page. Slots without a sprite are fine.
            for (const auto& [skinName, skin] : rig->skins)
                for (const auto& picture : skin)
                    EXPECT_TRUE(!picture.sprite || picture.sprite->texture != latePage) << name << " " << skinName;
        }
    }
    // Rows can be skipped silently above, so these minimums make sure that enough kinds of both
    // sorts were really compared.
    EXPECT_GT(early, 50);
    EXPECT_GT(late, 10);
}

// The list is kept by hand: a sound newly named in the game is covered only once its path is added
// here.
TEST_F(ArtTest, EverySoundThatTheGameNamesExists) {
    for (const char* path : {"others/tap", "others/coin", "others/order-done", "others/reward", "others/level-up",
                             "others/like", "others/unlike", "others/log-info", "others/log-error", "mapElements/snap",
                             "mapElements/placement", "mapElements/construction", "mapElements/ship-horn-high-pitch",
                             "mapElements/ship-horn-low-pitch", "music/theme", "music/ambient"})
        EXPECT_TRUE(assets.GetSound(path)) << path;
}

} // namespace
} // namespace marnavo
