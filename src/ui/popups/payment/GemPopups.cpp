/*
 * Handles popups about a gem price and one that reports saved time. ConfirmGemPopup only checks
 * the balance and passes the price on with its accept, while ConsumeGemPopup takes the gems first
 * and then accepts, or accepts through a separate event once a video was watched.
 */
#include "ui/popups/payment/GemPopups.h"

#include "base/Ulvlogger.h"
#include "core/Toolbox.h"
#include "model/Player.h"
#include "shop/PurchaseManager.h"
#include "ui/GUIUtils.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/payment/RewardVideoOffer.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void ConfirmGemPopup::Open(const Any& data) {
    SimpleConfirmPopup::Open(data);
    gemCount = bundle["gemCount"].GetOr(gemCount);
    buttonText->SetText(false, std::to_string(gemCount));
    GUIUtils::ShowGemPrice(buttonText->text(), gemCount);
}

void ConfirmGemPopup::AcceptButton_clicked() {
    if (_purchaseManager()->HasEnoughGems(gemCount)) {
        AnswerAndClose([this] { CallAcceptEvent(gemCount); });
        return;
    }
    _navigator()->Push(ScreenType::purchase, {.applicant = "NotEnoughGemsForBuildingUpgrade"});
    // This popup goes too, without accepting, so that none is left over the purchase screen.
    _popupManager()->RemoveAll();
}

void ConsumeGemPopup::OnCreated() {
    video->Watched.Add(this, [this] { AnswerAndClose([this] { CallTapsellAcceptEvent(gemCount); }); });
}

void ConsumeGemPopup::Open(const Any& data) {
    // Has to come before the base Open, or a bundle without a title would show that of the last
    // opening.
    titleString.clear();
    SimpleConfirmPopup::Open(data);
    // The -1 stands for a missing price. A price of 0 is valid and passes the check below.
    gemCount = bundle["gemCount"].GetOr(-1);
    if (gemCount < 0) {
        Ulvlogger::LogErrorFormat("The popup {0} was opened without a price.", type);
        Close();
        return;
    }

    // The offer writes to the same message text, so it must run before the bundle's own message is
    // set.
    video->Offer(gemCount);
    messageText->SetText(true, bundle["message"].GetOr<std::string>("consume_gem"), gemCount);
    buttonText->SetText(true, bundle["buttonText"].GetOr<std::string>("consume_gem_button"), gemCount);
    GUIUtils::ShowGemPrice(buttonText->text(), gemCount);
}

void ConsumeGemPopup::AcceptButton_clicked() {
    const auto reasonEvent = bundle["reasonEvent"].GetOr(Player::Reason::NotSet);
    if (_purchaseManager()->TryToConsumeGem(gemCount, reasonEvent, bundle["reasonDetails"].ToString()))
        AnswerAndClose([this] { CallAcceptEvent(gemCount); });
}

void TimeSkipAdsWatchedPopup::SetUpButtons() {
    WhenClicked(okButton, [this] { Close(); });
}

void TimeSkipAdsWatchedPopup::Open(const Any& data) {
    SimpleConfirmPopup::Open(data);
    if (const auto seconds = bundle["time"].Get<int>())
        time->SetText(false, Toolbox::ConvertToTimeFormat(*seconds));
}

} // namespace marnavo
