/*
 * Shows the order of one wagon and reports its acceptance. When nothing is missing, the accept
 * button answers at once. Otherwise a second popup offers the missing part, and accepting that one
 * also answers and closes this one, with the gems spent in gemUsed.
 */
#include "ui/social/caravans/PortConfirmPopup.h"

#include "base/Ulvlogger.h"
#include "engine/widgets/Text.h"
#include "map/caravans/PortLine.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void PortConfirmPopup::Open(const Any& data) {
    SimpleConfirmPopup::Open(data);
    // Reset here, so that gems from an earlier opening are not reported again.
    gemUsed = 0;
    order = bundle["order"].GetOr<std::shared_ptr<PortOrder>>(nullptr);
    if (!order) {
        Ulvlogger::LogError("PortConfirmPopup was opened without an order.");
        Close();
        return;
    }
    titleText->SetText(true, "popup_port_title");
    messageText->SetText(true, "popup_port_message");
    moneyText->SetText(Localization::GetNumbers(order->money));
    xpText->SetText(Localization::GetNumbers(order->xp));
    requirements = {order->requirement};
    buttonString = "popup_port_button";
    ShowRequirements();
}

void PortConfirmPopup::AcceptButton_clicked() {
    if (isAvailable()) {
        AnswerAndClose([this] { CallAcceptEvent(gemUsed); });
        return;
    }
    const AnyMap offer{{"title", "gem_use_header"},
                       {"buttonText", "consume_gem_button"},
                       {"requirements", requirements},
                       {"reasonDetails", "portOrder"}};
    _popupManager()
        ->Add<BaseConfirmPopup>(PopupType::buyRequirements, offer)
        ->OnAccept.Add(this, &PortConfirmPopup::CompleteRequirementsPopup_AcceptHandler);
}

void PortConfirmPopup::CompleteRequirementsPopup_AcceptHandler(BaseConfirmPopup* sender, const BasePopupArgs& args) {
    const int video = args.payload["videoGemsGained"].GetOr(0);
    // What a video gained is not counted as spent: with 5 in the payload gemUsed is 0, while with
    // 0 there and 5 in args.data it is 5.
    gemUsed = video > 0 ? 0 : args.data.GetOr(0);
    payload.Set("videoGemsGained", video);
    sender->OnAccept.RemoveAll(this);
    AnswerAndClose([this] { CallAcceptEvent(gemUsed); });
    if (const auto own = payload.map())
        own->erase("videoGemsGained");
    if (const auto theirs = args.payload.map())
        theirs->erase("videoGemsGained");
}

} // namespace marnavo
