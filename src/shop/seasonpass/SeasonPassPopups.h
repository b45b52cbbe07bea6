#pragma once

#include "base/Task.h"
#include "shop/ui/PackPurchasePopup.h"
#include "ui/popups/BasePopup.h"
#include "ui/screens/BaseScreen.h"

namespace marnavo {

class Animator;
class Button;
class Image;
class PurchaseBundlesViewItemRenderer;
class StorePack;
class TextLocalization;

// Offers the paid season pass, and hands it to the store.
class SeasonPassPurchasePopup : public PackPurchasePopup {
public:
    Ref<TextLocalization> title;
    Ref<TextLocalization> message;
    Ref<PurchaseBundlesViewItemRenderer> purchaseBundlesViewItemRenderer;
    Ref<Button> closeButton;

    // Without a season pass in the shop it closes again.
    void Open(const Any& data) override;

private:
    void OnCreated() override;
};

// How the season pass works; opened from the road, it first walks through the free and the paid line.
class SeasonPassInfoPopup : public BasePopup {
public:
    Ref<TextLocalization> topDescription;
    Ref<TextLocalization> downDescription;
    Ref<TextLocalization> titleText;
    Ref<TextLocalization> messageQuest;
    Ref<TextLocalization> messageEarn;
    Ref<TextLocalization> messageReward;
    Ref<TextLocalization> messageTicket;
    Ref<Node> wholeAnimatedObjects;
    Ref<Animator> extraTutorialSteps;
    Ref<Button> nextSteps;
    Ref<Button> closeButton;
    // In the place of nextSteps on the general page, which is the last: it closes the popup.
    Ref<Button> okayButton;
    // The walkthrough's picture of the road's first goal: its badge's number, and the reward of each line.
    Ref<TextLocalization> laneGoal;
    Ref<Image> freeLaneIcon;
    Ref<TextLocalization> freeLaneCount;
    Ref<Image> paidLaneIcon;
    Ref<TextLocalization> paidLaneCount;
    int step = 0;

    // The data is a tab's name.
    void Open(const Any& data) override;
    void NextSteps();

private:
    Task<> lanesFill;

    void OnCreated() override;
    void ShowGeneralPage();
    Task<> ShowFirstGoal();
};

// Sends the player on to the shop's bundles. Its own button sells the pack that it was given, and with none it only
// closes.
class SeasonPassPurchaseScreen : public BaseScreen {
public:
    Ref<TextLocalization> descriptionText;
    Ref<Button> purchaseButton;
    std::shared_ptr<StorePack> pack;

    void Open(const ScreenArgs* args) override;
    void PurchaseSeasonPassBundel();

private:
    void OnCreated() override;
};

} // namespace marnavo
