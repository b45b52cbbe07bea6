#include "base/Loom.h"
#include "base/Strings.h"
#include "engine/EngineFixture.h"
#include "engine/Window.h"
#include "engine/render/Collider.h"
#include "engine/render/DriverCall.h"
#include "engine/render/Particles.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldSprite.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/UiRect.h"

#include <SDL.h>
#include <functional>
#include <thread>

namespace marnavo {
namespace {

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};

// Drawn by the software rasteriser, where nobody sees it.
std::unique_ptr<Window> OffscreenWindow(Vec2 size) {
    const DriverCall opening;
    return std::make_unique<Window>(
        Window::Options{.size = size, .offscreen = true, .renderer = Renderer::Kind::software});
}

// Drawn by OpenGL, where nobody sees it; null where no OpenGL context can be made.
std::unique_ptr<Window> CardWindow(Vec2 size) {
    const DriverCall opening;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    auto window = std::make_unique<Window>(Window::Options{.size = size, .offscreen = true});
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    return SDL_GL_GetCurrentContext() ? std::move(window) : nullptr;
}

// One world unit wide and high.
SpritePtr Square(Pixel color) {
    return Sprite::FromBitmap(Bitmap(8, 8, color), {0.5f, 0.5f}, 8);
}

// The screen is 200 x 100 pixels, a world unit 50 of them, and the origin in its middle.
struct RenderTest : EngineFixture {
    RenderTest() {
        camera.halfHeight = 1;
        camera.node().SetLocalAngles(Camera::isometricAngles);
        camera.node().SetPosition(camera.node().rotation() * Vec3{0, 0, -20});
    }

    WorldSprite& AddSprite(SpritePtr sprite, Vec3 position = {}) {
        Node& node = AddNode();
        node.SetPosition(position);
        return node.Add<WorldSprite>(std::move(sprite));
    }

    Pixel Middle() { return engine.Screenshot().at(100, 50); }

