/*
 * Declares the screen that combines a recycled list of offers, a countdown and a button priced in
 * gems. The trade center on the map owns the offers and the selling state; the screen itself
 * remembers only the last remaining time and whether the list is due for a restart.
 */
#pragma once

#include "hud/MapElementScreen.h"
#include "map/buildings/Building.h"
#include "ui/lists/RecyclerEventHandler.h"

namespace marnavo {

class Button;
class StorePack;
class TextLocalization;
class TradeCenter;

// The dealer's offers, or the time until the dealer comes. Gems skip the wait or replace the offers.
class TradeCenterScreen : public MapElementScreen, public IRecyclerAware {
public:
    // The button and the list must be assigned before OnCreated runs, which subscribes to the one
    // and makes this screen the owner of the other.
    Ref<Button> finishButton;
    Ref<RecyclerVerticalScroll> recyclerVerticalScroll;
    Ref<TextLocalization> messageText;
    Ref<TextLocalization> gemCountText;
    Ref<Node> closeMessageText;
    Ref<TextLocalization> gemUsageMessageText;

    void Open(const ScreenArgs* args) override;
    void OnPushTransitionCompleted() override;
    void StartClosing() override;
    void Upgrade(const std::string& title, const std::string& message, const std::string& buttonText) override;
    void OnClickEventCalled(const ListEvent::ListCustomEventArgs& args) override;

protected:
    void OnCreated() override;

private:
    using PopupArgs = BaseConfirmPopup::BasePopupArgs;

    static TradeCenter& tradeCenter();
    static bool isSelling();

    void CreateList();
    void ShowOffers(bool shown) const;
    void RestartList() const;
    void TradeCenter_SellingStateChangeHandler();
    void TradeCenter_PackTimeChangeHandler();

    int GemCalculator() const;
    void FinishButton_ClickHandler();
    void FinishPopup_AcceptHandler(const PopupArgs& args);

    void BuyOffer(const std::shared_ptr<StorePack>& pack, Building::Payment payment);
    // Call this only after the script has fired the deal: it marks the pack as collected and
    // reports the purchase without any check of its own.
    void CompletePurchase(StorePack& pack, Building::Payment payment);
    void OfferMissingMoney(const std::shared_ptr<StorePack>& pack);
    void ConfirmRequirementsPopup_AcceptHandler(const PopupArgs& args);
    void ConfirmGemPopup_OnAcceptHandler(const PopupArgs& args);

    // Seconds until the dealer comes or goes, as last shown.
    int remaining = 0;
    // Stays true until a finished opening finds the dealer selling, and an opening during the wait
    // sets it again.
    bool isFirstLoad = true;
};

} // namespace marnavo
