/*
 * Switches the club between its tabs. Opening arguments and taps on the tab list both end in
 * SetSelctedTab, which stores the choice, activates the matching view, fills it, marks the tab
 * button and logs the event. The stored tab outlives a call of Set, so an opening without a usable
 * request returns to it.
 */
#include "ui/social/friends/ClubScreen.h"

#include "core/analytics/Analytics.h"
#include "ui/lists/ListUI.h"

#include <charconv>

namespace marnavo {
namespace {

using Tab = FriendListView::Type;

// The tab that the payload's "selectedTab" names, as the text of a number.
std::optional<Tab> AskedFor(const ScreenArgs* args) {
    if (!args)
        return std::nullopt;
    const Any chosen = args->payload["selectedTab"];
    const std::string text = chosen.isNull() ? "" : chosen.ToString();
    int number = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // The whole text must be a number: "2" gives discovery, while "2x" is refused because parsing
    // stops before the end.
    if (parsed.ec != std::errc() || parsed.ptr != end || number == static_cast<int>(Tab::none))
        return std::nullopt;
    return static_cast<Tab>(number);
}

} // namespace

void ClubScreen::OnCreated() {
    MapElementScreen::OnCreated();
    CreateTabs();
}

void ClubScreen::CreateTabs() {
    if (tabsCreated)
        return;
    tabsCreated = true;
    // The values run 0, 1, 2, so a tab's value is also its index in the list, which
    // SetSelectedIndex relies on.
    tabButtonsList->SetData(AnyList{static_cast<int>(Tab::allFriends), static_cast<int>(Tab::invitedFriends),
                                    static_cast<int>(Tab::discovery)});
    tabButtonsList->Change.Add(this, &ClubScreen::TabList_Change);
}

void ClubScreen::Set(const ScreenArgs* args) {
    MapElementScreen::Set(args);
    const Tab shownLast = selectedTab == Tab::none ? Tab::allFriends : selectedTab;
    SetSelctedTab(AskedFor(args).value_or(shownLast));
}

void ClubScreen::SetSelctedTab(Tab tab) {
    if (tab == Tab::none)
        return;
    selectedTab = tab;
    // Activation comes before filling, because a view that has to wait for a load depends on the
    // handler its OnEnabled adds.
    for (const Ref<FriendListView>& view : listsView)
        view->node().SetActive(view->type == tab);
    for (const Ref<FriendListView>& view : listsView)
        if (view->type == tab)
            view->SetData();
    tabButtonsList->SetSelectedIndex(static_cast<int>(tab));
    Analytics::LogEvent("Club", {{"SelectedTab", EnumName(tab)}});
}

void ClubScreen::TabList_Change(const ListEvent::ListChangeEventArgs& args) {
    if (const auto tab = args.selectedItem.Get<int>())
        SetSelctedTab(static_cast<Tab>(*tab));
}

} // namespace marnavo
