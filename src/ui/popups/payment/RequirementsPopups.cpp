/*
 * Checks that the player has what an action consumes, and sells what is missing.
 * ConfirmRequirementsPopup accepts when everything is at hand and otherwise opens
 * BuyRequirementsPopup with the same requirements. That one takes gems or a video, grants the
 * goods and accepts, and its answer makes the first popup check again. Both share Open, which
 * reads the bundle and calls the virtual ShowRequirements, where they differ.
 */
#include "ui/popups/payment/RequirementsPopups.h"

#include "base/Ulvlogger.h"
#include "engine/widgets/Button.h"
#include "model/Player.h"
#include "shop/PurchaseManager.h"
#include "ui/GUIUtils.h"
#include "ui/lists/ListUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/payment/RewardVideoOffer.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

// Empty unless the value is a list of requirements.
std::optional<Requirements> ReadRequirements(const Any& value) {
    if (const auto* shared = value.Pointer<Requirements>())
        return *shared;
    const auto rows = value.Get<std::vector<Requirement>>();
    return rows ? std::optional(Requirements(rows->begin(), rows->end())) : std::nullopt;
}

} // namespace

void ConfirmRequirementsPopup::Open(const Any& data) {
    SimpleConfirmPopup::Open(data);
    gemCount = 0;
    const std::optional<Requirements> given = ReadRequirements(bundle["requirements"]);
    if (!given) {
        Ulvlogger::LogErrorFormat("The popup {0} was opened without requirements.", type);
        Close();
        return;
    }

    // Works on a copy, since empty lines are dropped from it and BuyRequirementsPopup lowers its
    // counts.
    requirements = *given;
    std::erase_if(requirements, [](const Requirement& each) { return each.count <= 0; });
    ReadText("buttonText", buttonString);
    ReadText("reasonDetails", reasonDetails);
    ShowRequirements();
}

void ConfirmRequirementsPopup::ShowRequirements() {
    acceptButtonText->SetText(true, buttonString);
    list->SetData(requirements);
}

void ConfirmRequirementsPopup::AcceptButton_clicked() {
    if (isAvailable()) {
        AnswerAndClose([this] { CallAcceptEvent(gemCount); });
        return;
    }

    const AnyMap offer{{"title", "gem_use_header"},          {"message", "gem_use_info"},
                       {"buttonText", "consume_gem_button"}, {"overlayEnabled", true},
                       {"requirements", requirements},       {"reasonDetails", reasonDetails}};
    _popupManager()
        ->Add<BaseConfirmPopup>(PopupType::buyRequirements, offer)
        ->OnAccept.Add(this, &ConfirmRequirementsPopup::CompleteRequirementsPopup_AcceptHandler);
}

void ConfirmRequirementsPopup::CompleteRequirementsPopup_AcceptHandler(const BasePopupArgs& args) {
    // A purchase for 12 gems passes 12 on to the final accept, but one paid with a video passes 0,
    // since no gems were spent.
    gemCount = args.payload["videoGemsGained"].GetOr(0) > 0 ? 0 : args.data.GetOr(0);
    // Runs the whole check again instead of accepting at once. If something is still short, the
    // offer opens anew.
    AcceptButton_clicked();
}

void BuyRequirementsPopup::OnCreated() {
    video->Watched.Add(this, &BuyRequirementsPopup::Video_Watched);
}

void BuyRequirementsPopup::ShowRequirements() {
    // Turns needed counts into missing ones. With 10 needed and 7 in stock 3 remain; with 12 in
    // stock the result is -2, and the line is dropped below.
    for (Requirement& needed : requirements)
        needed.count = Truncate<int>(static_cast<double>(needed.count) - needed.product->numAvailables());
    std::erase_if(requirements, [](const Requirement& missing) { return missing.count <= 0; });
    list->SetData(requirements);

    requiredGems = GetRequieredGems();
    video->Offer(requiredGems);
    // The last accept disabled the button, and the kept instance would open with it still
    // disabled.
    acceptButton->SetInteractable(true);
    acceptButtonText->SetText(true, buttonString, requiredGems);
    GUIUtils::ShowGemPrice(acceptButtonText->text(), requiredGems);
}

void BuyRequirementsPopup::AcceptButton_clicked() {
    // Stops a second tap from paying twice.
    acceptButton->SetInteractable(false);
    if (!_purchaseManager()->TryToConsumeGem(requiredGems, Player::Reason::BuyRequirements, reasonDetails)) {
        // When the payment fails nothing is granted, and the popup that asked closes along with
        // this one.
        _popupManager()->RemoveAll();
        return;
    }
    // The goods must arrive before the answer, because the popup that asked checks the stock again
    // on accept and would otherwise open this offer once more.
    GrantShortfall(reasonDetails);
    AnswerAndClose([this] { CallAcceptEvent(requiredGems); });
}

void BuyRequirementsPopup::Video_Watched() {
    GrantShortfall(reasonDetails + "WithAd");
    AnswerAndClose([this] { CallTapsellAcceptEvent(requiredGems); });
    _player()->UpdateMoneyGUI(true);
    _player()->UpdateResourceGUI(true);
}

void BuyRequirementsPopup::GrantShortfall(const std::string& cause) const {
    for (const Requirement& missing : requirements)
        _player()->AddResourceGainedWithGem(missing, Player::Reason::BuyRequirements, cause);
}

} // namespace marnavo
