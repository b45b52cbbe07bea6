/*
 * Titles a building's screen with its type and opens the information page when the button is
 * tapped.
 */
#include "ui/panels/BuildingHeader.h"

#include "core/input/TouchGate.h"
#include "engine/widgets/Button.h"
#include "map/buildings/Building.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void BuildingHeader::OnStart() {
    if (!infoButton)
        return;
    infoButton->Clicked.Add(this, [this] {
        // Tested at each tap as well, since SetBuilding hides the button only by the lock's state
        // at that moment.
        if (!TouchGate::IsInputLocked())
            OnClicked();
    });
}

void BuildingHeader::SetBuilding(Building* value) {
    building = value;
    // Reads the building at once, so `value` must not be null.
    SetType(building->type);
    if (infoButton)
        infoButton->node().SetActive(!TouchGate::IsInputLocked());
}

void BuildingHeader::SetType(MapElementType value) {
    if (titleText)
        titleText->SetText(true, EnumName(value));
}

// The page names the building whose panel it replaces, so that closing it brings that panel back.
void BuildingHeader::OnClicked() {
    // Copied first, so that the page's owner doesn't depend on what DeSelect does to the member.
    const Ref<Building> subject = building;
    if (subject)
        subject->DeSelect();
    _navigator()->Push(ScreenType::buildinginfo, {.owner = subject, .payload = AnyMap{{"returnToOwner", true}}});
}

} // namespace marnavo
