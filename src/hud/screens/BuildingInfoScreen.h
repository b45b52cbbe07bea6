#pragma once

#include "hud/MapElementScreen.h"
#include "model/MapElementType.h"
#include "ui/lists/ListEvent.h"

namespace marnavo {

class SkeletonImage;
class TextLocalization;
struct BuildingsRules;

// A catalogue with a page for every kind of building, opened at the owner's kind.
class BuildingInfoScreen : public MapElementScreen {
public:
    Ref<TextLocalization> nameTextLocalization;
    Ref<TextLocalization> buildingTypeTextLocalization;
    Ref<TextLocalization> numLevelsTextLocalization;
    Ref<TextLocalization> unlockLevelTextLocalization;
    Ref<TextLocalization> infoTextLocalization;
    Ref<SkeletonImage> icon;
    Ref<ListUI> listUI;

    void Set(const ScreenArgs* args) override;
    void OnPushTransitionCompleted() override;

private:
    void CreateList();
    // The first row for a kind that has no page.
    int RowOf(MapElementType kind) const;
    void SelectTheItemInList(MapElementType kind);
    void DisplayBuildingInfoData(const BuildingsRules& rules);

    std::vector<std::shared_ptr<BuildingsRules>> buildingDataList;
    bool listUICreated = false;
};

} // namespace marnavo
