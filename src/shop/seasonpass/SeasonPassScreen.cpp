/*
 * Runs the season pass screen, from the wait for a running season to the close at its end. Open
 * covers the screen and asks whether the player takes part; that answer or a later registration
 * leads to ShowSeason, which uncovers the tabs, the offer and the countdown. Tab changes by tap,
 * argument or timer meet in SelectTab, which keeps the list, tabIndex and selectedTab in step.
 * SetUp fills the tab list after a wait of its own, so ShowSeason and Set first test that it has
 * entries.
 */
#include "shop/seasonpass/SeasonPassScreen.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "core/Toolbox.h"
#include "core/analytics/Analytics.h"
#include "core/resources/DynamicAssetsManager.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeManagerCore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "hud/indicators/ScreenIndicators.h"
#include "jshost/JsScript.h"
#include "jshost/JsScriptClientEvents.h"
#include "model/StorePack.h"
#include "progress/seasonpass/PassRoadController.h"
#include "progress/seasonpass/SeasonPassController.h"
#include "shop/PurchaseManager.h"
#include "shop/seasonpass/QuestView.h"
#include "shop/ui/ShopTabView.h"
#include "shop/ui/renderers/BundleRenderers.h"
#include "ui/lists/ListUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void SeasonPassScreen::OnCreated() {
    BaseScreen::OnCreated();
    SetUp();
}

Task<> SeasonPassScreen::SetUp() {
    const JsValue perks = co_await JsScript::PerkController::IsPerkSystemEnabled();
    if (!perks.IsBoolean()) {
        Ulvlogger::LogError("SeasonPassScreen: boolean expected of the perk system");
        co_return;
    }
    // The rows are the numbers of ViewTypes in their order, since SelectTab uses one number as
    // both row and tab. Perks can be left off because it is the last row.
    AnyList tabs{static_cast<int>(ViewTypes::Quest), static_cast<int>(ViewTypes::PassRoad)};
    if (perks.AsBoolean())
        tabs.emplace_back(static_cast<int>(ViewTypes::Perks));
    tabsList->SetData(tabs);
    tabsList->SetSelectedIndex(static_cast<int>(selectedTab));
    // Added after the first selection, so that making it does not already open and log a tab.
    tabsList->Change.Add(this, &SeasonPassScreen::TabsList_ChangedHandler);
    purchaseButton->Clicked.Add(this, [] { SeasonPassController::instance()->OpenSeasonPassPurchasePopup(); });
    helpButton->Clicked.Add(this, [this] { _popupManager()->Add(PopupType::seasonPassInfo, EnumName(selectedTab)); });
    eventBackground->node().SetActive(DynamicAssetsManager::Instance()->setTexture(*eventBackground, "sp-screen"));
}

void SeasonPassScreen::Open(const ScreenArgs* arguments) {
    try {
        waitingTimerbc->SetActive(true);
        closeButton->node().SetActive(false);
        BaseScreen::Open(arguments);
        // Subscribed before the checks start, so that a registration arriving while they wait is
        // not missed.
        SeasonPassController::instance()->OnSeasonpassRegistered.Add(this, &SeasonPassScreen::OnSeasonPassRegistered);
        LoadActiveSeasonPassContent();
    } catch (const std::exception& error) {
        Ulvlogger::LogError("SeasonPassScreen.Open: " + std::string(error.what()));
    }
}

// Pushed again while it shows the season, as the tutorial and a purchase do, it turns to the tab asked for.
void SeasonPassScreen::Set(const ScreenArgs* arguments) {
    BaseScreen::Set(arguments);
    if (!arguments)
        return;
    // Copied, because ShowSeason may read the arguments only after waits, when the caller's may be
    // gone.
    args = *arguments;
    // The close button doubles as the sign that the season is shown: Open hides it and ShowSeason
    // brings it back. Before that, storing the arguments is enough, as ShowSeason takes the tab
    // from them.
    if (closeButton->node().switchedOn() && tabsList->count() > 0) {
        TakeTabFromArguments();
        SelectTab(tabIndex);
    }
}

