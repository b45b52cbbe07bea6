/*
 * Feeds Input with events and checks the state that each frame then reports. Events go in through
 * Post or PostSdlEvent, and are looked at only after a BeginFrame has taken them up. The last test
 * goes through the shared instance, since PostSdlEvent is handed no Input, and so resets it before
 * and after.
 */
#include "engine/input/Input.h"

#include "engine/input/SdlInput.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace marnavo {
namespace {

TEST(InputTest, ATapShorterThanAFrameKeepsItsPressAndItsPlace) {
    Input input;
    input.Post(MouseButtonChanged{{10, 20}, true});
    input.Post(MouseMoved{{12, 20}});
    input.Post(MouseButtonChanged{{12, 20}, false});

    // The press is taken up alone: the move and the release behind it wait a frame, so x is still
    // 10, not 12.
    input.BeginFrame();
    EXPECT_TRUE(input.mouseWentDown() && input.mouseHeld() && !input.mouseWentUp());
    EXPECT_EQ(input.mousePosition(), (Vec2{10, 20}));
    input.BeginFrame();
    EXPECT_TRUE(!input.mouseWentDown() && !input.mouseHeld() && input.mouseWentUp());
    input.BeginFrame();
    EXPECT_FALSE(input.mouseWentUp());
}

TEST(InputTest, OnlyTheFirstFingerOfAPinchActsAsTheMouse) {
    Input input;
    input.Post(FingerChanged{7, {100, 100}, TouchPhase::began});
    input.Post(FingerChanged{3, {200, 100}, TouchPhase::began});
    input.BeginFrame();
    // Both moves fall into one frame, so their steps add up: 200 to 210 to 230 is a delta of 30.
    input.Post(FingerChanged{3, {210, 100}, TouchPhase::moved});
    input.Post(FingerChanged{3, {230, 100}, TouchPhase::moved});
    input.BeginFrame();
    ASSERT_EQ(input.touches().size(), 2u);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::stationary);
    EXPECT_EQ(input.touches()[1].delta, (Vec2{30, 0}));
    EXPECT_EQ(input.mousePosition(), (Vec2{100, 100}));

    // Finger 3 is still down after this, but does not take over as the mouse.
    input.Post(FingerChanged{7, {100, 100}, TouchPhase::canceled});
    input.BeginFrame();
    EXPECT_TRUE(input.mouseWentUp() && input.mouseCanceled());
    input.BeginFrame();
    EXPECT_EQ(input.touches().size(), 1u);
    EXPECT_FALSE(input.mouseHeld());
}

TEST(InputTest, AHeldKeyRepeatsAsAKeystrokeButGoesDownOnce) {
    Input input;
    input.Post(KeyChanged{Key::backspace, true});
    input.BeginFrame();
    EXPECT_TRUE(input.WentDown(Key::backspace));

    // A second press with no release between is a repeat. Text and keys share one list, in the
    // order posted.
    input.Post(TextTyped{"پ"});
    input.Post(KeyChanged{Key::backspace, true});
    input.BeginFrame();
    EXPECT_FALSE(input.WentDown(Key::backspace));
    EXPECT_THAT(input.keystrokes(), testing::ElementsAre(Input::Keystroke("پ"), Input::Keystroke(Key::backspace)));
}

TEST(InputTest, AWindowsPointsBecomePixelsFromTheBottomAndPasteWorksInAnyLayout) {
    Input& input = Input::instance();
    input.Reset();
    SDL_Event click{};
    // At 2 pixels a point, x 30 becomes 60, and y 10 from the top becomes 600 - 20 = 580 from the
    // bottom.
    click.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 30, .y = 10};
    SDL_Event paste{};
    // The symbol is not a v, so only the scancode can tell that this is paste.
    paste.key = {.type = SDL_KEYDOWN,
                 .state = SDL_PRESSED,
                 .keysym = {.scancode = SDL_SCANCODE_V, .sym = U'ر', .mod = KMOD_LCTRL}};
    for (const SDL_Event& event : {click, paste})
        PostSdlEvent(event, {800, 600}, 2);

    input.BeginFrame();
    EXPECT_EQ(input.mousePosition(), (Vec2{60, 580}));
    EXPECT_TRUE(input.WentDown(Key::paste));
    input.Reset();
}

} // namespace

} // namespace marnavo
