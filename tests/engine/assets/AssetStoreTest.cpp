/*
 * Checks the way from files on disk to what is drawn and heard: atlases, their pages and bands,
 * skeletons and sounds. Tests write small files into the fixture's folder, ask the store or
 * ParseAtlas for them, and compare pixels, memory counts or playing state with what those files
 * should give. Damaged files get the same treatment, with the log expected to name them once. A
 * page from the store is decoded when first drawn or begun earlier through a TextureKeeper, and
 * SetDecodingAhead has to name a keeper before that second path does anything.
 */
#include "engine/assets/AssetStore.h"

#include "base/Strings.h"
#include "engine/EngineFixture.h"
#include "engine/Window.h"
#include "engine/assets/AtlasFile.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/BlockCompression.h"
#include "engine/render/Camera.h"
#include "engine/render/DriverCall.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldSprite.h"
#include "engine/skeleton/SkeletonData.h"

#include <random>
#include <thread>

namespace marnavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Ten seconds of 8-bit silence.
std::string SilentWav() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes inside the literal, where a plain C string would end at
    // the first. Unsigned 8-bit samples rest at 0x80, and ten seconds of them outlast the checks
    // that a sound is playing.
    return "RIFF\xA4\x38\x01\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1F\0\0\x40\x1F\0\0\x01\0\x08\0data\x80\x38\x01\0"s +
           std::string(80000, '\x80');
}

struct AssetStoreTest : EngineFixture {
    AssetStoreTest() {
        // page is already set here, since member initialisers run before the constructor's body.
        // Tests thus start with one good atlas, city, and can spoil it by writing its page again.
        AddAsset("atlases/city-0.png", page);
        AddAsset("atlases/city.json", R"({"pages": ["city-0.png"], "pixelsPerUnit": 4,
                                          "sprites": {"wall": {"rect": [4, 4, 8, 4], "pivot": [0.25, 0]}}})");
    }

    std::string page = Bitmap(16, 16, {200, 100, 0, 255}).EncodePng();
    AssetStore& assets = AssetStore::instance();
};

TEST_F(AssetStoreTest, FindsAssetsByNameAndNothingOutsideItsFolder) {
    AddAsset("texts/app-data.xml", "<config/>");
    EXPECT_EQ(assets.GetText("app-data"), "<config/>");
    // At 4 pixels per unit the 8 by 4 rect is 2 by 1 units, and a pivot of 0.25 across puts the
    // left edge at -0.25 * 2 = -0.5.
    EXPECT_EQ(assets.GetSprite("city", "wall")->bounds(), (Rect{-0.5f, 0, 2, 1}));
    EXPECT_FALSE(assets.GetSprite("city", "roof") || assets.GetAtlas("sea") || assets.GetSound("others/tap"));
    // The path leads to a file that exists, so the empty answer is due to the way it is written.
    // Asking for what is not there logs no error either.
    EXPECT_FALSE(assets.GetFile("texts/../texts/app-data.xml"));
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(AssetStoreTest, DerivesAnOutlineThatIsWhiteAndLarger) {
    AddAsset("skeletons/hut.json", R"({"atlas": "city", "slots": [{"name": "a", "attachment": "a"}],
                                       "skins": {"default": {"a": {"a": {"sprite": "wall"}}}}})");
    // No file is called hut_white: the store takes the suffix as a request for the outline of hut
    // and makes it from that skeleton's sprites.
    const SpritePtr outline = assets.GetSkeleton("hut_white")->defaultSkin.at(0).sprite;
    EXPECT_EQ(outline->bounds().center(), assets.GetSprite("city", "wall")->bounds().center());
    EXPECT_EQ(outline->texture->bitmap().at(3, 7), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(outline->texture->bitmap().at(0, 0).a, 0);
}

TEST_F(AssetStoreTest, ADamagedSkeletonIsLoggedOnce) {
    // Each text is wrong in its own way: JSON cut off or of the wrong kind, a scale of zero, a
    // bone that is its own parent, text in place of a number, names that nothing declares, keys
    // that are too short or run backwards.
    const std::string damaged[] = {
        R"({"bones": [)",
        R"([1, 2])",
        R"({"pixelsPerUnit": 0})",
        R"({"bones": [{"name": "a", "parent": "a"}]})",
        R"({"bones": [{"name": "a", "x": "far"}]})",
        R"({"slots": [{"name": "a", "bone": "b"}]})",
        R"({"slots": [{"name": "a", "color": "red"}]})",
        R"({"skins": {"default": {"a": {}}}})",
        R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"move": [[0, 1]]}}}}})",
        R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [[1, 0], [0, 0]]}}}}})",
        R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [[0, 0, "wobbly"]]}}}}})",
    };
    int number = 0;
    for (const std::string& text : damaged) {
        const std::string name = "rig" + std::to_string(++number);
        AddAsset("skeletons/" + name + ".json", text);
        // Cleared for each text, so one error must cover both requests: the plain skeleton and the
        // outline derived from it, which is asked for only because the first gave nothing.
        log.Clear();
        EXPECT_FALSE(assets.GetSkeleton(name) || assets.GetSkeleton(name + "_white")) << text;
        EXPECT_THAT(errors(), ElementsAre(HasSubstr(name))) << text;
    }
}

