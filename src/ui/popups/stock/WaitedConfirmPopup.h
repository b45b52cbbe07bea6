#pragma once

#include "ui/popups/BasePopup.h"

namespace marnavo {

class TextLocalization;

// Counts down and then closes itself. Its bundle: "title", "message" and "waitAmount" in seconds.
class WaitedConfirmPopup : public BasePopup {
public:
    Ref<TextLocalization> titleText;
    Ref<TextLocalization> messageText;
    Ref<TextLocalization> timerText;

    void Open(const Any& data) override;
    void Closed() override;

private:
    void WaitingTimeFinished(int remaining);

    std::string titleString;
    std::string messageString;
};

} // namespace marnavo
