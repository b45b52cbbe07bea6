#pragma once

#include "hud/MapElementScreen.h"

namespace marnavo {

class Button;
class TextLocalization;

// The toolbar of edit mode, which lasts from its Set until it starts to close.
class EditModeScreen : public MapElementScreen {
public:
    Ref<Button> acceptButton;
    Ref<Button> rotationButton;
    Ref<Button> floorButton;
    Ref<Button> deleteButton;
    Ref<TextLocalization> titleText;

    void Set(const ScreenArgs* args) override;
    void StartClosing() override;
    // Shows the toolbar as it is with nothing selected.
    void Decative();

private:
    // While the owner is picked up.
    void OnFrame() override;
    void OnCreated() override;
    void ShowToolsFor(Building& selected);
    void FloorButton_Clicked();
    void DeleteButton_Clicked();
    void Delete();
};

} // namespace marnavo
