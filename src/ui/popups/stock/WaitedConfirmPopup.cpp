/*
 * Shows a message for a number of seconds and then closes itself. Open starts a countdown that
 * calls WaitingTimeFinished, which rewrites the clock and closes the popup at zero; Closed stops
 * the countdown, however the popup came to close.
 */
#include "ui/popups/stock/WaitedConfirmPopup.h"

#include "base/Ulvlogger.h"
#include "core/Toolbox.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void WaitedConfirmPopup::Open(const Any& data) {
    BasePopup::Open(data);
    ReadText("title", titleString);
    ReadText("message", messageString);
    const std::optional<int> waitingAmount = bundle["waitAmount"].Get<int>();
    if (!waitingAmount) {
        Ulvlogger::LogError("WaitedConfirmPopup/Open: wait amount is empty");
        return;
    }

    titleText->SetText(true, titleString);
    messageText->SetText(true, messageString);
    // An opening during a running countdown starts again from the new amount.
    StopCountdown();
    StartCountdown(*waitingAmount, [this](int remaining, int, int) { WaitingTimeFinished(remaining); });
}

void WaitedConfirmPopup::Closed() {
    StopCountdown();
    BasePopup::Closed();
}

void WaitedConfirmPopup::WaitingTimeFinished(int remaining) {
    Ulvlogger::LogFormat("WaitedConfirmPopup ramaining time {0}", remaining);
    if (remaining <= 0)
        Close();
    timerText->SetText(false, Toolbox::ConvertToTimeFormat(remaining));
}

} // namespace marnavo
