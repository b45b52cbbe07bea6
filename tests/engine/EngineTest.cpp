#include "engine/Engine.h"

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <csignal>
#include <gmock/gmock.h>

namespace marnavo {
namespace {

using testing::ElementsAre;

struct Witness : Drawable {
    void OnApplicationPause(bool paused) override { told.push_back(paused ? "paused" : "resumed"); }
    void OnApplicationFocus(bool focused) override { told.push_back(focused ? "focused" : "unfocused"); }
    void OnApplicationQuit() override { told.push_back("quit"); }
    Rect bounds() const override { return {0, 0, 1, 1}; }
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

TEST(Engine, ReportsFocusPauseAndQuitApartAndDrawsNothingWhileMinimised) {
    Engine engine({.size = {640, 360}});
    engine.RunFrame();
    Witness& witness = AddWitness(engine);

    PostWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    engine.RunFrame();
    EXPECT_EQ(witness.draws, 1);

    PostWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    engine.RunFrame();
    EXPECT_EQ(witness.draws, 1);

    PostWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PostWindowEvent(SDL_WINDOWEVENT_MAXIMIZED);
    engine.RunFrame();
    EXPECT_EQ(witness.draws, 2);

    // Some desktops report both when a window goes out of sight.
    PostWindowEvent(SDL_WINDOWEVENT_HIDDEN);
    PostWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    engine.RunFrame();
    EXPECT_EQ(witness.draws, 2);
    PostWindowEvent(SDL_WINDOWEVENT_SHOWN);
    engine.RunFrame();
    EXPECT_EQ(witness.draws, 3);

    SDL_Event close{.type = SDL_QUIT};
    SDL_PushEvent(&close);
    engine.Run();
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
    EXPECT_LE(engine.world().frameCount(), 9);
    EXPECT_TRUE(witness.isVisible());
    EXPECT_EQ(witness.draws, 0);
}

} // namespace
} // namespace marnavo