TEST_F(AssetStoreTest, ADamagedPictureIsLoggedAndDrawsNothing) {
    AddAsset("atlases/city-0.png", page.substr(0, page.size() / 2));
    AddNode().Add<Camera>();
    AddNode().Add<WorldSprite>(assets.GetSprite("city", "wall"));
    // A grey sprite of the same page makes a second use of the damaged picture, which must not log
    // a second error.
    AddNode().Add<WorldSprite>(assets.GetSprite("city", "wall")).grey = true;

    // The view is 200 by 100 with its centre at (100, 50). This pixel lies 2 right of and 2 above
    // it, where the wall, reaching from -0.5 to 1.5 across and 0 to 1 up, would show.
    EXPECT_EQ(engine.Screenshot().at(102, 48), (Pixel{0, 0, 0, 255}));
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("city-0.png")));
}

TEST_F(AssetStoreTest, PagesDecodedAheadAreDrawnAndADamagedOneIsLogged) {
    // Set before any atlas is asked for, because the first page is begun when its atlas is read.
    assets.SetDecodingAhead(engine.textureKeeper());
    AddAsset("atlases/sea-0.png", page.substr(0, page.size() / 2));
    AddAsset("atlases/sea.json", R"({"pages": ["sea-0.png"], "sprites": {"wave": {"rect": [0, 0, 8, 8]}}})");
    AddNode().Add<Camera>();
    AddNode().Add<WorldSprite>(assets.GetSprite("city", "wall"));
    AddNode().Add<WorldSprite>(assets.GetSprite("sea", "wave"));

    EXPECT_EQ(engine.Screenshot().at(102, 48), (Pixel{200, 100, 0, 255}));
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("sea-0.png")));
}

// Only the first page of an atlas is begun as soon as the atlas is read; the others hold what is seldom shown, and
// take memory only once they are drawn.
TEST_F(AssetStoreTest, OnlyTheFirstPageIsMadeAheadAndTheOthersWhenFirstDrawn) {
    AddAsset("atlases/two-0.png", Bitmap(8, 8, {10, 20, 30, 255}).EncodePng());
    AddAsset("atlases/two-1.png", Bitmap(4, 4, {40, 50, 60, 255}).EncodePng());
    AddAsset("atlases/two.json", R"({"pages": ["two-0.png", "two-1.png"], "pixelsPerUnit": 4,
                                     "sprites": {"often": {"rect": [0, 0, 8, 8]},
                                                 "seldom": {"page": 1, "rect": [0, 0, 4, 4]}}})");
    assets.SetDecodingAhead(engine.textureKeeper());
    const SpritePtr seldom = assets.GetSprite("two", "seldom");
    assets.SetDecodingAhead({});
    // Page 0 counts 8 * 8 * 4 = 256 bytes although only a sprite of page 1 was asked for.
    EXPECT_EQ(engine.textureMemory(), 8 * 8 * 4);

    AddNode().Add<Camera>();
    AddNode().Add<WorldSprite>(seldom);
    EXPECT_EQ(engine.Screenshot().at(100, 50), (Pixel{40, 50, 60, 255}));
    // Drawing adds the 64 bytes of page 1, 320 in all, and page 0 stays although nothing shows it.
    EXPECT_EQ(engine.textureMemory(), 8 * 8 * 4 + 4 * 4 * 4);
}

