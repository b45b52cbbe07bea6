#pragma once

#include "core/QovrelObject.h"
#include "ui/lists/ListEvent.h"

namespace marnavo {

class MenuBuildingData;

// The buildings of one category, under tabs when it has sub-categories.
class MenuSubView : public QovrelObject {
public:
    Ref<ListUI> tabsList;
    Ref<ListUI> buildingsList;

    void Open(int menuType);
    // A position that the category does not have shows the first tab.
    void SelectTab(int position);
    void ScreenPushTransitionCompleted();

private:
    using Entries = std::vector<std::shared_ptr<MenuBuildingData>>;

    void OnCreated() override;
    void OpenTabs(int menuType, const Entries& entries);
    void ShowEntries(const Entries& entries);
    void BuildingsList_Change(const ListEvent::ListChangeEventArgs& args);
    void ScrollToFirstBuildable();
    static void MarkCategorySeen(int menuType);

    std::vector<Entries> buildingsDataByTab;
    Entries shownEntries;
    // Shared by all categories, and kept between openings.
    int tabIndex = -1;
};

} // namespace marnavo
