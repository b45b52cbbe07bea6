#pragma once

#include "core/events/Events.h"
#include "progress/seasonpass/SeasonPassTab.h"
#include "ui/lists/ListEvent.h"
#include "ui/screens/BaseScreen.h"

namespace marnavo {

class Button;
class Image;
class PassCurrencyIndicator;
class PurchaseBundlesViewItemRenderer;
class QuestView;
class ShopTabView;
class TextLocalization;

// The season pass: its quests, its road of free and paid rewards and its perks, each in a tab, with the countdown to
// the quest period's end and then to the season's. It waits, without a way out, until the bundle says that a season
// runs and that the player takes part.
class SeasonPassScreen : public BaseScreen {
public:
    using ViewTypes = SeasonPassTab;
    MARNAVO_NESTED_ENUM(CachedDataState, None, Updated, NeedToUpdate);

    Ref<ListUI> tabsList;
    int tabIndex = 0;
    Ref<Image> eventBackground;
    Ref<QuestView> questView;
    Ref<ShopTabView> passRoadView;
    Ref<ShopTabView> perksView;
    Ref<PassCurrencyIndicator> passCurrencyIndicator;
    Ref<Node> questPanel;
    Ref<Node> passRoadPanel;
    Ref<Node> perksPanel;
    Ref<Button> helpButton;
    Ref<Button> closeButton;
    Ref<TextLocalization> seasonPassTimeText;
    Ref<TextLocalization> seasonPassDescriptionTimeText;
    ViewTypes selectedTab = ViewTypes::Quest;
    Ref<PurchaseBundlesViewItemRenderer> purchaseBundlesViewItemRenderer;
    // What holds the offer beside the lists, which take its room once the pass is bought.
    Ref<Node> offerPanel;
    Ref<Button> purchaseButton;
    int questTime = 0;
    int completionTime = 0;
    Ref<Node> waitingTimerbc;
    Ref<TextLocalization> footerText;
    CachedDataState cachedDataState = CachedDataState::NeedToUpdate;
    ScreenArgs args;

    void Open(const ScreenArgs* arguments) override;
    void Set(const ScreenArgs* arguments) override;
    void Closed() override;
    void SelectTab(int index);
    void ShowHelpPopUp();

    void TabsList_ChangedHandler(const ListEvent::ListChangeEventArgs& change);
    void TimeManager_ChangeHandler(const Events::TimeChangeEventArgs& pulse);
    void OnSeasonPassRegistered();
    void OnQuestTimePassed();
    void OnCompletionTimePassed();

    static int ChangeToSeconds(double milliseconds) { return static_cast<int>(milliseconds / 1000); }

private:
    void OnCreated() override;
    Task<> SetUp();
    Task<> LoadActiveSeasonPassContent();
    Task<> ShowSeason(bool afterRegistration);
    Task<> SetDataPriceSesaonPassButton();
    void TakeTabFromArguments();
    void QuestView();
    void SeasonPassView();
    void PerksView();
    void ShowTab(Ref<Node> panel, Ref<ShopTabView> view, const char* id);
    void LogTab(const char* id);
    void UpdateFooterText(int tab);
    void DisableAllViews();
    bool IsShown() const;
};

} // namespace marnavo