// The page of a picture that the window's first frame shows is begun before that frame asks for it.
TEST_F(AssetStoreTest, ALaterPageCanBeBegunBeforeItIsDrawn) {
    AddAsset("atlases/two-0.png", Bitmap(8, 8, {10, 20, 30, 255}).EncodePng());
    AddAsset("atlases/two-1.png", Bitmap(4, 4, {40, 50, 60, 255}).EncodePng());
    AddAsset("atlases/two.json", R"({"pages": ["two-0.png", "two-1.png"],
                                     "sprites": {"seldom": {"page": 1, "rect": [0, 0, 4, 4]}}})");
    const SpritePtr seldom = assets.GetSprite("two", "seldom");
    assets.DecodeNow(seldom->texture);
    EXPECT_EQ(engine.textureMemory(), 0u) << "without a window nothing is decoded ahead";

    assets.SetDecodingAhead(engine.textureKeeper());
    assets.DecodeNow(seldom->texture);
    assets.SetDecodingAhead({});
    // Only the 64 bytes of page 1: the atlas was read before a keeper was set, so page 0 has not
    // been begun.
    EXPECT_EQ(engine.textureMemory(), 4 * 4 * 4);
    seldom->texture->AwaitReady();
    EXPECT_EQ(seldom->texture->Cropped(0, 0, 1, 1).at(0, 0), (Pixel{40, 50, 60, 255}));
}

// A tall page stored in bands comes together as one picture, decoded ahead or when first drawn; a band that is
// damaged, missing or of the wrong width spoils the page as a damaged file does.
TEST_F(AssetStoreTest, ABandedPageIsOnePictureAndABadBandSpoilsIt) {
    const auto band = [](int width, int height, std::uint8_t red) {
        Bitmap bitmap(width, height, {red, 50, 0, 255});
        bitmap.at(width - 1, height - 1) = {red, 60, 0, 255};
        return bitmap.EncodePng();
    };
    const std::string good[] = {band(6, 4, 10), band(6, 4, 20), band(6, 3, 30)};
    // One fault for each band: cut short, 5 wide instead of 6, and empty, for which the loop below
    // writes no file.
    const std::string bad[] = {good[0].substr(0, good[0].size() / 2), band(5, 4, 20), ""};
    const std::string description =
        R"({"pages": [{"size": [6, 11], "bands": ["NAME.0.png", "NAME.1.png", "NAME.2.png"]}],
                                        "sprites": {"column": {"rect": [0, 0, 6, 11]}}})";
    for (const bool ahead : {false, true}) {
        assets.SetDecodingAhead(ahead ? engine.textureKeeper() : std::weak_ptr<TextureKeeper>());
        const std::string name = ahead ? "ahead" : "drawn";
        for (int number = 0; number < 3; ++number)
            AddAsset(Format("atlases/{0}.{1}.png", name, number), good[number]);
        AddAsset("atlases/" + name + ".json", Replace(description, "NAME", name));
        const Bitmap& page = assets.GetSprite(name, "column")->texture->bitmap();
        // The heights 4 + 4 + 3 make 11 rows. Row 3 ends the first band, row 6 is row 2 of the
        // second and row 10 ends the third. ASSERT keeps at() from being called on a page that
        // came out empty.
        ASSERT_EQ(page.height(), 11) << name;
        EXPECT_EQ(page.at(0, 0), (Pixel{10, 50, 0, 255})) << name;
        EXPECT_EQ(page.at(5, 3), (Pixel{10, 60, 0, 255})) << name;
        EXPECT_EQ(page.at(2, 6), (Pixel{20, 50, 0, 255})) << name;
        EXPECT_EQ(page.at(5, 10), (Pixel{30, 60, 0, 255})) << name;
    }
    assets.SetDecodingAhead({});
    for (int spoilt = 0; spoilt < 3; ++spoilt) {
        const std::string name = Format("spoilt{0}", spoilt);
        for (int number = 0; number < 3; ++number)
            if (number != spoilt || !bad[spoilt].empty())
                AddAsset(Format("atlases/{0}.{1}.png", name, number), number == spoilt ? bad[spoilt] : good[number]);
        AddAsset("atlases/" + name + ".json", Replace(description, "NAME", name));
        log.Clear();
        EXPECT_EQ(assets.GetSprite(name, "column")->texture->bitmap().width(), 0) << name;
        // Whichever band is bad, the page is logged under the name of its first one.
        EXPECT_THAT(errors(), ElementsAre(HasSubstr(name + ".0.png"))) << name;
    }
}

