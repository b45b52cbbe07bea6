#pragma once

#include "hud/LinkedMapElementScreen.h"

namespace marnavo {

class CustomerCharacter;
class ListUI;
class SkeletonImage;
class TextLocalization;

// A customer's order, to fill or to refuse.
class OrderScreen : public LinkedMapElementScreen {
public:
    Ref<SkeletonImage> skeleton;
    Ref<TextLocalization> infoText;
    Ref<Node> rightPanel;
    // In its place while the order is a refused one.
    Ref<Node> waitingPanel;
    Ref<ListUI> requirementsListUI;
    Ref<TextLocalization> moneyText;
    Ref<TextLocalization> xpText;
    // Where the pay flies from.
    Ref<Node> moneyZone;
    Ref<Node> xpZone;
    Ref<Button> fillButton;
    Ref<Button> refreshButton;

    void Open(const ScreenArgs* args) override;
    void Set(const ScreenArgs* args) override;

protected:
    void OnCreated() override;

private:
    void ShowCustomer();
    void ShowOrder();
    bool canAnswer() const;
    void RefreshOrder();
    // With what the player gave for missing goods: gems, or a video worth that many.
    void FillOrder(int gems, int adsGemGain);
    void OfferMissingGoods();
    void BuyRequirementsPopup_AcceptHandler(const BaseConfirmPopup::BasePopupArgs& args);
    void Settle();

    Ref<CustomerCharacter> character;
    bool calledByOpen = false;
};

} // namespace marnavo
