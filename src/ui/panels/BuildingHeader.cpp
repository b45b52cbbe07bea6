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
        if (!TouchGate::IsInputLocked())
            OnClicked();
    });
}

void BuildingHeader::SetBuilding(Building* value) {
    building = value;
    SetType(building->type);
    if (infoButton)
        infoButton->node().SetActive(!TouchGate::IsInputLocked());
}

void BuildingHeader::SetType(MapElementType value) {
    if (titleText)
        titleText->SetText(true, EnumName(value));
}

void BuildingHeader::OnClicked() {
    const Ref<Building> subject = building;
    if (subject)
        subject->DeSelect();
    _navigator()->Push(ScreenType::buildinginfo, {.owner = subject});
}

} // namespace marnavo