// A page of three bands, each a few rows high, half of its pixels transparent: colours spread into them across the
// joins of the bands too.
struct BandedPageTest : AssetStoreTest {
    BandedPageTest() {
        // The fixed seed and the braces below, which evaluate any() from left to right, give the
        // same page in every run.
        std::minstd_rand dice(5);
        const auto any = [&] { return static_cast<std::uint8_t>(dice()); };
        for (Pixel& pixel : page.pixels())
            pixel = dice() % 2 ? Pixel{any(), any(), any(), 0} : Pixel{any(), any(), any(), any()};
        for (std::size_t band = 0; band + 1 < std::size(tops); ++band)
            AddAsset(Format("atlases/page.{0}.png", band),
                     page.Cropped(0, tops[band], width, tops[band + 1] - tops[band]).EncodePng());
    }

    // As it is read from the files.
    TexturePtr Read() const {
        return ParseAtlas(R"({"pages": [{"size": [9, 14], "bands": ["page.0.png", "page.1.png", "page.2.png"]}],
                              "sprites": {"all": {"rect": [0, 0, 9, 14]}}})",
                          device.dataFolder() + "/atlases")
            .at("all")
            ->texture;
    }

    static constexpr int width = 9;
    // Four edges for three bands: rows 0 to 4, 5 to 9 and 10 to 13.
    static constexpr int tops[] = {0, 5, 10, 14};
    // Hides the page of AssetStoreTest, which is an encoded PNG; in this fixture the name means
    // the pixels.
    Bitmap page{width, 14};
};

// Made a band at a time, in any order, and each part copied as it comes, a page is the page decoded whole.
TEST_F(BandedPageTest, MadeABandAtATimeInAnyOrderItIsThePageDecodedWhole) {
    const Bitmap whole = Read()->bitmap();
    ASSERT_EQ(whole.height(), 14);
    // Only alpha is compared with the source, since decoding changes the colours of transparent
    // pixels.
    EXPECT_EQ(whole.at(3, 7).a, page.at(3, 7).a);
    for (const auto& order : {std::array{0, 1, 2}, {2, 0, 1}, {1, 2, 0}}) {
        const auto bands = Read()->MakeInBands();
        ASSERT_NE(bands, nullptr);
        ASSERT_EQ(bands->count(), 3u);
        Bitmap copied(width, 14, {1, 2, 3, 4});
        int ends = 0;
        for (const int band : order) {
            bands->Make(static_cast<std::size_t>(band));
            // One Make can yield several pieces or hold rows back until a neighbouring band is
            // there, so Take is repeated until it gives nothing.
            for (std::optional<TextureRows> rows; (rows = bands->Take());) {
                ASSERT_EQ(rows->pixels.width(), width);
                std::ranges::copy(rows->pixels.pixels(), &copied.at(0, rows->top));
                ends += rows->endsBand;
            }
        }
        EXPECT_EQ(ends, 3);
        EXPECT_TRUE(std::ranges::equal(copied.pixels(), whole.pixels())) << order[0] << order[1] << order[2];
    }
}

// In blocks, bands made in any order, some at once, give the blocks of the page decoded whole: a block whose rows
// come from two bands, or from a join made later, is given again once all its rows are there.
TEST_F(BandedPageTest, InBlocksItIsThePageDecodedWholeInBlocks) {
    const Bitmap whole = Read()->bitmap();
    const std::vector<std::uint8_t> expected = blocks::Compress(whole.pixels(), width, 14);
    for (const auto& order : {std::array{0, 1, 2}, {2, 0, 1}, {1, 2, 0}}) {
        for (const bool together : {false, true}) {
            const auto bands = blocks::InBlocks(Read()->MakeInBands(), width, 14);
            std::vector<std::uint8_t> copied(expected.size(), 7);
            int ends = 0;
            // A failed ASSERT in here leaves the lambda alone; the count and the comparison after
            // it then still run.
            const auto take = [&] {
                for (std::optional<TextureRows> rows; (rows = bands->Take());) {
                    ASSERT_EQ(rows->top % blocks::side, 0);
                    ASSERT_EQ(rows->blocks.size(), blocks::Size(width, rows->blockRows));
                    // The blocks of all rows above top take Size(width, top) bytes, so that is the
                    // offset. A block given again lands on the same bytes and replaces its earlier
                    // state.
                    std::ranges::copy(rows->blocks,
                                      copied.begin() + static_cast<std::ptrdiff_t>(blocks::Size(width, rows->top)));
                    ends += rows->endsBand;
                }
            };
            if (together) {
                std::vector<std::thread> makers;
                for (const int band : order)
                    makers.emplace_back([&bands, band] { bands->Make(static_cast<std::size_t>(band)); });
                for (std::thread& maker : makers)
                    maker.join();
                take();
            } else {
                for (const int band : order) {
                    bands->Make(static_cast<std::size_t>(band));
                    take();
                }
            }
            EXPECT_EQ(ends, 3);
            EXPECT_EQ(copied, expected) << order[0] << order[1] << order[2] << (together ? " together" : "");
        }
    }
}

