/*
 * Checks what the engine tells its components and when a picture is really drawn. The engine tests
 * add a Witness, post SDL events or raise a signal, run frames and then compare the calls it
 * recorded; the order of those calls matters as much as their number. The renderer tests work on a
 * software Window directly and read the answer of Present, which is true when it drew and false
 * when it did not.
 */
#include "engine/Engine.h"

#include "engine/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <csignal>
#include <gmock/gmock.h>
#include <thread>

namespace marnavo {
namespace {

using testing::ElementsAre;

struct Witness : Drawable {
    void OnApplicationPause(bool paused) override { told.push_back(paused ? "paused" : "resumed"); }
    void OnApplicationFocus(bool focused) override { told.push_back(focused ? "focused" : "unfocused"); }
    void OnApplicationQuit() override { told.push_back("quit"); }
    Rect bounds() const override { return {0, 0, 1, 1}; }
    // Draw is const, so the count it keeps has to be mutable.
    void Draw(DrawList&, const Affine&) const override { ++draws; }

    std::vector<std::string> told;
    mutable int draws = 0;
};

Witness& AddWitness(Engine& engine) {
    Node& node = engine.world().activeScene().AddChild("witness");
    node.Add<Camera>();
    return node.Add<Witness>();
}

void PostWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}};
    SDL_PushEvent(&event);
}

// Posts the window's events, runs a frame, and gives how many frames the witness has seen drawn.
int DrawsAfter(Engine& engine, const Witness& witness, std::initializer_list<SDL_WindowEventID> events) {
    // All are queued before the one frame, so several events count as a single step: HIDDEN with
    // MINIMIZED must give one pause, not two.
    for (const SDL_WindowEventID id : events)
        PostWindowEvent(id);
    engine.RunFrame();
    return witness.draws;
}

TEST(Engine, ReportsFocusPauseAndQuitApartAndDrawsNothingWhileMinimised) {
    Engine engine({.size = {640, 360}});
    engine.RunFrame();
    Witness& witness = AddWitness(engine);

    EXPECT_EQ(DrawsAfter(engine, witness, {SDL_WINDOWEVENT_FOCUS_LOST}), 1);
    EXPECT_EQ(DrawsAfter(engine, witness, {SDL_WINDOWEVENT_MINIMIZED}), 1);
    EXPECT_EQ(DrawsAfter(engine, witness, {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED}), 2);
    // Some desktops report both when a window goes out of sight.
    EXPECT_EQ(DrawsAfter(engine, witness, {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}), 2);
    // SHOWN alone ends the pause, although MINIMIZED was posted too and no RESTORED follows.
    EXPECT_EQ(DrawsAfter(engine, witness, {SDL_WINDOWEVENT_SHOWN}), 3);

    SDL_Event close{.type = SDL_QUIT};
    SDL_PushEvent(&close);
    engine.Run();
    // A frame after Run has returned must not tell of the quit a second time.
    engine.RunFrame();
    EXPECT_THAT(witness.told, ElementsAre("unfocused", "paused", "resumed", "paused", "resumed", "quit"));
}

TEST(Engine, SleepsBetweenFramesAndQuitsOnSigterm) {
    Engine engine({.headless = true});
    Witness& witness = AddWitness(engine);
    engine.SetTargetFrameRate(20);
    witness.After(0.3s, [] { std::raise(SIGTERM); });

    engine.Run();

    EXPECT_THAT(witness.told, ElementsAre("quit"));
    // At 20 frames a second 0.3 s takes about 6 frames; 9 leaves some slack, while a loop that did
    // not sleep would run far more.
    EXPECT_LE(engine.world().frameCount(), 9);
    EXPECT_TRUE(witness.isVisible());
    EXPECT_EQ(witness.draws, 0);
}

TEST(Renderer, DrawsAPictureAgainOnlyWhenSomethingInItChanged) {
    Window window({.size = {64, 32}, .renderer = Renderer::Kind::software});
    Renderer& renderer = window.renderer();
    const auto texture = std::make_shared<Texture>(Bitmap(2, 2, {255, 0, 0, 255}));
    // Builds a new list at each call, so a false from Present shows that lists are compared by
    // content and not by address.
    const auto listWithSquareAt = [&](float x) {
        DrawList list({64, 32});
        list.AddRect(texture.get(), {x, 0, 10, 10}, {0, 0, 2, 2}, {}, {255, 255, 255, 255});
        return list;
    };
    const Color black{0, 0, 0, 1};

    EXPECT_TRUE(renderer.Present(listWithSquareAt(0), black));
    EXPECT_FALSE(renderer.Present(listWithSquareAt(0), black));
    EXPECT_TRUE(renderer.Present(listWithSquareAt(1), black)) << "moved";
    EXPECT_TRUE(renderer.Present(listWithSquareAt(1), {1, 1, 1, 1})) << "another background";
    // The list still holds the same texture pointer, so the edit itself has to be noticed.
    texture->Edit().at(0, 0) = {0, 255, 0, 255};
    EXPECT_TRUE(renderer.Present(listWithSquareAt(1), {1, 1, 1, 1})) << "another picture in the texture";
    EXPECT_FALSE(renderer.Present(listWithSquareAt(1), {1, 1, 1, 1}));
    renderer.Refresh();
    EXPECT_TRUE(renderer.Present(listWithSquareAt(1), {1, 1, 1, 1})) << "the window lost its picture";
    renderer.Capture(listWithSquareAt(1), {1, 1, 1, 1});
    EXPECT_TRUE(renderer.Present(listWithSquareAt(1), {1, 1, 1, 1})) << "after drawing into a picture";
}

TEST(Renderer, ShowsNoPictureOfWhichATextureIsStillBeingDecoded) {
    Window window({.size = {64, 32}, .renderer = Renderer::Kind::software});
    std::atomic<bool> decoded = false;
    const auto texture = std::make_shared<Texture>([&] {
        while (!decoded)
            std::this_thread::yield();
        return Bitmap(2, 2, {255, 0, 0, 255});
    });
    texture->LoadInBackground();
    DrawList list({64, 32});
    list.AddRect(texture.get(), {0, 0, 10, 10}, {0, 0, 2, 2}, {}, {255, 255, 255, 255});

    // EXPECT and not ASSERT: leaving the test here would keep decoded false and the decoder
    // spinning.
    EXPECT_FALSE(window.renderer().Present(list, {0, 0, 0, 1}));
    decoded = true;
    // The flag only lets the decoder return; the texture becomes ready some time after that.
    while (!texture->ready())
        std::this_thread::yield();
    EXPECT_TRUE(window.renderer().Present(list, {0, 0, 0, 1}));
}

} // namespace
} // namespace marnavo
