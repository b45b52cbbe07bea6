/*
 * Keeps a queue of callbacks and runs them while the screen is clear. A request runs at once if
 * nothing is in its way; otherwise it waits until a screen, a popup or edit mode ends, or until a
 * watched press is released. Each of these leads to ProcessScreenClearRequests, which works from
 * the front of the queue.
 */
#include "hud/UIController.h"

#include "engine/input/Input.h"
#include "map/buildings/Building.h"
#include "map/camera/CameraPan.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

// A finger that rests without moving still counts as held; only ended and canceled touches do not.
bool IsPointerHeld() {
    const Input& input = Input::instance();
    return input.mouseHeld() || std::ranges::any_of(input.touches(), [](const Touch& touch) {
               return touch.phase != TouchPhase::ended && touch.phase != TouchPhase::canceled;
           });
}

} // namespace

bool UIController::isScreenClear() const {
    const Ref<CameraPan> camera = _cameraPan();
    return _popupManager()->openPopups().empty() && !_navigator()->IsAnyScreenOpen() && !Building::EDIT_MODE() &&
           !(camera && camera->lockForProductDrag) && !IsPointerHeld();
}

void UIController::RequestActionWhenScreenIsClear(std::function<void()> callback, int delayTime) {
    ScreenClearRequest request{std::move(callback), std::chrono::milliseconds(delayTime)};
    // A request that finds others waiting joins them even on a clear screen, so it cannot overtake
    // them.
    if (isScreenClear() && screenClearRequests.empty()) {
        ProcessRequest(std::move(request));
        return;
    }
    screenClearRequests.push_back(std::move(request));
    AwaitRelease();
}

// What a press opens comes first: a popup that came meanwhile would take its release for a tap on its background.
// Nothing closes when a press on the ground or a list ends, so the end of the press is watched for.
void UIController::AwaitRelease() {
    // One watch serves all waiting requests.
    if (!IsPointerHeld() || releaseWatch.pending())
        return;
    releaseWatch = EveryFrame([this] {
        if (IsPointerHeld())
            return;
        // Cancelled first, so that a request made by one of the callbacks can start a new watch.
        releaseWatch.Cancel();
        ProcessScreenClearRequests();
    });
}

Task<> UIController::OnLoaderKilled() {
    AddRelatedListeners();
    return {};
}

void UIController::AddRelatedListeners() {
    _navigator()->OnPop.Add(this, &UIController::SomethingHasJustBeenClosed);
    _popupManager()->Removed.Add(this, &UIController::SomethingHasJustBeenClosed);
    Building::OnEditModeChange.Add(this, &UIController::SomethingHasJustBeenClosed);
}

Task<> UIController::ProcessScreenClearRequests() {
    // Tested anew before each request: if one opens a popup, the rest stay queued until it closes.
    while (isScreenClear() && !screenClearRequests.empty()) {
        ScreenClearRequest request = std::move(screenClearRequests.front());
        // Taken out before the wait, or a second run started meanwhile would run the same request
        // again.
        screenClearRequests.pop_front();
        co_await ProcessRequest(std::move(request));
    }
}

Task<> UIController::ProcessRequest(ScreenClearRequest request) {
    if (request.DelayTime > 0ms)
        co_await Delay(request.DelayTime);
    if (request.Callback)
        request.Callback();
}

} // namespace marnavo