    Camera& camera = AddNode("camera").Add<Camera>();
};

TEST_F(RenderTest, CameraShowsXRunningDownRightAndZUpRight) {
    EXPECT_THAT(camera.WorldToScreen({1, 0, 0}), IsNear({135.355f, 25, 19.5f}));
    EXPECT_THAT(camera.WorldToScreen({0, 0, 1}), IsNear({135.355f, 75, 20.5f}));
    EXPECT_THAT(camera.WorldToViewport({}), IsNear({0.5f, 0.5f, 20}));
    EXPECT_THAT(camera.ScreenToWorld({135.355f, 25}, 19.5f), IsNear({1, 0, 0}));
    EXPECT_THAT(camera.ScreenToGround({135.355f, 75}), IsNear({0, 0, 1}));
}

TEST_F(RenderTest, RayCastFindsTheNearestRunningCollider) {
    Collider& ground = AddNode().Add<Collider>(Vec3{10, 0, 10});
    Collider& house = AddNode().Add<Collider>(Vec3{1, 1, 1}, Vec3{0, 0.5f, 0});
    house.node().SetLocalScale({1, 0.5f, 1});
    const Ray ray = camera.ScreenToRay(camera.WorldToScreen({0, 0.5f, 0}).xy());

    EXPECT_EQ(Raycast(ray).value().collider, &house);
    EXPECT_THAT(Raycast(ray).value().point, IsNear({0, 0.5f, 0}));
    house.SetEnabled(false);
    EXPECT_EQ(Raycast(ray).value().collider, &ground);
    EXPECT_FALSE(Raycast(ray, 10));
    EXPECT_FALSE(Raycast(camera.ScreenToRay({1000, 50})));
}

TEST_F(RenderTest, SortsByLayerThenOrderThenDistance) {
    SortingLayers::Define({"Ground", "Default", "Top"});
    WorldSprite& near = AddSprite(Square(red), {0.1f, 0, -0.1f});
    WorldSprite& far = AddSprite(Square(green));
    EXPECT_EQ(Middle(), red);
    far.SetSortingOrder(1);
    EXPECT_EQ(Middle(), green);
    far.SetSortingLayer("Ground");
    near.SetSortingOrder(-100);
    EXPECT_EQ(Middle(), red);
}

TEST_F(RenderTest, DrawsSpritesUprightTintedMirroredAndGrey) {
    Bitmap picture(2, 2, red);
    picture.at(0, 0) = blue;
    WorldSprite& sprite = AddSprite(Sprite::FromBitmap(picture, {0.5f, 0.5f}, 2));
    const auto topLeft = [&] { return engine.Screenshot().at(78, 28); };

    EXPECT_EQ(topLeft(), blue);
    sprite.mirrored = true;
    EXPECT_EQ(topLeft(), red);
    sprite.grey = true;
    EXPECT_EQ(topLeft(), (Pixel{76, 76, 76, 255}));
    sprite.color = {0, 1, 0, 1};
    EXPECT_EQ(topLeft(), (Pixel{0, 76, 0, 255}));
}

TEST_F(RenderTest, CullsWhatIsOffScreenAndBatchesByTexture) {
    const SpritePtr sprite = Square(red);
    WorldSprite& seen = AddSprite(sprite);
    WorldSprite& atTheEdge = AddSprite(sprite, {1.7f, 0, 1.7f});
    WorldSprite& outside = AddSprite(sprite, {1.8f, 0, 1.8f});
    Run(0.05s);

    EXPECT_TRUE(seen.isVisible() && atTheEdge.isVisible());
    EXPECT_FALSE(outside.isVisible());
    EXPECT_EQ(engine.BuildDrawList().quadCount(), 2);
    EXPECT_EQ(engine.BuildDrawList().batches().size(), 1);
}

// Culling looks only near the view, and must still find what moved there since, however it got there, and a
// picture that reaches into the view from far away.
TEST_F(RenderTest, CullingFindsWhatMovedIntoViewAndAFarPictureThatReachesIt) {
    const SpritePtr sprite = Square(red);
    WorldSprite& walker = AddSprite(sprite, {30, 0, 30});
    Node& cart = AddNode("cart");
    cart.SetPosition({-30, 0, 0});
    Node& load = cart.AddChild("load");
    WorldSprite& carried = load.Add<WorldSprite>(sprite);
    WorldSprite& doomed = AddSprite(sprite, {0.2f, 0, 0.2f});
    // Sixty units wide, with its middle far off to the side.
    WorldSprite& ground = AddSprite(Sprite::FromBitmap(Bitmap(8, 8, green), {0.5f, 0.5f}, 8.0f / 60), {20, 0, -20});
    ground.SetSortingOrder(-1);
    Run(0.05s);
    EXPECT_FALSE(walker.isVisible() || carried.isVisible());
    EXPECT_TRUE(doomed.isVisible() && ground.isVisible());

    walker.node().SetPosition({0.5f, 0, 0.5f});
    cart.SetPosition({-0.5f, 0, 0.5f});
    doomed.node().Destroy();
    Run(0.05s);
    EXPECT_TRUE(walker.isVisible() && carried.isVisible());
    EXPECT_EQ(engine.BuildDrawList().quadCount(), 3);

    walker.node().SetPosition({-40, 0, 40});
    Run(0.05s);
    EXPECT_FALSE(walker.isVisible());
    EXPECT_EQ(engine.BuildDrawList().quadCount(), 2);
}

TEST_F(RenderTest, APictureLoadedInTheBackgroundIsAwaitedWhenFirstDrawn) {
    std::atomic<bool> loadedOnMain = true;
    auto sprite = std::make_shared<Sprite>(*Square(red));
    sprite->texture = std::make_shared<Texture>([&] {
        loadedOnMain = Loom::CheckIfMainThread();
        std::this_thread::sleep_for(50ms);
        return Bitmap(8, 8, green);
    });
    sprite->texture->LoadInBackground();
    AddSprite(sprite);
    EXPECT_EQ(Middle(), green);
    EXPECT_FALSE(loadedOnMain);

    const auto broken = std::make_shared<Texture>([]() -> Bitmap { throw std::runtime_error("unreadable"); });
    broken->LoadInBackground();
    EXPECT_EQ(broken->bitmap().width(), 0);
    for (const auto deadline = std::chrono::steady_clock::now() + 10s;
         log.messages(Ulvlogger::LogLevel::Warn).empty() && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::yield();
    EXPECT_THAT(log.messages(Ulvlogger::LogLevel::Warn), testing::ElementsAre(testing::HasSubstr("unreadable")));
}

TEST_F(RenderTest, AnOpaqueCanvasHidesTheWorldAndTheCanvasesBehindIt) {
    const auto addCanvas = [&](int order, Pixel color, Vec2 size, Vec2 offset = {}) -> Canvas& {
        Node& node = AddNode("canvas");
        auto& canvas = node.Add<Canvas>(order);
        Node& picture = node.AddChild("picture");
        picture.Add<Image>(Sprite::FromBitmap(Bitmap(2, 2, color)));
        RectOf(picture).SetSize(size);
        RectOf(picture).SetAnchorOffset(offset);
        return canvas;
    };
    AddSprite(Square(red));
    addCanvas(1, blue, {40, 40});
    Canvas& cover = addCanvas(2, green, {4000, 4000});
    cover.opaque = true;
    addCanvas(3, red, {40, 40}, {800, 0});
    engine.RunFrame();

    EXPECT_EQ(engine.BuildDrawList().batches().size(), 2u) << "the cover and the canvas in front of it";
    EXPECT_EQ(Middle(), green);
    cover.opaque = false;
    EXPECT_EQ(engine.BuildDrawList().batches().size(), 4u);
    cover.node().SetActive(false);
    EXPECT_EQ(Middle(), blue);
}

TEST_F(RenderTest, RendersACameraIntoAPictureThatSurvivesPng) {
    AddSprite(Square(green));
    const Bitmap picture = Bitmap::Decode(engine.RenderToBitmap(camera, {40, 40}).EncodePng()).value();
    EXPECT_EQ(picture.at(12, 20), green);
    EXPECT_EQ(picture.at(8, 20), black);
}

TEST(Bitmap, DecodesAPictureWithoutAlphaAsOpaque) {
    // Two pixels, red and blue, in three channels.
    const std::string_view png(
        "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
        "\x08\x02\x00\x00\x00\x7B\x40\xE8\xDD\x00\x00\x00\x0D\x49\x44\x41\x54\x78\xDA\x63\xF8\xCF\x00\x04"
        "\xFF\x01\x07\x00\x01\xFF\x3D\x7D\x8C\x49\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82",
        70);
    const Bitmap picture = Bitmap::Decode(png).value();
    EXPECT_EQ(picture.width(), 2);
    EXPECT_EQ(picture.at(0, 0), red);
    EXPECT_EQ(picture.at(1, 0), blue);
}

// Colour under a translucent or clear pixel stays as it is, and a picture cut short or spoilt in its data is refused.
TEST(Bitmap, DecodesStraightAlphaAndRefusesADamagedPicture) {
    Bitmap original(64, 48, {200, 100, 50, 0});
    original.at(3, 2) = {10, 20, 30, 128};
    original.at(63, 47) = {255, 255, 255, 255};
    const std::string png = original.EncodePng();
    const Bitmap decoded = Bitmap::Decode(png).value();
    EXPECT_EQ(decoded.pixels().size(), original.pixels().size());
    EXPECT_TRUE(std::ranges::equal(decoded.pixels(), original.pixels()));

    std::string spoilt = png;
    spoilt[png.size() / 2] ^= 0x5A;
    for (const std::string& damaged : {png.substr(0, png.size() / 2), spoilt})
        EXPECT_FALSE(Bitmap::Decode(damaged)) << damaged.size();
}

TEST(Bitmap, TellsTheSizeFromTheHeaderAlone) {
    using Size = std::optional<std::pair<int, int>>;
    const std::string png = Bitmap(3, 2).EncodePng();
    // Start of image, a JFIF segment, fill bytes, then a progressive frame of 12000 x 9000.
    const std::string jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"
                           "\xFF\xFF\xC2\x00\x11\x08\x23\x28\x2E\xE0\x03",
                           31);
    const std::pair<std::string, Size> cases[] = {
        {png, std::pair{3, 2}},
        {png.substr(0, 24), std::pair{3, 2}},
        {png.substr(0, 23), std::nullopt},
        {jpeg, std::pair{12000, 9000}},
        {jpeg.substr(0, 29), std::nullopt},
        // The image data begins before any frame header.
        {std::string("\xFF\xD8\xFF\xDA\x00\x02", 6), std::nullopt},
        {"GIF89a", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [bytes, size] : cases)
        EXPECT_EQ(Bitmap::SizeInHeader(bytes), size) << ToHex(bytes.substr(0, 8));
    EXPECT_FALSE(Bitmap::Decode(png, 2));
    EXPECT_TRUE(Bitmap::Decode(png, 3));
}

TEST_F(RenderTest, ParticlesFlyBetweenTheirDelayAndTheEndOfTheirLife) {
    AddNode().Add<ParticleRenderer>(ParticleStyle{.sprite = Square(red), .count = 5, .startDelay = 0.5s});
    std::vector<std::size_t> shown;
    for (int look = 0; look < 4; ++look) {
        Run(0.4s);
        shown.push_back(engine.BuildDrawList().quadCount());
    }
    EXPECT_THAT(shown, testing::ElementsAre(0, 5, testing::_, 0));
}

// The card's copy is the one drawn from: the texture makes its pixels again only when the card has lost them, and a
// part of them is read back from the card rather than made again.
TEST(Renderer, LetsGoOfPixelsThatCanBeMadeAgainUntilTheCardLosesItsCopy) {
    const auto window = OffscreenWindow({640, 360});
    Renderer& renderer = window->renderer();
    int loads = 0;
    Pixel inTheFile = red;
    const auto page = std::make_shared<Texture>([&] {
        ++loads;
        Bitmap bitmap(4, 4, inTheFile);
        bitmap.at(3, 3) = {0, 0, 255, 0};
        return bitmap;
    });
    auto onThePage = std::make_shared<Sprite>();
    onThePage->texture = page;
    onThePage->texels = {0, 0, 4, 4};
    const SpritePtr made = Square(blue);
    const auto shown = [&](const Sprite& first) {
        DrawList list({12, 4});
        list.AddRect(first.texture.get(), {0, 0, 4, 4}, first.texels, {}, white);
        list.AddRect(made->texture.get(), {4, 0, 4, 4}, made->texels, {}, white);
        const Bitmap picture = renderer.Capture(list, {0, 0, 0, 1});
        return std::pair{picture.at(1, 1), picture.at(5, 1)};
    };

    EXPECT_EQ(shown(*onThePage), std::pair(red, blue));
    inTheFile = green;
    EXPECT_EQ(shown(*onThePage), std::pair(red, blue));
    EXPECT_EQ(shown(*onThePage->grey()), std::pair(Pixel{76, 76, 76, 255}, blue));
    const Bitmap corner = page->Cropped(2, 2, 3, 3);
    EXPECT_EQ(corner.at(0, 0), red);
    EXPECT_EQ(corner.at(1, 1), (Pixel{0, 0, 255, 0})) << "a transparent pixel keeps its colour";
    EXPECT_EQ(corner.at(2, 2), Pixel{});
    EXPECT_EQ(loads, 1);

    renderer.ForgetTextures();
    EXPECT_EQ(shown(*onThePage), std::pair(green, blue));
    EXPECT_EQ(page->Cropped(0, 0, 1, 1).at(0, 0), green);
    EXPECT_EQ(loads, 2);
}

// A picture that arrives in a file's bytes, such as a downloaded one, is made from them whenever the card lacks its
// copy, so that its pixels are not held beside that copy.
TEST(Renderer, DrawsAPictureFromTheBytesOfItsFileAgainAfterTheCardLostIt) {
    const auto window = OffscreenWindow({640, 360});
    Renderer& renderer = window->renderer();
    const std::string file = Bitmap(4, 2, blue).EncodePng();
    const SpritePtr picture = Sprite::FromPicture(file, 16);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), (Vec2{4, 2}));
    const auto shown = [&] {
        DrawList list({4, 2});
        list.AddRect(picture->texture.get(), {0, 0, 4, 2}, picture->texels, {}, {255, 255, 255, 255});
        return renderer.Capture(list, {0, 0, 0, 1}).at(1, 1);
    };

