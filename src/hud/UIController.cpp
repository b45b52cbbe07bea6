#include "hud/UIController.h"

#include "map/buildings/Building.h"
#include "map/camera/CameraPan.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

bool UIController::isScreenClear() const {
    const Ref<CameraPan> camera = _cameraPan();
    return _popupManager()->openPopups().empty() && !_navigator()->IsAnyScreenOpen() && !Building::EDIT_MODE() &&
           !(camera && camera->lockForProductDrag);
}

void UIController::RequestActionWhenScreenIsClear(std::function<void()> callback, int delayTime) {
    ScreenClearRequest request{std::move(callback), std::chrono::milliseconds(delayTime)};
    if (isScreenClear() && screenClearRequests.empty())
        ProcessRequest(std::move(request));
    else
        screenClearRequests.push_back(std::move(request));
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
    while (isScreenClear() && !screenClearRequests.empty()) {
        ScreenClearRequest request = std::move(screenClearRequests.front());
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
