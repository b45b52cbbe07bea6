#pragma once

#include "hud/MapElementScreen.h"
#include "ui/social/friends/FriendListViews.h"

namespace marnavo {

// The restored club: the friends, the invited players and the search, each a tab. It shows the tab that the opener
// asks for, or the one shown last.
class ClubScreen : public MapElementScreen {
public:
    FriendListView::Type selectedTab = FriendListView::Type::none;
    // One a tab, in the order of the tabs.
    std::vector<Ref<FriendListView>> listsView;
    Ref<ListUI> tabButtonsList;

    void Set(const ScreenArgs* args) override;
    void SetSelctedTab(FriendListView::Type tab);

protected:
    void OnCreated() override;

private:
    void CreateTabs();
    void TabList_Change(const ListEvent::ListChangeEventArgs& args);

    bool tabsCreated = false;
};

} // namespace marnavo