// The software renderer makes the page straight into its texture, a card's renderer copies it a band at a time:
// either way the copy that is drawn holds the page decoded whole, as it reads back from there.
TEST_F(BandedPageTest, EachRendererHoldsThePageDecodedWhole) {
    const Bitmap whole = Read()->bitmap();
    // Prepares a texture with the given keeper and reads it back. The keeper is held weakly, so
    // its renderer must still be alive at this point, or lock gives null.
    const auto heldBy = [&](const std::weak_ptr<TextureKeeper>& keeper) {
        const TexturePtr texture = Read();
        keeper.lock()->Prepare(texture, false);
        return texture->Cropped(0, 0, width, 14);
    };
    EXPECT_TRUE(std::ranges::equal(heldBy(engine.textureKeeper()).pixels(), whole.pixels())) << "software";

    std::unique_ptr<Window> card;
    {
        const DriverCall opening;
        card = std::make_unique<Window>(Window::Options{.size = {64, 64}, .offscreen = true});
    }
    if (card->renderer().isSoftware())
        GTEST_SKIP() << "no graphics driver is at hand";
    EXPECT_TRUE(std::ranges::equal(heldBy(card->renderer().keeper()).pixels(), whole.pixels())) << "card";
}

// A card's driver that draws from compressed blocks keeps a large page so, in a quarter of the memory, and draws it
// near the page decoded whole: a half that is transparent, and one of gradients above a ramp of alpha.
TEST_F(AssetStoreTest, ACardKeepsALargePageInBlocksThatDrawNearThePage) {
    constexpr int width = 512;
    constexpr int tops[] = {0, 200, 400, 518};
    Bitmap page(width, tops[3]);
    // In the right half red runs from 128 to 255 and green from 0 to 172. Alpha is 255 down to row
    // 399, then climbs by 2 from 0 to 234 on row 517, so no row of the ramp counts as opaque
    // below.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < width; ++x)
            page.at(x, y) = x < width / 2 ? Pixel{}
                                          : Pixel{static_cast<std::uint8_t>(x / 2), static_cast<std::uint8_t>(y / 3),
                                                  160, static_cast<std::uint8_t>(y < 400 ? 255 : 2 * (y - 400))};
    for (std::size_t band = 0; band + 1 < std::size(tops); ++band)
        AddAsset(Format("atlases/large.{0}.png", band),
                 page.Cropped(0, tops[band], width, tops[band + 1] - tops[band]).EncodePng());
    std::unique_ptr<Window> card;
    {
        const DriverCall opening;
        card = std::make_unique<Window>(Window::Options{.size = {64, 64}, .offscreen = true});
    }
    if (card->renderer().isSoftware())
        GTEST_SKIP() << "no graphics driver is at hand";
    const TexturePtr texture =
        ParseAtlas(R"({"pages": [{"size": [512, 518], "bands": ["large.0.png", "large.1.png", "large.2.png"]}],
                      "sprites": {"all": {"rect": [0, 0, 512, 518]}}})",
                   device.dataFolder() + "/atlases")
            .at("all")
            ->texture;
    card->renderer().keeper().lock()->Prepare(texture, false);
    const Bitmap drawn = texture->Cropped(0, 0, width, page.height());
    // An exact match shows that the page is held in blocks; without that the closeness below would
    // prove nothing.
    ASSERT_EQ(card->renderer().textureMemory(), blocks::Size(width, page.height()));
    int colour = 0;
    int alpha = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < width; ++x) {
            const Pixel& p = page.at(x, y);
            const Pixel& q = drawn.at(x, y);
            alpha = std::max(alpha, std::abs(p.a - q.a));
            // Colour is compared only where the page is opaque. The worst single channel counts,
            // not an average, so one bad block is enough to fail.
            if (p.a == 255)
                colour = std::max({colour, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    EXPECT_LE(colour, 8);
    EXPECT_LE(alpha, 10);
}

// A damaged band comes out transparent, and the page is logged as damaged once.
TEST_F(BandedPageTest, ADamagedBandIsTransparent) {
    const std::string band = page.Cropped(0, 5, width, 5).EncodePng();
    AddAsset("atlases/page.1.png", band.substr(0, band.size() / 2));
    const auto bands = Read()->MakeInBands();
    ASSERT_NE(bands, nullptr);
    std::vector<TextureRows> made;
    for (std::size_t band = 0; band < bands->count(); ++band) {
        bands->Make(band);
        for (std::optional<TextureRows> rows; (rows = bands->Take());)
            made.push_back(std::move(*rows));
    }
    // Looks for the piece that starts exactly at top and returns a copy of its pixels; the checks
    // below rely on pieces starting at rows 0 and 5.
    const auto rowsAt = [&](int top) { return std::ranges::find(made, top, &TextureRows::top)->pixels; };
    EXPECT_TRUE(std::ranges::all_of(rowsAt(5).pixels(), [](const Pixel& pixel) { return pixel == Pixel{}; }));
    EXPECT_EQ(rowsAt(0).at(2, 1).a, page.at(2, 1).a);
    // The error names the first band although the second is damaged: that file stands for the
    // page.
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("page.0.png")));
}

