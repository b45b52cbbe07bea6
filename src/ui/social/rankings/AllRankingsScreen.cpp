/*
 * Runs the rankings screen and the popup that lists the leagues. The tabs are built from the
 * script variable "@ranks", and a change of tab ends in SelectTab(), whether it comes from the tab
 * list, the end of the opening transition or the way back from a tribe's profile. That profile
 * arrives through a static event of the player menu and takes the place of the ranking views until
 * it is closed. The popup builds its rows once, scrolls to the player's league and reports
 * horizontal drags to its listeners.
 */
#include "ui/social/rankings/AllRankingsScreen.h"

#include "base/Strings.h"
#include "core/GameManager.h"
#include "core/net/ServerLink.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "rules/ScriptEngine.h"
#include "ui/lists/ListUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/social/players/FriendItemButtonListTooltipTrigger.h"
#include "ui/social/rankings/RankingView.h"
#include "ui/social/tribe/TribeProfileViews.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

using Types = RankingTab::Types;

constexpr Seconds leagueScroll = 0.5s;

// A number, or a tab's type, from the opener's payload.
std::optional<Types> TabIn(const Any& value) {
    if (const auto type = value.Get<Types>())
        return type;
    // A number isn't checked against the tabs. SelectTab() finds no tab for an unknown one and
    // leaves the ranking views as they are.
    if (value.kind() == Any::Kind::int32 || value.kind() == Any::Kind::int64)
        return static_cast<Types>(value.As<int>());
    return std::nullopt;
}

} // namespace

void AllRankingsScreen::OnCreated() {
    BaseScreen::OnCreated();
    tabButtonsList->Change.Add(this, &AllRankingsScreen::TabList_Change);
    allLeagues->Clicked.Add(this, &AllRankingsScreen::ShowAllRankings);
    helpButton->Clicked.Add(this, &AllRankingsScreen::ShowHelp);
    FriendItemButtonListTooltipTrigger::OnToolTipSelectResult.Add(this, &AllRankingsScreen::ShowTribeProfile);
    OtherTribeProfileView::OnBackButtonClicked.Add(this, &AllRankingsScreen::BackFromTribeProfile);
    if (const auto& tribe = _player()->tribe; tribe && _player()->hasTribe())
        tribe->DataChanged.Add(this, &AllRankingsScreen::Tribe_DataChanged);
    otherTribeProfileView->node().SetActive(false);
    CreateTabs();
}

void AllRankingsScreen::OnDestroyed() {
    // Both events are static and outlive the screen, so its handlers must go before it does.
    FriendItemButtonListTooltipTrigger::OnToolTipSelectResult.RemoveAll(this);
    OtherTribeProfileView::OnBackButtonClicked.RemoveAll(this);
    BaseScreen::OnDestroyed();
}

// Fills tabsData, which SelectTab() searches, and the list's rows from the same map in one pass,
// then marks the current tab again because the rows are new.
void AllRankingsScreen::CreateTabs() {
    tabsData.clear();
    AnyList rows;
    for (const auto& [key, value] : _scriptEngine()->GetVariable("@ranks", ExecutionContext("league")).AsMap()) {
        tabsData.emplace_back(value.AsMap());
        rows.push_back(Any::Box(tabsData.back()));
    }
    tabButtonsList->SetData(std::move(rows));
    tabButtonsList->SetSelectedIndex(static_cast<int>(selectedTabType));
}

void AllRankingsScreen::Open(const ScreenArgs* args) {
    BaseScreen::Open(args);
    ServerLink::instance()->AddEvent("OnLeaderboardOpened", {});
}

// Only notes the wanted tab; OnPushTransitionCompleted() selects it. Without a usable
// "selectedTab" the current tab stays.
void AllRankingsScreen::Set(const ScreenArgs* args) {
    BaseScreen::Set(args);
    newTabType = selectedTabType;
    if (!args)
        return;
    if (const auto tab = TabIn(args->payload["selectedTab"]))
        newTabType = *tab;
}

void AllRankingsScreen::OnPushTransitionCompleted() {
    BaseScreen::OnPushTransitionCompleted();
    // Neither the opener nor an earlier selection named a tab.
    if (newTabType == Types::none)
        newTabType = Types::xp;
    SelectTab(newTabType);
}

void AllRankingsScreen::OnPopTransitionCompleted() {
    if (otherTribeProfileView->node().switchedOn()) {
        HideTribeProfile();
        // The profile had switched all ranking views off. Without this reset, opening the same tab
        // again would stop at the early return of SelectTab() and leave them off.
        SelectTab(Types::none);
    }
    BaseScreen::OnPopTransitionCompleted();
}

void AllRankingsScreen::UpdateTab(Types type) {
    // Forgets the current tab, so that SelectTab() doesn't take the request for a repeat and loads
    // the view again.
    selectedTabType = Types::none;
    SelectTab(type);
}

void AllRankingsScreen::ShowAllRankings() {
    _popupManager()->Add(PopupType::leagues, AnyMap{{"overlayEnabled", true}});
}

void AllRankingsScreen::ShowHelp() {
    _popupManager()->Add(PopupType::rankingHelp, EnumName(selectedTabType));
}

bool AllRankingsScreen::IsItTribeTabe(const std::string& key) {
    return ParseInt(key) == static_cast<int>(Types::tribe);
}

