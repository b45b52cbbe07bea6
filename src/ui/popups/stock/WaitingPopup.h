#pragma once

#include "ui/popups/BasePopup.h"

namespace marnavo {

class TextLocalization;

// Blocks the game while something is under way. Its bundle: "message".
class WaitingPopup : public BasePopup {
public:
    Ref<TextLocalization> messageText;
    Ref<Node> waitingImage;

    void Open(const Any& data) override;
    void OnAddTransitionCompleted() override;

    void UpdateMessage(std::string key);
    void SetActiveWaiting(bool active);

private:
    void OnEnabled() override { SetActiveWaiting(true); }

    std::string messageString;
};

} // namespace marnavo
