/*
 * Drives the purchase popup, the info popup and the purchase screen of the season pass. OnCreated
 * connects buttons, while Open sets the state for each showing. The info popup has two routes:
 * opened for the road tab it explains the free line, then the paid line, then the general page,
 * and otherwise it goes straight to the general page. The rewards of that walkthrough are loaded
 * by a task that runs on after Open has returned.
 */
#include "shop/seasonpass/SeasonPassPopups.h"

#include "base/Ulvlogger.h"
#include "core/resources/ResourceManager.h"
#include "engine/tween/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "model/Product.h"
#include "model/StorePack.h"
#include "progress/seasonpass/PassRoadController.h"
#include "progress/seasonpass/SeasonPassTab.h"
#include "shop/PurchaseManager.h"
#include "shop/ui/renderers/BundleRenderers.h"
#include "ui/localization/Localization.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void SeasonPassPurchasePopup::OnCreated() {
    // Only the close button is connected here. The purchase button is armed in Open, once there is
    // a pack to buy.
    BasePopup::OnCreated();
    closeButton->Clicked.Add(this, &SeasonPassPurchasePopup::ClosePanel);
}

// The season pass is the first of the shop's bundles.
void SeasonPassPurchasePopup::Open(const Any&) {
    BasePopup::Open({});
    const auto& bundles = _purchaseManager()->bundles();
    if (bundles.empty()) {
        // Drops the pack of an earlier showing, so that the popup does not hold on to an offer
        // that is gone.
        pack = nullptr;
        // Puts the closing off until Open has returned, so the popup is not closed in the middle
        // of its own opening.
        After(0s, [this] { ClosePanel(); });
        return;
    }
    // The popup works on its own copy, separate from the entry in the purchase manager's list.
    pack = std::shared_ptr<StorePack>(bundles.front()->Deepclone());
    purchaseBundlesViewItemRenderer->SetData(pack);
    ArmPurchaseButton();
    message->SetText(true, "messageTicket_info_popup_message");
}

void SeasonPassInfoPopup::OnCreated() {
    BasePopup::OnCreated();
    step = 0;
    closeButton->Clicked.Add(this, &SeasonPassInfoPopup::Close);
    okayButton->Clicked.Add(this, &SeasonPassInfoPopup::Close);
    nextSteps->Clicked.Add(this, &SeasonPassInfoPopup::NextSteps);
}

void SeasonPassInfoPopup::Open(const Any& data) {
    // The data is the name of the tab from which help was asked; any other name, or no string,
    // leads to the general page.
    if (data.GetOr<std::string>() == EnumName(SeasonPassTab::PassRoad)) {
        step = 0;
        extraTutorialSteps->node().SetActive(true);
        extraTutorialSteps->SetTrigger("TransitionToIdle");
        topDescription->node().SetActive(true);
        downDescription->node().SetActive(false);
        wholeAnimatedObjects->SetActive(false);
        nextSteps->node().SetActive(true);
        okayButton->node().SetActive(false);
        // A fill from an earlier opening may still be waiting for its rewards. It is cancelled
        // first, so that two fills never write to the same lanes.
        lanesFill.Cancel();
        lanesFill = ShowFirstGoal();
    } else
        ShowGeneralPage();
    titleText->SetText(true, "How_SeasonPass_Works");
    // The texts of the general page are set on both routes, because NextSteps later only switches
    // to that page and sets none of them.
    messageQuest->SetText(true, "messageQuest_info_popup_message");
    messageEarn->SetText(true, "messageEarn_info_popup_message");
    messageReward->SetText(true, "messageReward_info_popup_message");
    messageTicket->SetText(true, "messageTicket_info_popup_message");
    topDescription->SetText(true, "seasonpass_passroad_freeline");
}

// On the road's route, the first tap finds step 0 and moves to the paid line; the second finds
// step 1 and shows the general page, which hides this button. Only an opening on the road puts the
// step back to 0.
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

