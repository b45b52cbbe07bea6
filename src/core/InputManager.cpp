/*
 * Once OnLoaderKilled has run, a frame reads the back key and then either the touches or the
 * mouse, and turns them into press, hold, move and zoom events. One finger and the mouse button
 * share one press state: BeginPress starts it, HoldStill and Move advance it, and ResetPress
 * clears it. Touch and mouse events leave through Dispatch, which fills the shared _lastTouch
 * first.
 */
#include "core/InputManager.h"

#include "base/ProcessState.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Display.h"
#include "engine/scene/World.h"
#include "platform/Platform.h"

namespace marnavo {
namespace {

// A fraction of the screen.
constexpr float moveMinimumThreshold = 0.02f;
// Seconds.
constexpr float stationaryTimer = 0.25f;
constexpr float zoomPerWheelNotch = 10;

Vec3 OnScreen(Vec2 point) {
    return {point.x, point.y, 0};
}

struct Held {
    bool disableForTutorial = false;
    bool disableForBuildingManipulation = false;
    // Until touches or the mouse are first read, the pointer counts as over the interface.
    bool hitRaycastOnGUI = true;
};

} // namespace

bool& InputManager::disableForTutorial() {
    return ProcessState<Held>().disableForTutorial;
}

bool& InputManager::disableForBuildingManipulation() {
    return ProcessState<Held>().disableForBuildingManipulation;
}

bool& InputManager::hitRaycastOnGUI() {
    return ProcessState<Held>().hitRaycastOnGUI;
}

InputManager::InputManager() {
    disableForTutorial() = false;
    disableForBuildingManipulation() = false;
    hitRaycastOnGUI() = true;
}

Task<> InputManager::OnLoaderKilled() {
    listening = true;
    readsTouches = Platform::instance().device().kind != PlatformKind::desktop;
    return {};
}

void InputManager::OnFrame() {
    if (!TouchGate::Allows(TouchAct::read) || !listening)
        return;
    ReadBackKey();
    // A second finger on a desktop's touch screen pinches, as it does on a phone.
    if (readsTouches || Input::instance().touches().size() > 1)
        ReadTouches();
    else
        ReadMouse();
}

void InputManager::ReadBackKey() {
    if (!KeyDown.empty() && Input::instance().WentDown(Key::escape))
        KeyDown.Raise(this, {Key::escape});
    else if (Input::instance().WentUp(Key::escape))
        KeyUp.Raise(this, {Key::escape});
}

void InputManager::ReadTouches() {
    const std::vector<Touch> touches = Input::instance().touches();
    // With no finger down, the position and the interface flag keep what the last read left.
    if (touches.empty())
        return;
    hitRaycastOnGUI() = PointerDispatcher::IsPointerOverInterface();
    _inputPosition = OnScreen(touches[0].position);
    if (touches.size() == 1)
        TrackOneFinger(touches[0]);
    else
        TrackPinch(touches[0], touches[1]);
}

void InputManager::TrackOneFinger(const Touch& touch) {
    switch (touch.phase) {
    case TouchPhase::began: return BeginPress();
    case TouchPhase::stationary: return HoldStill();
    case TouchPhase::moved: return IsNearPressPosition() ? HoldStill() : Move();
    case TouchPhase::canceled: return ResetPress();
    case TouchPhase::ended:
        // This needs pressPosition, so it has to come before the reset.
        CatchUpMove();
        ResetPress();
        return Dispatch(Phase::ended, _inputPosition);
    }
}

void InputManager::TrackPinch(const Touch& first, const Touch& second) {
    const auto either = [&](TouchPhase phase) { return first.phase == phase || second.phase == phase; };
    const Vec2 span = first.position - second.position;
    const Vec3 midpoint = OnScreen((first.position + second.position) / 2);

    if (first.phase == TouchPhase::moved && second.phase == TouchPhase::moved) {
        // Taking each finger's delta back gives the previous span, so the result is positive when
        // the fingers part. With x at 300 and 100 and deltas of 10 and -10, the span grows from
        // 180 to 200 and deltaZ is 20.
        deltaZ = span.length() - (span - first.delta + second.delta).length();
        Dispatch(Phase::zoom, OnScreen(span));
    } else if (either(TouchPhase::began)) {
        Dispatch(Phase::zoomBegan, midpoint);
    } else if (either(TouchPhase::ended)) {
        Dispatch(Phase::zoomEnded, midpoint);
    }
}

void InputManager::ReadMouse() {
    const Input& input = Input::instance();
    hitRaycastOnGUI() = PointerDispatcher::IsPointerOverInterface();
    _inputPosition = OnScreen(input.mousePosition());

    if (input.mouseWentDown())
        BeginPress();
    if (input.mouseHeld())
        IsNearPressPosition() ? HoldStill() : Move();
    if (input.mouseWentUp()) {
        // A canceled press is dropped without Ended, as it is for a finger.
        if (!input.mouseCanceled())
            CatchUpMove();
        ResetPress();
        if (!input.mouseCanceled())
            Dispatch(Phase::ended, _inputPosition);
    }
    if (const float notches = input.wheelNotches().y; notches != 0) {
        deltaZ = notches * zoomPerWheelNotch;
        // A wheel has no start or end of its own, so one frame tells a whole zoom.
        for (const Phase phase : {Phase::zoomBegan, Phase::zoom, Phase::zoomEnded})
            Dispatch(phase, {});
    }
}

// It starts afresh, because the end of the previous press goes unseen during a pinch or while input is disabled.
void InputManager::BeginPress() {
    ResetPress();
    pressPosition = _inputPosition;
    _lastTouch.id = ++touchId;
    Dispatch(Phase::began, _inputPosition);
}

// Each axis is measured against its own side of the screen. On a display of 1000 by 2000, a way of
// 12 across and 20 down gives 0.012 and 0.01, a length of about 0.016, which is still near.
bool InputManager::IsNearPressPosition() const {
    if (!pressPosition)
        return false;
    const Vec3 way = _inputPosition - *pressPosition;
    return Vec2{way.x / Display::size().x, way.y / Display::size().y}.length() < moveMinimumThreshold;
}

// The call that reaches the limit only adds time, and the next one raises the event. With frames
// of 0.1 seconds the sum goes 0.1, 0.2, 0.3, and the fourth call dispatches.
void InputManager::HoldStill() {
    if (stationaryTime < stationaryTimer)
        stationaryTime += DeltaTime();
    else if (std::exchange(stationaryAvailable, false))
        Dispatch(Phase::stationary, _inputPosition);
}

void InputManager::Move() {
    // Emptying pressPosition makes IsNearPressPosition false from here on, so a drag that returns
    // to its start stays a drag.
    const Vec3 from = std::exchange(pressPosition, std::nullopt).value_or(_inputPosition);
    if (!std::exchange(moveStarted, true))
        Dispatch(Phase::moveBegan, from);
    else if (std::exchange(reservedPosition, _inputPosition) != _inputPosition)
        Dispatch(Phase::moved, _inputPosition);
}

// A quick drag, or a slow frame, can bring the whole way of a press and its release into one frame. It moves there
// first, as a slower one would have: it drags rather than taps where it was let go, and flings nothing.
void InputManager::CatchUpMove() {
    if (moveStarted || !pressPosition || IsNearPressPosition())
        return;
    // The first call raises MoveBegan at the press position. The second raises Moved at the
    // release, since reservedPosition is still empty and so differs from it.
    Move();
    Move();
}

void InputManager::ResetPress() {
    pressPosition.reset();
    reservedPosition.reset();
    stationaryTime = 0;
    stationaryAvailable = true;
    moveStarted = false;
}

void InputManager::Dispatch(Phase phase, Vec3 position) {
    _lastTouch.phase = phase;
    _lastTouch.inputPosition = position;
    _lastTouch.hitRaycastOnGUI = hitRaycastOnGUI();
    // The zoom phases come last in the order. For the others, data keeps its earlier value.
    if (phase >= Phase::zoom)
        _lastTouch.data = deltaZ;

    // In the order of the phases.
    const std::array events{&Began, &MoveBegan, &Moved, &Stationary, &Ended, &Zoom, &ZoomBegan, &ZoomEnded};
    events[static_cast<std::size_t>(phase)]->RaiseGuarded(this, _lastTouch);
}

} // namespace marnavo