    EXPECT_EQ(shown(), blue);
    renderer.ForgetTextures();
    EXPECT_EQ(shown(), blue);
    EXPECT_EQ(Sprite::FromPicture(file, 3), nullptr) << "wider than allowed";
    EXPECT_EQ(Sprite::FromPicture(file.substr(0, file.size() / 2), 16), nullptr) << "cut short";
}

// A picture whose size is known ahead is made straight into the software renderer's texture, begun before it is
// first drawn; once unloaded it takes no memory until it is drawn again.
TEST(Renderer, MakesAPageOfKnownSizeInItsOwnTextureAndLetsItGoWhenUnloaded) {
    const auto window = OffscreenWindow({640, 360});
    Renderer& renderer = window->renderer();
    std::atomic<int> fills = 0;
    const auto page = std::make_shared<Texture>(4, 4, [&](BitmapView pixels) {
        ++fills;
        std::ranges::fill(pixels.pixels, red);
        return true;
    });
    const auto shown = [&] {
        DrawList list({4, 4});
        list.AddRect(page.get(), {0, 0, 4, 4}, {0, 0, 4, 4}, {}, {255, 255, 255, 255});
        return renderer.Capture(list, {0, 0, 0, 1}).at(1, 1);
    };

    renderer.keeper().lock()->Prepare(page, false);
    EXPECT_EQ(renderer.textureMemory(), 4 * 4 * 4) << "begun before it is drawn";
    EXPECT_EQ(shown(), red);
    EXPECT_EQ(page->Cropped(0, 0, 1, 1).at(0, 0), red) << "read back from the texture";
    EXPECT_EQ(fills, 1);

    page->Unload();
    EXPECT_EQ(renderer.textureMemory(), 0);
    EXPECT_EQ(shown(), red);
    EXPECT_EQ(fills, 2);
}

