#pragma once

#include "core/QovrelObject.h"
#include "model/MapElementType.h"

namespace marnavo {

class Building;
class Button;
class TextLocalization;

// The name of a building's screen, and the button that tells more about the building.
class BuildingHeader : public QovrelObject {
public:
    // Either may be absent.
    Ref<TextLocalization> titleText;
    Ref<Button> infoButton;

    void SetBuilding(Building* value);
    void SetType(MapElementType value);
    void OnClicked();

private:
    void OnStart() override;

    Ref<Building> building;
};

} // namespace marnavo
