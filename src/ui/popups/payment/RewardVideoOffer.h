#pragma once

#include "ui/popups/BasePopup.h"

namespace marnavo {

class TextLocalization;

// The button of a popup with which a rewarded video pays its price in place of gems. It sits beside the popup.
class RewardVideoOffer : public QovrelObject {
public:
    Ref<Button> tapsellButton;
    // Covers the buttons while the server is asked whether another video is allowed.
    Ref<Node> waitingForServerOverlay;
    Ref<TextLocalization> messageText;

    // A video was watched to its end, and the popup is still waiting for its answer.
    Event<> Watched;

    // For each opening: shows the button if a video can pay that many gems.
    void Offer(int gems);

private:
    void OnStart() override;
    void OnDisabled() override { asking.Cancel(); }

    // Also changes the message to fit.
    void ActiveTapsellButton(bool active);
    void AdsManager_OnRewardVideoBecomeAvailableHandler();
    void AdsButtonClickHandler();
    Task<> AdsButtonClickAsynchronousHandler();
    void OnAdResultListener(bool completed);
    bool popupIsOpen() const { return node().Get<BasePopup>()->isOpen(); }

    int price = 0;
    Task<> asking;
};

} // namespace marnavo
