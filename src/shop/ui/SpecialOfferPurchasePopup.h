#pragma once

#include "core/events/Events.h"
#include "shop/ui/PackPurchasePopup.h"

#include <map>

namespace marnavo {

class StorePack;
class TextLocalization;

// The special offer that the shop advertises: what it holds, its price and discount, and the time that it has left.
class SpecialOfferPurchasePopup : public PackPurchasePopup {
public:
    Ref<TextLocalization> title;
    Ref<Button> closeButton;
    Ref<Node> gemOutcome;
    Ref<Node> moneyOutcome;
    // One child for each item that an offer may hold, named after it, maybe followed by ":" and anything.
    Ref<Node> randomItemOutcomeParent;
    Ref<TextLocalization> costText;
    Ref<TextLocalization> originalCostText;
    Ref<Node> originalCostGameObject;
    Ref<Node> bonusObject;
    Ref<TextLocalization> bonusAmountText;
    Ref<TextLocalization> remainingTimeText;
    std::map<std::string, Ref<Node>> randomItemOutcomeObjects;
    Events::TimeChangeHandler SpecialOfferpackTimeChange;

    // Without an offer to show it closes again.
    void Open(const Any& data) override;
    void SetData(std::shared_ptr<StorePack> shown);
    void ResetOutcomeGameObjects();
    void UpdateIndicator();
    void SpecialOfferPackCountdownCallback(int remaining, int elapsed, int total);

private:
    void OnCreated() override;
    void ShowCount(Node& holder, int count);
};

} // namespace marnavo
