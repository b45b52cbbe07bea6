#pragma once

#include "hud/MapElementScreen.h"
#include "model/MapElementType.h"
#include "ui/lists/ListEvent.h"
#include "ui/screens/ScreenEvent.h"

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

    void OnCreated() override;
    void Set(const ScreenArgs* args) override;
    void OnPushTransitionCompleted() override;

private:
    // Closed by the player, and not by another screen that took its place: the owner's panel opens again.
    void Navigator_OnPop(const ScreenEvent::Args& args);
    void CreateList();
    // The first row for a kind that has no page.
    int RowOf(MapElementType kind) const;
    void SelectTheItemInList(MapElementType kind);
    void DisplayBuildingInfoData(const BuildingsRules& rules);

    std::vector<std::shared_ptr<BuildingsRules>> buildingDataList;
    bool listUICreated = false;
    // Opened from the owner's panel.
    bool returnToOwner = false;
};

} // namespace marnavo
