#pragma once

#include "shop/ui/ShopTabView.h"
#include "ui/lists/ListEvent.h"
#include "ui/screens/BaseScreen.h"

namespace marnavo {

class Button;
class ScreenGemIndicator;
class ScreenMoneyIndicator;
class StorePack;
class TextLocalization;

// The gem packs and the offer links of the shop's first tab.
class PurchaseShopView : public ShopTabView {
public:
    Ref<ListUI> shopItemsList;

    void Open() override;
    void ScreenPushTransitionCompleted() override;
    void StartClosing() override;
    void Closed() override;

private:
    void ShopItemsList_InitializeCompeleted();
    void ShopItemsList_Change(const ListEvent::ListChangeEventArgs& args);
};

// The shop: gem packs, bundles and exchanges, and the daily rewards, each in a tab. The payload's "selectedTab"
// chooses the tab.
class NewPurchaseScreen : public BaseScreen {
public:
    MARNAVO_NESTED_ENUM(ViewTypes, Shop, Bundles, DailyRewards);

    Ref<ShopTabView> purchaseShopView;
    Ref<ShopTabView> purchaseBundlesView;
    // Absent in a game without daily rewards.
    Ref<ShopTabView> purchaseDailyrewardsView;
    Ref<ListUI> tabsList;
    Ref<TextLocalization> title;
    Ref<ScreenGemIndicator> gemIndicator;
    Ref<ScreenMoneyIndicator> moneyIndicator;
    Ref<Button> close;

    int tabIndex = 0;

    void Open(const ScreenArgs* args) override;
    void Set(const ScreenArgs* args) override;
    void OnPushTransitionCompleted() override;
    void StartClosing() override;
    void Closed() override;
    void SelectTab(int index);

private:
    void OnStart() override;
    void TabsList_Change(const ListEvent::ListChangeEventArgs& args);
    std::vector<Ref<ShopTabView>> views() const;

    bool initialized = false;
};

} // namespace marnavo
