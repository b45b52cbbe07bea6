/*
 * Fills a catalogue of building kinds and shows the page of the chosen one. Set builds the list on
 * its first call and displays the owner's page; when the push transition ends, the list scrolls to
 * the same row and clicks it, which comes back to DisplayBuildingInfoData through the Change
 * event. This works because a row of listUI and an index in buildingDataList mean the same kind,
 * so the two must keep the same order.
 */
#include "hud/screens/BuildingInfoScreen.h"

#include "core/AppController.h"
#include "core/input/TouchGate.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/SkeletonImage.h"
#include "map/MapElement.h"
#include "map/buildings/Building.h"
#include "model/AssetsData.h"
#include "rules/ScriptEngine.h"
#include "ui/lists/ListUI.h"
#include "ui/localization/Localization.h"
#include "ui/renderers/BuildingPortrait.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void BuildingInfoScreen::OnCreated() {
    _navigator()->OnPop.Add(this, &BuildingInfoScreen::Navigator_OnPop);
}

void BuildingInfoScreen::Set(const ScreenArgs* args) {
    MapElementScreen::Set(args);
    // Without arguments the flag keeps its earlier value.
    if (args)
        returnToOwner = payload["returnToOwner"].GetOr<bool>(false);
    CreateList();
    if (!buildingDataList.empty())
        DisplayBuildingInfoData(*buildingDataList[RowOf(owner ? owner->type : MapElementType::none)]);
}

void BuildingInfoScreen::Navigator_OnPop(const ScreenEvent::Args& args) {
    // The flag is cleared only when this very screen is popped, since the first test shuts out the
    // others. Clearing it makes one opening reselect the owner at most once.
    if (args.screen.get() != this || !std::exchange(returnToOwner, false))
        return;
    // Deferred, so that the test for open screens runs after this event has been handled and
    // notices a screen that replaces this one.
    After(0s, [this] {
        const Ref<Building> subject = building();
        if (subject && !_navigator()->IsAnyScreenOpen() && !TouchGate::IsInputLocked())
            subject->Select(false);
    });
}

void BuildingInfoScreen::OnPushTransitionCompleted() {
    MapElementScreen::OnPushTransitionCompleted();
    listUI->SetVisibilityForScrollableItems();
    SelectTheItemInList(owner ? owner->type : MapElementType::none);
}

void BuildingInfoScreen::CreateList() {
    // The flag is tested and set in one step, so later calls neither add the rows again nor
    // subscribe to Change twice.
    if (std::exchange(listUICreated, true))
        return;
    for (const BuildingsRules& rules : AppController::assetsData().buildings)
        if (rules.hasInfo)
            buildingDataList.push_back(std::make_shared<BuildingsRules>(rules));
    listUI->SetData(buildingDataList);
    listUI->Change.Add(this, [this](const ListEvent::ListChangeEventArgs& args) {
        DisplayBuildingInfoData(*buildingDataList.at(args.selectedIndex));
    });
}

int BuildingInfoScreen::RowOf(MapElementType kind) const {
    const auto found = std::ranges::find(buildingDataList, kind, &BuildingsRules::type);
    // If the kind stands third, the result is 2. A missing kind gives 0, which is no valid index
    // in an empty list, so callers check for that first.
    return found == buildingDataList.end() ? 0 : static_cast<int>(found - buildingDataList.begin());
}

void BuildingInfoScreen::SelectTheItemInList(MapElementType kind) {
    if (buildingDataList.empty())
        return;
    listUI->scrollTo(RowOf(kind));
    listUI->ItemClicked(RowOf(kind), /*dispatchChangeEvent=*/true);
}

void BuildingInfoScreen::DisplayBuildingInfoData(const BuildingsRules& rules) {
    const auto texts = _localization();
    nameTextLocalization->SetText(true, rules.name);
    unlockLevelTextLocalization->SetText(true, "unlock_level", _scriptEngine()->GetBuildingUnlockLevel(rules.name));
    buildingTypeTextLocalization->SetText(false, texts->GetString("category") + " : " +
                                                     texts->GetString("cate_" + std::to_string(rules.menuType)));
    infoTextLocalization->SetText(true, rules.name + "_info");
    numLevelsTextLocalization->SetText(true, "building_levels", rules.numLevels);
    if (!ShowBuildingPortrait(*icon, rules))
        return;
    // Clicking quickly through the list can start a new page while the last tween still runs; it
    // is stopped before the scale goes back to 0.8, or both would work on the same node.
    Tween::Stop(icon->node());
    icon->node().SetLocalScale({0.8f, 0.8f, 1});
    Tween::ScaleTo(icon->node(), {.x = 1, .y = 1}, 0.5s).Easing(Ease::outSine);
}

} // namespace marnavo
