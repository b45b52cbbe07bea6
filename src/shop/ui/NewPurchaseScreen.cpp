/*
 * Runs the shop screen: a tab list picks a view, and the screen keeps just that view active, sets
 * the title and opens it. SelectTab is where the routes meet: OnStart, Set, the end of the push
 * transition and a tap on a tab. tabIndex carries the choice between them, so a tab asked for in
 * Set before the tab list is filled is picked up by OnStart. One view may thus be opened several
 * times in a visit, and its Open must bear repetition. Closed hides the views and goes back to the
 * first tab.
 */
#include "shop/ui/NewPurchaseScreen.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "engine/widgets/Button.h"
#include "hud/indicators/ScreenIndicators.h"
#include "map/MapElement.h"
#include "map/SceneManager.h"
#include "model/StorePack.h"
#include "net/NetworkManager.h"
#include "platform/StoreService.h"
#include "shop/PurchaseManager.h"
#include "shop/analytics/AnalyticController.h"
#include "ui/GUIUtils.h"
#include "ui/lists/ListUI.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

// Indexed by ViewTypes, as views() is, so a new tab needs its entry at the same place in both.
constexpr const char* titles[] = {"shop", "bundles", "daily_rewards_title"};

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::string ShopBuildingId() {
    const auto shops = SceneManager::instance()->mapElements.GetAll(MapElementType::shop);
    return shops.empty() ? "" : std::to_string(shops.front()->id);
}

} // namespace

void ReportShopOpened() {
    NetworkManager::instance()->AddEvent("OnShopOpened", {{"buildingId", ShopBuildingId()}});
}

// The shop's packs in the shop tab show their larger pictures.
AnyList ShownPacks(std::initializer_list<StorePack::Type> types) {
    AnyList rows;
    for (const auto& pack : PurchaseManager::instance()->packs())
        if (std::ranges::find(types, pack->type) != types.end()) {
            // The copy keeps the manager's pack unchanged. On a shared pack, "pack-small" would
            // become "pack-new-small" at the first call and "pack-new-new-small" at the second.
            const auto clone = pack->Deepclone();
            clone->icon = Replace(clone->icon, "pack-", "pack-new-");
            // The Change handlers ask the row for exactly this pointer type; a row of another type
            // would reach them as null.
            rows.emplace_back(std::shared_ptr<StorePack>(clone));
        }
    return rows;
}

void PurchaseShopView::Open() {
    // AddIfAbsent because SelectTab can open this view again before it closes, and a second
    // handler would handle one tap twice.
    shopItemsList->InitializeCompeleted.AddIfAbsent(this, &PurchaseShopView::ShopItemsList_InitializeCompeleted);
    shopItemsList->Change.AddIfAbsent(this, &PurchaseShopView::ShopItemsList_Change);
    shopItemsList->SetData(ShownPacks({StorePack::Type::purchase, StorePack::Type::offer}));
}

void PurchaseShopView::ShopItemsList_InitializeCompeleted() {
    // The handler removes itself so that the list scrolls to its top once for each Open, not at
    // later initializations.
    shopItemsList->InitializeCompeleted.Remove(this, &PurchaseShopView::ShopItemsList_InitializeCompeleted);
    shopItemsList->SetVisibilityForScrollableItems(0s);
    shopItemsList->scrollTo(0, 0.5s, 0s);
}

void PurchaseShopView::ShopItemsList_Change(const ListEvent::ListChangeEventArgs& args) {
    const auto pack = args.selectedItem.GetOr<std::shared_ptr<StorePack>>();
    AnalyticController::LogEvent("OnStorePackClicked", {{"packType", pack ? EnumName(pack->type) : "null"}});
    if (!pack)
        return;
    if (pack->type == StorePack::Type::offer) {
        _navigator()->Pop();
        GUIUtils::OpenURL(pack->url);
    } else if (pack->type == StorePack::Type::purchase) {
        _purchaseManager()->PurchaseFromShop(pack);
    }
}

void PurchaseShopView::ScreenPushTransitionCompleted() {
    shopItemsList->SetVisibilityForScrollableItems(0s);
}

void PurchaseShopView::StartClosing() {
    // Taps on packs are ignored while the screen closes; the next Open adds the handler again.
    shopItemsList->Change.Remove(this, &PurchaseShopView::ShopItemsList_Change);
}

void PurchaseShopView::Closed() {
    shopItemsList->Invalidate(false);
}

std::vector<Ref<ShopTabView>> NewPurchaseScreen::views() const {
    return {purchaseShopView, purchaseBundlesView, purchaseDailyrewardsView};
}