Task<> SeasonPassScreen::LoadActiveSeasonPassContent() {
    // A no to either question leaves the cover up; OnSeasonPassRegistered is then the way on.
    if (!(co_await JsScript::SeasonPassController::isSeasonPassActivated()).ToBoolean())
        co_return;
    if (!(co_await JsScript::SeasonPassController::isPlayerRegisteredToSeasonPass()).ToBoolean())
        co_return;
    co_await ShowSeason(false);
}

// A registration that arrives after the player has left the screen concerns it no more.
void SeasonPassScreen::OnSeasonPassRegistered() {
    if (IsShown())
        ShowSeason(true);
}

Task<> SeasonPassScreen::ShowSeason(bool afterRegistration) {
    // A player already registered sees the tabs at once, while after a registration the cover
    // stays until both times are loaded.
    if (!afterRegistration) {
        closeButton->node().SetActive(true);
        waitingTimerbc->SetActive(false);
    }
    passCurrencyIndicator->RefreshOnOpen();
    TakeTabFromArguments();
    if (tabsList->count() > 0)
        SelectTab(tabIndex);
    SetDataPriceSesaonPassButton();
    _timeManager()->SecondPulse.Add(this, &SeasonPassScreen::TimeManager_ChangeHandler);
    SeasonPassController& controller = *SeasonPassController::instance();
    // Both times are brought to seconds, the unit the countdown compares in: 1700000000000 becomes
    // 1700000000, which fits a 32-bit int where the undivided number would not.
    questTime = ChangeToSeconds(co_await controller.GetQuestTime());
    completionTime = ChangeToSeconds(co_await controller.GetCompletionTime());
    if (afterRegistration) {
        JsScriptClientEvents::SeasonPassCompletionTimePassed.Add(this, &SeasonPassScreen::OnCompletionTimePassed);
        JsScriptClientEvents::SeasonPassQuestTimePassed.Add(this, &SeasonPassScreen::OnQuestTimePassed);
        waitingTimerbc->SetActive(false);
        closeButton->node().SetActive(true);
    } else {
        JsScriptClientEvents::SeasonPassQuestTimePassed.Add(this, &SeasonPassScreen::OnQuestTimePassed);
        JsScriptClientEvents::SeasonPassCompletionTimePassed.Add(this, &SeasonPassScreen::OnCompletionTimePassed);
    }
}

void SeasonPassScreen::TakeTabFromArguments() {
    if (!args.payload.Has("selectedTab"))
        return;
    // A value that is no int or names no tab leaves tabIndex as it was, so the callers select the
    // present tab again.
    if (const auto wanted = args.payload["selectedTab"].Get<int>();
        wanted && IsDefined(static_cast<ViewTypes>(*wanted)))
        tabIndex = *wanted;
}

Task<> SeasonPassScreen::SetDataPriceSesaonPassButton() {
    try {
        // Nor is a pass sold that would earn nothing more, once the quests are over.
        const bool sold = !co_await PassRoadController::instance()->isSeasonPassPurchased() &&
                          (co_await JsScript::SeasonPassController::isSeasonPassSellableAsync()).ToBoolean();
        purchaseBundlesViewItemRenderer->node().SetActive(sold);
        offerPanel->SetActive(sold);
        if (!sold)
            co_return;
        const auto& bundles = PurchaseManager::instance()->bundles();
        if (bundles.empty())
            throw std::runtime_error("there is no season pass bundle");
        purchaseBundlesViewItemRenderer->SetData(std::shared_ptr<StorePack>(bundles.front()->Deepclone()));
    } catch (const std::exception& error) {
        purchaseButton->node().SetActive(false);
        Ulvlogger::LogError("Set data price sesaonpass failed. " + std::string(error.what()));
    }
}

void SeasonPassScreen::SelectTab(int index) {
    tabsList->SetSelectedIndex(index);
    tabIndex = index;
    selectedTab = static_cast<ViewTypes>(index);
    switch (selectedTab) {
    case ViewTypes::Perks: PerksView(); break;
    case ViewTypes::PassRoad: SeasonPassView(); break;
    case ViewTypes::Quest: QuestView(); break;
    default: break;
    }
    UpdateFooterText(index);
}

void SeasonPassScreen::QuestView() {
    DisableAllViews();
    questPanel->SetActive(true);
    questView->Open();
    LogTab("quest_tab");
}

void SeasonPassScreen::SeasonPassView() {
    ShowTab(passRoadPanel, passRoadView, "passroad_tab");
}

