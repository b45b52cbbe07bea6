/*
 * Lets three components set up their part of the interface while a map loads: two act in
 * OnMapLoaded, and one subscribes to edit mode in OnLoaderKilled.
 */
#include "ui/panels/MapFollowers.h"

#include "core/AppController.h"
#include "core/MapModes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "model/Player.h"
#include "net/thrift/LoadRecords.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

Task<> CityOwnerPanel::OnMapLoaded() {
    const LoadData& owner = *_player()->loadedData;
    // Copied, so that a later tap on the profile button doesn't depend on the loaded data, which
    // is only borrowed here.
    const std::string name = owner.name;
    rankingButton->Clicked.Add(this, [] { _navigator()->Push(ScreenType::allrankings); });
    viewProfileButton->Clicked.Add(this, [name] {
        _popupManager()->Add(PopupType::playerProfile, AnyMap{{"overlayEnabled", true}, {"playername", name}});
    });

    levelText->SetText(Localization::GetNumbers(static_cast<int>(owner.level)));
    playerName->SetText(false, name);
    return {};
}

Task<> MapVisitUISetter::OnMapLoaded() {
    // Read once for each call, so a later change of the mode shows only after OnMapLoaded runs
    // again.
    for (const Ref<Node>& object : showOnMapVisitObjects)
        object->SetActive(AppController::MAP_VISIT());
    for (const Ref<Node>& object : hideOnMapVisitObjects)
        object->SetActive(!AppController::MAP_VISIT());
    return {};
}

Task<> EditModeListener::OnLoaderKilled() {
    // Nothing is set here: `target` keeps its state until the first event arrives.
    MapModes::OnEditModeChange.Add(
        this, [this](const BuildingEvent::EditModeEventArgs& args) { target->SetActive(!args.editMode); });
    return {};
}

} // namespace marnavo
