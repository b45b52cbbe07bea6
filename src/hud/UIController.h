#pragma once

#include "base/Singleton.h"
#include "core/LoadingStateHandler.h"

#include <chrono>
#include <deque>

namespace marnavo {

// Holds back whatever would open by itself until the player is busy with nothing else.
class UIController : public LoadingStateHandler, public Singleton<UIController> {
public:
    struct ScreenClearRequest {
        std::function<void()> Callback;
        std::chrono::milliseconds DelayTime;
    };

    // No popup, no screen, no edit mode, no product being dragged and no press under way.
    bool isScreenClear() const;

    // Requests run in order, each `delayTime` milliseconds after its turn came. The screen is not tested again after
    // that delay. The callback may outlive its caller, so it captures a Ref.
    void RequestActionWhenScreenIsClear(std::function<void()> callback, int delayTime = 0);
    // For whatever closes without the navigator or the popup manager.
    void SomethingHasJustBeenClosed() { ProcessScreenClearRequests(); }

protected:
    Task<> OnLoaderKilled() override;

private:
    void AddRelatedListeners();
    Task<> ProcessScreenClearRequests();
    Task<> ProcessRequest(ScreenClearRequest request);
    void AwaitRelease();

    std::deque<ScreenClearRequest> screenClearRequests;
    Timer releaseWatch;
};

} // namespace marnavo