void NewPurchaseScreen::OnStart() {
    BaseScreen::OnStart();
    AnyList tabs;
    // Each row holds its view's number as an int, which is what TabsList_Change reads back.
    for (const ViewTypes view : EnumValues<ViewTypes>())
        tabs.emplace_back(static_cast<int>(view));
    tabsList->SetData(tabs);
    tabsList->Change.Add(this, &NewPurchaseScreen::TabsList_Change);
    SelectTab(tabIndex);
}

void NewPurchaseScreen::Set(const ScreenArgs* args) {
    BaseScreen::Set(args);
    // std::exchange returns the old flag, so only the first Set adds the handler. With two
    // handlers, one press would pop two screens.
    if (!std::exchange(initialized, true))
        close->Clicked.Add(this, [] { Navigator::instance()->Pop(); });
    moneyIndicator->RefreshOnOpen();
    gemIndicator->RefreshOnOpen();
    if (args) {
        // A missing or undefined tab leaves tabIndex as it is, which is 0 after Closed.
        if (const auto wanted = args->payload["selectedTab"].Get<ViewTypes>(); wanted && IsDefined(*wanted))
            tabIndex = static_cast<int>(*wanted);
    }
    // While the list is still empty there is nothing to select; OnStart fills it and then selects
    // tabIndex itself.
    if (tabsList->count() > 0)
        SelectTab(tabIndex);
}

void NewPurchaseScreen::Open(const ScreenArgs* args) {
    BaseScreen::Open(args);
    ReportShopOpened();
    AnalyticController::LogEvent("OnShopOpened", {{"SpecialOffer", BoolText(_purchaseManager()->inSpecialSelling())}});
}

void NewPurchaseScreen::OnPushTransitionCompleted() {
    BaseScreen::OnPushTransitionCompleted();
    // The daily rewards are left out, as their view may be absent and views() then holds a null at
    // index 2.
    if (tabIndex == static_cast<int>(ViewTypes::Bundles) || tabIndex == static_cast<int>(ViewTypes::Shop))
        views()[tabIndex]->ScreenPushTransitionCompleted();
    SelectTab(tabIndex);
}

void NewPurchaseScreen::TabsList_Change(const ListEvent::ListChangeEventArgs& args) {
    // Selecting the current tab again does nothing, so its view isn't reopened.
    if (args.selectedIndex == tabIndex)
        return;
    // This has to come before SelectTab, while tabIndex still names the tab that is being left.
    if (tabIndex == static_cast<int>(ViewTypes::DailyRewards) && purchaseDailyrewardsView)
        purchaseDailyrewardsView->TabLeft();
    SelectTab(args.selectedItem.GetOr<int>(args.selectedIndex));
}

void NewPurchaseScreen::SelectTab(int index) {
    // The index goes straight into titles and views() below, so a number outside ViewTypes must
    // stop here.
    if (!IsDefined(static_cast<ViewTypes>(index)))
        return;
    tabsList->SetSelectedIndex(index);
    tabIndex = index;
    for (const auto& view : views())
        if (view)
            view->node().SetActive(false);
    title->SetText(true, titles[index]);
    if (const auto view = views()[index]) {
        view->node().SetActive(true);
        view->Open();
    }
    const bool ready = PurchaseManager::store().isReady();
    AnalyticController::LogEvent("OnShopOpened", {{"SelectedTab", EnumName(static_cast<ViewTypes>(index))},
                                                  {"Market", EnumName(AppController::market())},
                                                  {"Initialized", BoolText(ready)}});
    // Every tab selection asks again for the packs as long as the store isn't ready.
    if (!ready) {
        Ulvlogger::Log("NewPurchaseScreen: store not initialized and try another attemp");
        _purchaseManager()->CreateAndInitPacks();
    }
}

void NewPurchaseScreen::StartClosing() {
    BaseScreen::StartClosing();
    purchaseShopView->StartClosing();
    purchaseBundlesView->StartClosing();
}

void NewPurchaseScreen::Closed() {
    BaseScreen::Closed();
    moneyIndicator->ClearOnClose();
    gemIndicator->ClearOnClose();
    purchaseShopView->Closed();
    purchaseBundlesView->Closed();
    if (purchaseDailyrewardsView)
        purchaseDailyrewardsView->Closed();
    // Set before the list's selection, so that if the list reports index 0 as a change,
    // TabsList_Change finds it current and opens nothing.
    tabIndex = 0;
    tabsList->SetSelectedIndex(0);
    title->SetText(false, "");
    for (const auto& view : views())
        if (view)
            view->node().SetActive(false);
}

} // namespace marnavo