// The header parts are set before the test for a repeated tab, so they are refreshed even when the
// tab stays the same. A repeated tab doesn't get its data again; UpdateTab() is the way to force
// that.
void AllRankingsScreen::SelectTab(Types type) {
    allLeagues->node().SetActive(type == Types::league);
    const bool named = type != Types::none;
    headerText->SetText(named, named ? "ranking_header_" + EnumName(type) : "");
    errorText->SetText(named, named ? "ranking_error_" + EnumName(type) : "");
    headerImage->SetActive(true);
    if (type == selectedTabType)
        return;
    HideTribeProfile();
    // Set before the list is told below: should the list answer with a Change event,
    // TabList_Change() comes back with the same type and stops at the test above.
    selectedTabType = type;
    const auto tab = std::ranges::find(tabsData, type, &RankingTab::type);
    if (tab == tabsData.end())
        return;
    for (int index = 0; index < CountOf(rankings); ++index) {
        const Ref<RankingView>& view = rankings[static_cast<std::size_t>(index)];
        // The view is chosen by the tab's own index, not by its type, and only the view shown is
        // given data.
        view->node().SetActive(index == tab->index);
        if (index == tab->index)
            view->SetData(*tab);
    }
    // The rules list the tabs in the order of their types.
    tabButtonsList->SetSelectedIndex(static_cast<int>(type));
}

void AllRankingsScreen::TabList_Change(const ListEvent::ListChangeEventArgs& args) {
    if (const auto tab = args.selectedItem.Get<RankingTab>())
        SelectTab(tab->type);
}

void AllRankingsScreen::ShowTribeProfile(int, const Any& data) {
    // The event comes from player menus in other lists too, so a closed screen must not react.
    if (!opened)
        return;
    // selectedTabType keeps its value while the profile is shown, which is why the ways back have
    // to clear it before selecting a tab.
    for (const Ref<RankingView>& view : rankings)
        view->node().SetActive(false);
    headerImage->SetActive(false);
    otherTribeProfileView->node().SetActive(true);
    otherTribeProfileView->SetData(data);
}

void AllRankingsScreen::HideTribeProfile() {
    otherTribeProfileView->node().SetActive(false);
}

void AllRankingsScreen::BackFromTribeProfile() {
    // The back event is static as well; it concerns this screen only while its own profile view is
    // on.
    if (!otherTribeProfileView->node().switchedOn())
        return;
    HideTribeProfile();
    CreateTabs();
    // The tribe tab may still be the selected one, and a plain SelectTab() would then return early
    // with the ranking views off.
    UpdateTab(Types::tribe);
}

void AllRankingsScreen::Tribe_DataChanged() {
    CreateTabs();
}

void BoardLeaguesPopup::OnCreated() {
    BasePopup::OnCreated();
    scrollRect->ValueChanged.Add(this, &BoardLeaguesPopup::Scroll_ValueChanged);
    scrollRect->DragBegan.Add(this, &BoardLeaguesPopup::Scroll_DragBegan);
    scrollRect->DragEnded.Add(this, &BoardLeaguesPopup::Scroll_DragEnded);
}

void BoardLeaguesPopup::Open(const Any& data) {
    BasePopup::Open(data);
    // The rows are built at the first opening and kept for the later ones.
    if (!std::exchange(listCreated, true))
        CreateList();
}

void BoardLeaguesPopup::CreateList() {
    const VariantMap leagues = _scriptEngine()->GetVariable("@leagueList", ExecutionContext("league")).AsMap();
    std::vector<std::shared_ptr<LeaguesData>> rows;
    int position = 0;
    // The first entry stands for being in no league.
    for (const auto& [key, awards] : leagues) {
        // Entries at positions 0, 1 and 2 give two rows, with positions 1 and 2.
        if (position > 0)
            rows.push_back(std::make_shared<LeaguesData>(LeaguesData{position, awards}));
        ++position;
    }
    leaguesList->Invalidate(false);
    leaguesList->SetData(rows);
}

void BoardLeaguesPopup::OnAddTransitionCompleted() {
    BasePopup::OnAddTransitionCompleted();
    // Leagues count from 1 and rows from 0, so league 3 is row 2.
    leaguesList->scrollTo(_player()->currentLeague - 1, leagueScroll);
}

void BoardLeaguesPopup::Scroll_DragBegan() {
    isScrollDetecting = true;
    reservedScrollX = scrollRect->NormalizedPosition(0);
}

void BoardLeaguesPopup::Scroll_ValueChanged(Vec2 position) {
    // Movement outside a drag, such as the scroll to the player's league, isn't reported.
    if (!isScrollDetecting)
        return;
    // Measured from the last report, not from the start of the drag. Going from 0.40 to 0.45 gives
    // a delta of 0.05 and direction 1; an event with no horizontal movement keeps the former
    // direction.
    scrollDeltaX = position.x - reservedScrollX;
    if (scrollDeltaX > 0)
        scrollDirection = 1;
    else if (scrollDeltaX < 0)
        scrollDirection = -1;
    ScrollChanged.Raise(&*scrollRect, {scrollDeltaX, reservedScrollX, position.x, scrollDirection});
    // Comes after the event, which still needs the old position as its starting point.
    reservedScrollX = position.x;
}

void BoardLeaguesPopup::Scroll_DragEnded() {
    isScrollDetecting = false;
    scrollDirection = 0;
    scrollDeltaX = 0;
    // A last event with no delta and no direction, whose two positions are equal, tells the
    // listeners that the drag is over.
    ScrollChanged.Raise(&*scrollRect, {0, reservedScrollX, reservedScrollX, 0});
}

} // namespace marnavo
