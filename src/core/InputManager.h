#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/InputEvent.h"
#include "core/input/TouchGate.h"

namespace marnavo {

struct Touch;

// Turns fingers, the mouse and the back key into presses, moves and zooms, once the loading page has gone.
class InputManager : public LoadingStateHandler, public Singleton<InputManager>, public TouchGate::Holder {
public:
    // A new manager, after a restart, clears both.
    static bool& disableForTutorial();
    static bool& disableForBuildingManipulation();
    // The pointer is over the interface in this frame.
    static bool& hitRaycastOnGUI();

    static bool disableForNow() { return disableForTutorial() || disableForBuildingManipulation(); }
    // The same as disableForNow: the callers of both expect their own name.
    static bool disableAllForNow() { return disableForNow(); }

    InputEvent::TouchBeganHandler Began;
    // Carries the position at which the press began.
    InputEvent::TouchMoveStartedHandler MoveBegan;
    InputEvent::TouchMovedHandler Moved;
    // At most once for each press.
    InputEvent::TouchStationaryHandler Stationary;
    InputEvent::TouchEndedHandler Ended;
    InputEvent::TouchZoomHandler Zoom;
    InputEvent::TouchZoomHandler ZoomBegan;
    InputEvent::TouchZoomHandler ZoomEnded;
    InputEvent::KeyDownHandler KeyDown;
    InputEvent::KeyUpHandler KeyUp;

    InputManager();

    bool Holds(TouchAct act) const override { return act == TouchAct::read && disableForNow(); }

    Vec3 inputPosition() const { return _inputPosition; }
    const InputEvent::TouchEventArgs& lastTouch() const { return _lastTouch; }

protected:
    Task<> OnLoaderKilled() override;

private:
    using Phase = InputEvent::TouchEventArgs::Phase;

    void OnFrame() override;
    void ReadBackKey();
    void ReadTouches();
    void TrackOneFinger(const Touch& touch);
    void TrackPinch(const Touch& first, const Touch& second);
    void ReadMouse();

    void BeginPress();
    bool IsNearPressPosition() const;
    void HoldStill();
    void Move();
    void CatchUpMove();
    void ResetPress();
    void Dispatch(Phase phase, Vec3 position);

    bool listening = false;
    bool readsTouches = false;
    InputEvent::TouchEventArgs _lastTouch;
    Vec3 _inputPosition;
    float deltaZ = 0;
    int touchId = 0;

    // Empty once the press has begun to move.
    std::optional<Vec3> pressPosition;
    // Of the last `moved` of this press.
    std::optional<Vec3> reservedPosition;
    float stationaryTime = 0;
    bool stationaryAvailable = true;
    bool moveStarted = false;
};

} // namespace marnavo
