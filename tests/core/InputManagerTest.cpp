/*
 * Checks how raw finger changes become taps, holds, drags and zooms. Finger posts a change and
 * lets frames pass, the manager raises its events, and the fixture collects them in one list to
 * compare. The same expectations hold on the touch path and the mouse path.
 */
#include "core/InputManager.h"

#include "engine/input/Input.h"
#include "support/BareGameTest.h"

namespace marnavo {
namespace {

using testing::ElementsAre;

// Opens OnLoaderKilled, which the fixture calls to start the manager.
class ListeningInputManager : public InputManager {
public:
    using InputManager::OnLoaderKilled;
};

// A finger goes the touch path on a phone, and acts as the mouse on the desktop.
class InputManagerTest : public BareGameTest, public testing::WithParamInterface<PlatformKind> {
protected:
    InputManagerTest() {
        // The platform is chosen before the manager is created.
        platform.SetKind(GetParam());
        auto& input = Create<ListeningInputManager>();
        input.OnLoaderKilled();
        for (auto* event : {&input.Began, &input.MoveBegan, &input.Moved, &input.Stationary, &input.Ended, &input.Zoom,
                            &input.ZoomBegan, &input.ZoomEnded})
            event->Add(&input, [this](const InputEvent::TouchEventArgs& touch) {
                const bool isZoom = touch.phase == InputEvent::TouchEventArgs::Phase::zoom;
                // A zoom is noted with its amount, other phases with the x of their position.
                seen.push_back(Format("{0} {1}", touch.phase, isZoom ? touch.data : Any(touch.inputPosition.x)));
            });
    }

    // Moves finger 0 at a fixed height. Playing at least a frame keeps two changes from falling
    // into the same one.
    void Finger(TouchPhase phase, float x, Seconds then = frameLength) {
        Input::instance().Post(FingerChanged{0, {x, 500}, phase});
        Play(then);
    }

    std::vector<std::string> seen;
};

TEST_P(InputManagerTest, TellsATapFromAHoldAndADrag) {
    Finger(TouchPhase::began, 100);
    // Ten units are too little for a drag, so this remains a tap.
    Finger(TouchPhase::moved, 110);
    Finger(TouchPhase::ended, 110);
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre("began 100", "ended 110"));

    Finger(TouchPhase::began, 200, 2s);
    Finger(TouchPhase::ended, 200);
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre("began 200", "stationary 200", "ended 200"));

    Finger(TouchPhase::began, 300);
    // The drag is reported from where the finger came down, 300, not from 350. Coming back to 305
    // does not make it a tap again.
    Finger(TouchPhase::moved, 350);
    Finger(TouchPhase::moved, 305, 0.1s);
    Finger(TouchPhase::ended, 305);
    EXPECT_THAT(seen, ElementsAre("began 300", "moveBegan 300", "moved 305", "ended 305"));
}

TEST_P(InputManagerTest, ACancelledTouchLeavesNothingBehind) {
    Finger(TouchPhase::began, 100, 1s);
    Finger(TouchPhase::moved, 200);
    // Cancelling raises no ended event. The second touch must report its own hold and drag, which
    // leftover state would prevent.
    Finger(TouchPhase::canceled, 200);
    Finger(TouchPhase::began, 300, 1s);
    Finger(TouchPhase::moved, 400);
    EXPECT_THAT(seen, ElementsAre("began 100", "stationary 100", "moveBegan 100", "began 300", "stationary 300",
                                  "moveBegan 300"));
}

TEST_P(InputManagerTest, SpreadingTwoFingersZoomsIn) {
    Finger(TouchPhase::began, 400);
    Input::instance().Post(FingerChanged{1, {600, 500}, TouchPhase::began});
    Play(frameLength);
    // No Play follows, so both fingers move in one frame and give one zoom: the distance grows
    // from 200 to 240, hence 40. The centre goes from 500 to 510.
    Input::instance().Post(FingerChanged{1, {630, 500}, TouchPhase::moved});
    Finger(TouchPhase::moved, 390);
    Finger(TouchPhase::ended, 390);
    EXPECT_THAT(seen, ElementsAre("began 400", "zoomBegan 500", "zoom 40", "zoomEnded 510"));
}

INSTANTIATE_TEST_SUITE_P(Devices, InputManagerTest, testing::Values(PlatformKind::desktop, PlatformKind::android));

} // namespace
} // namespace marnavo
