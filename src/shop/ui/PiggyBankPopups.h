#pragma once

#include "core/events/Events.h"
#include "shop/ui/PackPurchasePopup.h"
#include "ui/popups/BasePopup.h"

namespace marnavo {

class Slider;
class StorePack;
class TextLocalization;

// The piggy bank: its savings against the capacity and its half, the price with its discount, and while the bank is
// full the time that is left to buy it. It can be bought only once it is purchasable or full.
class PiggyBankPopup : public PackPurchasePopup {
public:
    Ref<Button> okayButton;
    Ref<Button> closeButton;
    Ref<Button> helpButton;
    Ref<TextLocalization> descriptionText;
    Ref<TextLocalization> milestone2Text;
    Ref<TextLocalization> milestone1Text;
    Ref<TextLocalization> piggyCurrency;
    Ref<TextLocalization> costText;
    Ref<TextLocalization> originalCostText;
    Ref<Node> originalCostGameObject;
    Ref<Node> bonusObject;
    Ref<TextLocalization> bonusAmountText;
    Ref<TextLocalization> remainingTimeText;
    Ref<Node> remainingTimeObject;
    Ref<Slider> slider;
    int piggyCurrencyAmount = 0;

    void Open(const Any& data) override;
    // Closes the popup when the shop has no piggy bank to sell. It and the two below return at once.
    void SetData();
    void UpdateUI(int remainingTime);
    void SetSlideState();
    // Only a bank that is purchasable or full is bought; otherwise the player is told so.
    void StartPurchase() override;

private:
    void OnCreated() override;
    Task<> FillSavings(int remainingTime);
    Task<> FillBar();
    void RemindingTimeChangeHandler(const Events::TimeChangeEventArgs& args);
    void PiggyBankStateChangedHandler();
};

// What the piggy bank is, in two steps.
class PiggyBankInfoPopup : public BasePopup {
public:
    Ref<Node> wholeAnimatedObjects;
    Ref<Node> extraTutorialSteps;
    Ref<Button> closeButton;
    int step = 0;

    void Open(const Any& data) override;
    // For the page's next button.
    void NextSteps();

private:
    void OnStart() override;
};

} // namespace marnavo