void SeasonPassScreen::PerksView() {
    ShowTab(perksPanel, perksView, "perks_tab");
}

void SeasonPassScreen::ShowTab(Ref<Node> panel, Ref<ShopTabView> view, const char* id) {
    DisableAllViews();
    panel->SetActive(true);
    view->Open();
    LogTab(id);
}

void SeasonPassScreen::LogTab(const char* id) {
    // SelectTab also runs without a tap, from ShowSeason and at the end of the quest time, so
    // these events count more than the player's own taps.
    Analytics::LogEvent("seasonpass", {{"version", ToString(SeasonPassController::instance()->GetSeasonPassVersion())},
                                       {"id", id},
                                       {"description", "clicked"}});
}

void SeasonPassScreen::DisableAllViews() {
    for (const Ref<Node>& panel : {questPanel, passRoadPanel, perksPanel})
        panel->SetActive(false);
}

void SeasonPassScreen::UpdateFooterText(int tab) {
    footerText->SetText(true, Format("seasonpass_footer_{0}", EnumName(static_cast<ViewTypes>(tab))));
}

void SeasonPassScreen::TabsList_ChangedHandler(const ListEvent::ListChangeEventArgs& change) {
    // A change to the tab already open is ignored, or it would be opened and logged twice. The
    // row's item is the tab's number that SetUp stored, with the row's index to fall back on.
    if (tabIndex != change.selectedIndex)
        SelectTab(change.selectedItem.GetOr<int>(change.selectedIndex));
}

void SeasonPassScreen::TimeManager_ChangeHandler(const Events::TimeChangeEventArgs& pulse) {
    const int now = pulse.utcNow;
    const int serverNow = TimeManagerCore::UtcNowTimestamp();
    // The pulse's time picks the phase, but the remaining time is counted from TimeManagerCore's
    // clock, and the two may differ. With questTime 1000, a pulse of 999 and a clock of 1002, max
    // turns -2 into 0.
    if (now < questTime) {
        seasonPassTimeText->SetText(true, Toolbox::ConvertToTimeFormat(std::max(0, questTime - serverNow)));
        seasonPassDescriptionTimeText->SetText(true, "seasonPass_remaining_time_description");
    } else if (now < completionTime) {
        seasonPassTimeText->SetText(true, Toolbox::ConvertToTimeFormat(std::max(0, completionTime - serverNow)));
        seasonPassDescriptionTimeText->SetText(true, "seasonPass_remaining_extra_time_description");
    } else
        seasonPassDescriptionTimeText->SetText(false, "SeasonPass finished wait for next wave");
}

void SeasonPassScreen::OnQuestTimePassed() {
    SeasonPassController& controller = *SeasonPassController::instance();
    if (controller.isSeasonPassScreenClosedInTimesUp)
        return;
    // The flag sits on the shared controller and not on the screen, so the move to the road is not
    // repeated while it stays set there.
    controller.isSeasonPassScreenClosedInTimesUp = true;
    JsScriptClientEvents::SeasonPassQuestTimePassed.Remove(this, &SeasonPassScreen::OnQuestTimePassed);
    SelectTab(static_cast<int>(ViewTypes::PassRoad));
}

// The navigator's close acts on the screen on top, which at the season's end need not be this one.
void SeasonPassScreen::OnCompletionTimePassed() {
    JsScriptClientEvents::SeasonPassCompletionTimePassed.Remove(this, &SeasonPassScreen::OnCompletionTimePassed);
    if (IsShown())
        Close();
}

bool SeasonPassScreen::IsShown() const {
    // An opened screen can lie under another, so the navigator is asked for the last screen as
    // well.
    return opened && _navigator()->GetLastScreenType() == ScreenType::seasonpass;
}

void SeasonPassScreen::ShowHelpPopUp() {
    _popupManager()->Add(PopupType::seasonPassInfo);
}

void SeasonPassScreen::Closed() {
    BaseScreen::Closed();
    // tabIndex goes back to 0 before the list does. A change event from the list then finds the
    // two equal, and TabsList_ChangedHandler does not open the quest tab on a closing screen.
    tabIndex = 0;
    selectedTab = ViewTypes::Quest;
    tabsList->SetSelectedIndex(0);
    questView->Closed();
    passRoadView->Closed();
}

} // namespace marnavo
