/*
 * Shows a message beside a pulsing image. Open only stores the message key, and the text appears
 * when the opening transition has completed; UpdateMessage writes a new one at once.
 */
#include "ui/popups/stock/WaitingPopup.h"

#include "engine/tween/Tween.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void WaitingPopup::Open(const Any& data) {
    BasePopup::Open(data);
    ReadText("message", messageString);
}

void WaitingPopup::OnAddTransitionCompleted() {
    messageText->SetText(true, messageString);
}

void WaitingPopup::UpdateMessage(std::string key) {
    messageString = std::move(key);
    messageText->SetText(true, messageString);
}

void WaitingPopup::SetActiveWaiting(bool active) {
    Tween::Stop(*waitingImage);
    waitingImage->SetActive(active);
    if (!active)
        return;
    // A stopped pulse leaves the image at some scale between 0.8 and 1, so the next one starts
    // from full size.
    waitingImage->SetLocalScale({1, 1, 1});
    Tween::ScaleTo(*waitingImage, {.x = 0.8f, .y = 0.8f}, 0.4s).Easing(Ease::inOutSine).PingPong();
}

} // namespace marnavo
