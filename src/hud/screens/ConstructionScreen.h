#pragma once

#include "hud/MapElementScreen.h"
#include "ui/screens/ScreenEvent.h"

namespace marnavo {

class Button;

// Accompanies a building from the menu while the player chooses its place.
class ConstructionScreen : public MapElementScreen {
public:
    Ref<Button> acceptButton;
    Ref<Button> cancelButton;
    Ref<Button> rotationButton;

    void Open(const ScreenArgs* args) override;
    void StartClosing() override;

private:
    void OnFrame() override;
    void AcceptButton_clickListener();
    void CancelButton_clickListener();
    void RotationButton_clickListener();
    void Navigator_OnPush(const ScreenEvent::Args& args);
    void CloseAndConstruct();
    void ReleaseButtons();
    bool hasPreview() const;
};

} // namespace marnavo
