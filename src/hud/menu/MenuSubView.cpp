/*
 * Shows the buildings of one category and starts construction of the one tapped. Open takes the
 * group from MenuData and either fills the list directly or goes through OpenTabs and SelectTab;
 * both ways end in ShowEntries, which has the list scroll once it is ready. buildingsDataByTab
 * follows the order of the tabs, so one index serves both.
 */
#include "hud/menu/MenuSubView.h"

#include "map/SceneManager.h"
#include "model/MenuData.h"
#include "ui/lists/ListUI.h"
#include "ui/renderers/menu/CategoryBadge.h"
#include "ui/screens/BaseScreen.h"

#include <map>

namespace marnavo {

void MenuSubView::OnCreated() {
    buildingsList->Change.Add(this, &MenuSubView::BuildingsList_Change);
    tabsList->Change.Add(this, [this](const ListEvent::ListChangeEventArgs& args) { SelectTab(args.selectedIndex); });
}

void MenuSubView::Open(int menuType) {
    const auto group = MenuData::instance()->Find(menuType);
    const Entries entries = group ? group->items : Entries{};
    // One entry with a sub-type of 0 or more is enough to bring up tabs.
    const bool tabsActive = std::ranges::any_of(entries, [](auto& entry) { return entry->rules.subMenuType >= 0; });
    tabsList->node().SetActive(tabsActive);
    if (tabsActive) {
        OpenTabs(menuType, entries);
        return;
    }
    tabsList->SetData(nullptr);
    ShowEntries(entries);
    After(0.5s, [menuType] { MarkCategorySeen(menuType); });
}

void MenuSubView::OpenTabs(int menuType, const Entries& entries) {
    // The map sorts by sub-type and so sets the order of the tabs: types 3, 0, 3, 1 give the tabs
    // 0, 1, 3, the last with two buildings.
    std::map<int, Entries> bySubMenuType;
    for (const auto& entry : entries)
        bySubMenuType[entry->rules.subMenuType].push_back(entry);

    buildingsDataByTab.clear();
    AnyList tabsData;
    for (const auto& [subMenuType, members] : bySubMenuType) {
        int numAvailables = 0;
        if (menuType != decorationsCategory)
            for (const auto& entry : members)
                numAvailables += entry->numAvailables();
        tabsData.push_back(Any::Box(SubBuildingMenuTabData{menuType, subMenuType, numAvailables}));
        buildingsDataByTab.push_back(members);
    }
    tabsList->SetData(tabsData);
    SelectTab(tabIndex);
}

void MenuSubView::SelectTab(int position) {
    if (buildingsDataByTab.empty())
        return;
    // With three tabs, 2 stays 2, while -1 and 3 become 0.
    tabIndex = position >= 0 && position < std::ssize(buildingsDataByTab) ? position : 0;
    tabsList->SetSelectedIndex(tabIndex);
    ShowEntries(buildingsDataByTab[tabIndex]);
}

void MenuSubView::ShowEntries(const Entries& entries) {
    // Kept for ScrollToFirstBuildable, which runs later and needs the positions of the cards.
    shownEntries = entries;
    buildingsList->InitializeCompeleted.AddIfAbsent(this, &MenuSubView::ScrollToFirstBuildable);
    buildingsList->SetData(entries);
}

void MenuSubView::ScreenPushTransitionCompleted() {
    buildingsList->SetVisibilityForScrollableItems();
}

void MenuSubView::ScrollToFirstBuildable() {
    // Serves one filling only; ShowEntries adds it again for the next.
    buildingsList->InitializeCompeleted.Remove(this, &MenuSubView::ScrollToFirstBuildable);
    buildingsList->SetVisibilityForScrollableItems();
    if (shownEntries.size() <= 3)
        return;
    const auto first = std::ranges::find_if(shownEntries, &MenuBuildingData::availabled);
    // If the fifth entry is the first that can be built, the list scrolls to 4.
    buildingsList->scrollTo(first == shownEntries.end() ? 0 : static_cast<int>(first - shownEntries.begin()));
}

void MenuSubView::BuildingsList_Change(const ListEvent::ListChangeEventArgs& args) {
    const auto entry = args.selectedItem.Shared<MenuBuildingData>();
    // The cards can still be touched while the menu slides out.
    if (!entry || !entry->availabled() || !node().GetInParents<BaseScreen>()->opened)
        return;
    const BuildingFamily family = SceneManager::GetBuildingFamily(entry->rules.type);
    _sceneManager()->CreateBuilding(entry, family == BuildingFamily::decoratives || family == BuildingFamily::blocks);
}

void MenuSubView::MarkCategorySeen(int menuType) {
    if (const auto key = NewBadgeKey(menuType))
        UserPrefs::DeleteKey(*key);
    // The loop ends at the first number without a key. One category still at 1 is enough to leave
    // new_badge unwritten.
    for (int category = 0; const auto key = NewBadgeKey(category); ++category)
        if (UserPrefs::GetInt(*key) == 1)
            return;
    UserPrefs::SetInt(UserPrefs::prefKey::new_badge, 1);
}

} // namespace marnavo