// Ground pieces at a large zoom: a big turned quad shows, at every pixel, the texel that lies under it, and nothing
// from elsewhere in its texture.
TEST(Renderer, ALargeTurnedQuadShowsItsOwnTexelsInSoftware) {
    const auto window = OffscreenWindow({320, 180});
    constexpr int side = 256;
    const auto page = std::make_shared<Texture>([] {
        Bitmap bitmap(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                bitmap.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255};
        return bitmap;
    });
    // A square 2,000 pixels wide, a little turned, around the picture, in the picture's rows, which run down.
    const float width = 2000;
    const float angle = 0.2f;
    const Vec2 origin{-700, -700};
    const Vec2 across{std::cos(angle), std::sin(angle)};
    const Vec2 down{-across.y, across.x};
    const Vec2 target{320, 180};
    const auto corner = [&](float s, float t) {
        const Vec2 seen = origin + across * (s * width) + down * (t * width);
        return Vertex{{seen.x, target.y - seen.y}, {s * side, t * side}, white};
    };
    DrawList list(target);
    list.AddQuad(page.get(), {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    const Bitmap picture = window->renderer().Capture(list, {0, 0, 1, 1});

    int astray = 0;
    for (int row = 0; row < picture.height(); row += 7) {
        for (int column = 0; column < picture.width(); column += 7) {
            const Vec2 offset = Vec2{column + 0.5f, row + 0.5f} - origin;
            const float s = (offset.x * across.x + offset.y * across.y) / width;
            const float t = (offset.x * down.x + offset.y * down.y) / width;
            const Pixel shown = picture.at(column, row);
            if (std::abs(shown.r - s * side) > 2.5f || std::abs(shown.g - t * side) > 2.5f || shown.b != 0)
                ++astray;
        }
    }
    EXPECT_EQ(astray, 0);
}

// A frame is drawn only where it differs from the last, and must show all the same what it would show drawn whole:
// a square moves over others and over the edge between two parts of a large picture, two swap their order, a
// texture's pixels change, and the background changes.
TEST(Renderer, DrawsOnlyWhatChangedAndShowsWhatAWholeFrameWould) {
    const auto window = OffscreenWindow({320, 180});
    Renderer& renderer = window->renderer();
    // Smaller than the window, the frames are kept in a picture of their own; as large, the software renderer's
    // window keeps them.
    for (const Vec2 target : {Vec2{320, 180}, renderer.outputSize()}) {
        const auto page = std::make_shared<Texture>(Bitmap(2, 2, green));
        // Under them all, a picture so large that the software rasteriser takes it in parts.
        const auto ground = std::make_shared<Texture>([] {
            Bitmap bitmap(4096, 2);
            for (int x = 0; x < bitmap.width(); ++x)
                bitmap.at(x, 0) =
                    bitmap.at(x, 1) = {static_cast<std::uint8_t>(x * 7), 90, static_cast<std::uint8_t>(x / 16), 255};
            return bitmap;
        }());
        const Color dark{0, 0, 0.2f, 1};
        const auto frame = [&](float movingX, bool swapped, Color background) {
            DrawList list(target);
            list.AddRect(ground.get(), {-150, -80, 400, 200}, {0, 0, 4096, 2}, {}, {255, 255, 255, 255});
            for (int column = 0; column < 6; ++column)
                list.AddRect(nullptr, {column * 50.0f, 20, 30, 30}, {}, {}, blue);
            const auto moving = [&] {
                list.AddRect(page.get(), {movingX, 30, 40, 40}, {0, 0, 2, 2}, {}, {255, 255, 255, 200});
            };
            const auto still = [&] { list.AddRect(nullptr, {150, 40, 40, 40}, {}, {}, red); };
            swapped ? (still(), moving()) : (moving(), still());
            list.AddRect(nullptr, {290, 150, 20, 20}, {}, {}, Pixel{255, 255, 0, 255});
            return std::pair{std::move(list), background};
        };

        // The last frame is shown whole, since a capture makes the next frame whole; then this one in parts, and then
        // it is drawn whole elsewhere.
        auto previous = frame(-100, false, dark);
        int drawn = 0;
        const auto present = [&](std::pair<DrawList, Color> shown, const std::function<void()>& between = {}) {
            renderer.Present(previous.first, previous.second);
            if (between)
                between();
            drawn += renderer.Present(shown.first, shown.second) ? 1 : 0;
            const Bitmap parts = renderer.Shown();
            const Bitmap whole = renderer.Capture(shown.first, shown.second);
            ASSERT_EQ(parts.width(), whole.width());
            int astray = 0;
            for (int y = 0; y < whole.height(); ++y)
                for (int x = 0; x < whole.width(); ++x)
                    astray += parts.at(x, y) == whole.at(x, y) ? 0 : 1;
            EXPECT_EQ(astray, 0);
            previous = std::move(shown);
        };
        for (const float x : {0.0f, 7.5f, 60.0f, 140.0f, 145.0f, 51.0f})
            present(frame(x, false, dark));
        present(frame(145, true, dark));
        present(frame(145, true, dark), [&] { page->Edit().at(0, 0) = red; });
        present(frame(145, true, {0.3f, 0.3f, 0.3f, 1}));
        EXPECT_EQ(drawn, 9);
        renderer.Present(previous.first, previous.second);
        EXPECT_FALSE(renderer.Present(previous.first, previous.second)) << "the same again";
    }
}

// On the card, textures that are first drawn in the middle of a frame, between two draws, show their own texels in
// the window's picture and in a capture, frame after frame.
TEST(Renderer, OnTheCardATextureMadeBetweenDrawsShowsItsTexels) {
    const auto window = CardWindow({120, 40});
    if (!window)
        GTEST_SKIP() << "No OpenGL context can be made here";
    Renderer& renderer = window->renderer();

    const auto first = std::make_shared<Texture>(Bitmap(2, 2, red));
    std::vector<std::shared_ptr<Texture>> made;
    const auto frame = [&] {
        made = {std::make_shared<Texture>(Bitmap(2, 2, green)), std::make_shared<Texture>(Bitmap(2, 2, blue))};
        DrawList list({120, 40});
        list.AddRect(first.get(), {0, 0, 20, 40}, {0, 0, 2, 2}, {}, white);
        list.AddRect(made[0].get(), {20, 0, 20, 40}, {0, 0, 2, 2}, {}, white);
        list.AddRect(nullptr, {40, 0, 20, 40}, {}, {}, black);
        list.AddRect(made[1].get(), {60, 0, 20, 40}, {0, 0, 2, 2}, {}, white);
        list.AddRect(first.get(), {80, 0, 20, 40}, {0, 0, 2, 2}, {}, white);
        return list;
    };
    const std::vector<Pixel> expected{red, green, black, blue, red, Pixel{0, 0, 0, 255}};
    const auto columns = [](const Bitmap& picture) {
        std::vector<Pixel> shown;
        for (int x = 10; x < 120; x += 20)
            shown.push_back(picture.at(x, 20));
        return shown;
    };
    for (int drawn = 0; drawn < 3; ++drawn) {
        ASSERT_TRUE(renderer.Present(frame(), {0, 0, 0, 1}));
        EXPECT_EQ(columns(renderer.Shown()), expected) << "frame " << drawn;
    }
    EXPECT_EQ(columns(renderer.Capture(frame(), {0, 0, 0, 1})), expected);
}

// On the card, a texture that is cut from a page in the middle of a frame reads the page back from the card between
// two draws, and then is made: it shows its own texels, and so does a texture made after it, in the window's picture
// and in a capture alike.
TEST(Renderer, OnTheCardATextureCutFromAPageBetweenDrawsShowsItsTexels) {
    const auto window = CardWindow({80, 20});
    if (!window)
        GTEST_SKIP() << "No OpenGL context can be made here";
    Renderer& renderer = window->renderer();

    // Made again from its file when needed, so that once on the card only the card holds its pixels.
    const auto page = std::make_shared<Texture>([] { return Bitmap(4, 4, red); });
    std::shared_ptr<Texture> cut;
    std::shared_ptr<Texture> made;
    const auto frame = [&](bool withTheCut) {
        DrawList list({80, 20});
        list.AddRect(page.get(), {0, 0, 20, 20}, {0, 0, 4, 4}, {}, white);
        if (withTheCut) {
            list.AddRect(cut.get(), {20, 0, 20, 20}, {0, 0, 2, 2}, {}, white);
            list.AddRect(made.get(), {40, 0, 20, 20}, {0, 0, 2, 2}, {}, white);
        }
        return list;
    };
    const auto columns = [](const Bitmap& picture) {
        std::vector<Pixel> shown;
        for (int x = 10; x < 80; x += 20)
            shown.push_back(picture.at(x, 10));
        return shown;
    };
    const std::vector<Pixel> expected{red, red, green, black};
    for (const bool captured : {false, true}) {
        renderer.ForgetTextures();
        ASSERT_TRUE(renderer.Present(frame(false), {0, 0, 0, 1}));
        cut = std::make_shared<Texture>([&page] { return page->Cropped(0, 0, 2, 2); });
        made = std::make_shared<Texture>(Bitmap(2, 2, green));
        const DrawList list = frame(true);
        if (captured) {
            EXPECT_EQ(columns(renderer.Capture(list, {0, 0, 0, 1})), expected) << "captured";
        } else {
            ASSERT_TRUE(renderer.Present(list, {0, 0, 0, 1}));
            EXPECT_EQ(columns(renderer.Shown()), expected) << "in the window";
        }
    }
}

TEST(DrawList, AQuadJoinsAnEarlierCallOnlyWhenNothingLiesBetween) {
    const SpritePtr glyph = Square(red);
    DrawList list({100, 100});
    for (const float x : {0.0f, 20.0f, 40.0f}) {
        list.AddRect(nullptr, {x, 0, 10, 10}, {}, {}, red);
        list.AddRect(glyph->texture.get(), {x + 2, 2, 6, 6}, {}, {}, red);
    }
    EXPECT_EQ(list.batches().size(), 2);
    list.AddRect(nullptr, {0, 0, 10, 10}, {}, {}, red);
    EXPECT_EQ(list.batches().size(), 3);
}

TEST(DrawList, ClipsNestAndDropWhatLiesOutside) {
    DrawList list({100, 100});
    list.PushClip({10, 10, 50, 50});
    list.PushClip({40, 0, 50, 30});
    list.AddRect(nullptr, {0, 0, 30, 30}, {}, {}, red);
    list.AddRect(nullptr, {45, 15, 30, 30}, {}, {}, red);
    list.PopClip();
    list.AddRect(nullptr, {0, 0, 30, 30}, {}, {}, red);

    ASSERT_EQ(list.batches().size(), 2);
    EXPECT_EQ(list.quadCount(), 2);
    EXPECT_EQ(list.batches()[0].clip, (Rect{40, 10, 20, 20}));
    EXPECT_EQ(list.batches()[1].clip, (Rect{10, 10, 50, 50}));
}

} // namespace
} // namespace marnavo