// The road's first goal past the start, with its free and its paid reward. A line without a reward, or a road that is
// not cached, leaves that line its name and its text alone.
Task<> SeasonPassInfoPopup::ShowFirstGoal() {
    // Entry 0 is the free lane and entry 1 the paid one, the same order as in items below, since
    // one index is used for both.
    const std::pair<Ref<Image>, Ref<TextLocalization>> lines[] = {{freeLaneIcon, freeLaneCount},
                                                                  {paidLaneIcon, paidLaneCount}};
    // Everything is hidden before the first wait and shown again piece by piece once its data is
    // there, so the rewards of an earlier opening do not appear in the meantime.
    for (const auto& [icon, count] : lines)
        icon->node().parent()->SetActive(false);
    laneGoal->node().parent()->SetActive(false);
    try {
        PassRoadController& road = *PassRoadController::instance();
        std::shared_ptr<PassRoadPack> first;
        for (const auto& pack : co_await road.GetAllPassRoadPackToShow())
            if (pack->id != PassRoadController::startPackId) {
                first = pack;
                break;
            }
        if (!first)
            co_return;
        laneGoal->SetText(false, Localization::GetNumbers(ToString(road.GetPassRoadPackGoalbyPackID(first->id))));
        laneGoal->node().parent()->SetActive(true);
        const std::shared_ptr<PassRoadItem> items[] = {road.GetFreePassRoadItembyPackID(first->id),
                                                       road.GetPricyPassRoadItembyPackID(first->id)};
        for (int line = 0; line < 2; ++line) {
            if (!items[line])
                continue;
            // Only the first reward of a line is shown, with a plus before its count: 50 is passed
            // on as "+50". The lines are loaded one after the other, so the free one can appear
            // before the paid one.
            const std::vector<Requirement> rewards = co_await items[line]->GetRewards();
            if (rewards.empty() || !rewards.front().product)
                continue;
            const auto& [icon, count] = lines[line];
            icon->SetSprite(ResourceManager::GetSprite(rewards.front().product->name));
            count->SetText(false, Localization::GetNumbers("+" + ToString(rewards.front().count)));
            icon->node().parent()->SetActive(true);
        }
    } catch (const std::exception& error) {
        // Nothing awaits this task, so a failure ends here. Parts that were already shown stay,
        // and the rest remain hidden.
        Ulvlogger::LogError("SeasonPassInfoPopup.ShowFirstGoal: " + std::string(error.what()));
    }
}

// Nothing follows the general page, so its button closes the popup.
void SeasonPassInfoPopup::ShowGeneralPage() {
    extraTutorialSteps->node().SetActive(false);
    wholeAnimatedObjects->SetActive(true);
    nextSteps->node().SetActive(false);
    okayButton->node().SetActive(true);
}

void SeasonPassPurchaseScreen::OnCreated() {
    BaseScreen::OnCreated();
    purchaseButton->Clicked.Add(this, &SeasonPassPurchaseScreen::PurchaseSeasonPassBundel);
}

void SeasonPassPurchaseScreen::Open(const ScreenArgs* args) {
    BaseScreen::Open(args);
    try {
        // Opening this screen also pushes the general purchase screen with its tab 1 selected. If
        // the push throws, the description is not set either and only the log tells of it.
        _navigator()->Push(ScreenType::new_purchase, {.payload = AnyMap{{"selectedTab", 1}}});
        descriptionText->SetText(true, "special_offer_description");
    } catch (const std::exception& error) {
        Ulvlogger::LogError("SeasonPassPurchaseScreen.Open: " + std::string(error.what()));
    }
}

// Closes the screen whether or not there was a pack to buy.
void SeasonPassPurchaseScreen::PurchaseSeasonPassBundel() {
    if (pack)
        _purchaseManager()->Purchase(pack);
    Close();
}

} // namespace marnavo