TEST_F(AssetStoreTest, SoundsReplaceOrOverlayAndADamagedOneIsLogged) {
    AddAsset("sounds/theme.wav", SilentWav());
    AddAsset("sounds/broken.wav", "RIFF and no more");
    SoundSource& source = AddNode().Add<SoundSource>();
    source.clip = assets.GetSound("theme");
    source.Play();
    // Playing with no open mixer is a quiet no-op: the single error expected at the end is the
    // broken file's.
    EXPECT_FALSE(source.isPlaying()) << "without a device";

    Mixer::instance().Open();
    for (int again = 0; again < 100; ++again)
        source.Play();
    source.PlayOver(*source.clip);
    source.PlayOver(*assets.GetSound("broken"));
    EXPECT_TRUE(source.isPlaying());
    source.node().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("broken.wav")));
}

TEST_F(AssetStoreTest, APreparedSoundPlaysAsOneDecodedWhenPlayed) {
    AddAsset("sounds/theme.wav", SilentWav());
    AddAsset("sounds/broken.wav", "RIFF and no more");
    Mixer::instance().Open();
    SoundSource& source = AddNode().Add<SoundSource>();
    source.clip = assets.GetSound("theme");
    source.loop = true;
    Mixer::instance().Prepare(*source.clip);
    Mixer::instance().Prepare(*assets.GetSound("broken"));
    // Asked for twice here and played twice below, the broken file may log only one error, so its
    // failure has to be remembered.
    Mixer::instance().Prepare(*assets.GetSound("broken"));

    source.Play();
    EXPECT_TRUE(source.isPlaying());
    source.PlayOver(*assets.GetSound("broken"));
    source.PlayOver(*assets.GetSound("broken"));
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("broken.wav")));

    // Closing waits for a decoding still under way.
    Mixer::instance().Close();
    // Prepares and closes with nothing in between, which makes it likely that the decoding is
    // still running when Close is called.
    Mixer::instance().Open();
    Mixer::instance().Prepare(*source.clip);
    Mixer::instance().Close();
}

TEST_F(AssetStoreTest, MusicPlaysOnePieceAtATime) {
    AddAsset("sounds/theme.wav", SilentWav());
    AddAsset("sounds/broken.wav", "RIFF and no more");
    Mixer::instance().Open();
    SoundSource& loading = AddNode().Add<SoundSource>(SoundChannel::music);
    SoundSource& city = AddNode().Add<SoundSource>(SoundChannel::music);
    loading.clip = city.clip = assets.GetSound("theme");
    loading.loop = city.loop = true;

    loading.Play();
    EXPECT_TRUE(loading.isPlaying());
    city.Play();
    EXPECT_TRUE(city.isPlaying());
    EXPECT_FALSE(loading.isPlaying());
    loading.node().SetActive(false);
    EXPECT_TRUE(city.isPlaying()) << "stopping a piece that has ended leaves the next one alone";

    // A piece that cannot be decoded still ends the one before it, so the source falls silent and
    // does not go on with the old clip.
    city.clip = assets.GetSound("broken");
    city.Play();
    EXPECT_FALSE(city.isPlaying());
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("broken.wav")));
}

} // namespace
} // namespace marnavo
