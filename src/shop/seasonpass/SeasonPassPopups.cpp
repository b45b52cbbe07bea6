#include "shop/seasonpass/SeasonPassPopups.h"

#include "base/Ulvlogger.h"
#include "engine/tween/Animator.h"
#include "engine/widgets/Button.h"
#include "model/StorePack.h"
#include "progress/seasonpass/SeasonPassTab.h"
#include "shop/PurchaseManager.h"
#include "shop/ui/renderers/BundleRenderers.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void SeasonPassPurchasePopup::OnCreated() {
    BasePopup::OnCreated();
    closeButton->Clicked.Add(this, &SeasonPassPurchasePopup::ClosePanel);
}

// The season pass is the first of the shop's bundles.
void SeasonPassPurchasePopup::Open(const Any&) {
    BasePopup::Open({});
    const auto& bundles = _purchaseManager()->bundles();
    if (bundles.empty()) {
        pack = nullptr;
        After(0s, [this] { ClosePanel(); });
        return;
    }
    pack = std::shared_ptr<StorePack>(bundles.front()->Deepclone());
    purchaseBundlesViewItemRenderer->SetData(pack);
    ArmPurchaseButton();
    message->SetText(true, "messageTicket_info_popup_message");
}

void SeasonPassInfoPopup::OnCreated() {
    BasePopup::OnCreated();
    step = 0;
    closeButton->Clicked.Add(this, &SeasonPassInfoPopup::Close);
    nextSteps->Clicked.Add(this, &SeasonPassInfoPopup::NextSteps);
}

void SeasonPassInfoPopup::Open(const Any& data) {
    if (data.GetOr<std::string>() == EnumName(SeasonPassTab::PassRoad)) {
        step = 0;
        extraTutorialSteps->node().SetActive(true);
        extraTutorialSteps->SetTrigger("TransitionToIdle");
        topDescription->node().SetActive(true);
        downDescription->node().SetActive(false);
        wholeAnimatedObjects->SetActive(false);
    } else
        ShowGeneralPage();
    titleText->SetText(true, "How_SeasonPass_Works");
    messageQuest->SetText(true, "messageQuest_info_popup_message");
    messageEarn->SetText(true, "messageEarn_info_popup_message");
    messageReward->SetText(true, "messageReward_info_popup_message");
    messageTicket->SetText(true, "messageTicket_info_popup_message");
    topDescription->SetText(true, "seasonpass_passroad_freeline");
}

void SeasonPassInfoPopup::NextSteps() {
    if (step == 0) {
        extraTutorialSteps->SetTrigger("TransitionToSecondPosition");
        topDescription->node().SetActive(false);
        downDescription->node().SetActive(true);
        downDescription->SetText(true, "seasonpass_passroad_pricyline");
    } else
        ShowGeneralPage();
    ++step;
}

void SeasonPassInfoPopup::ShowGeneralPage() {
    extraTutorialSteps->node().SetActive(false);
    wholeAnimatedObjects->SetActive(true);
}

void SeasonPassPurchaseScreen::OnCreated() {
    BaseScreen::OnCreated();
    purchaseButton->Clicked.Add(this, &SeasonPassPurchaseScreen::PurchaseSeasonPassBundel);
}

void SeasonPassPurchaseScreen::Open(const ScreenArgs* args) {
    BaseScreen::Open(args);
    try {
        _navigator()->Push(ScreenType::new_purchase, {.payload = AnyMap{{"selectedTab", 1}}});
        descriptionText->SetText(true, "special_offer_description");
    } catch (const std::exception& error) {
        Ulvlogger::LogError("SeasonPassPurchaseScreen.Open: " + std::string(error.what()));
    }
}

void SeasonPassPurchaseScreen::PurchaseSeasonPassBundel() {
    if (pack)
        _purchaseManager()->Purchase(pack);
    Close();
}

} // namespace marnavo
