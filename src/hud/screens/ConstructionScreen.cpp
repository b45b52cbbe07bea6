/*
 * Lets the player accept, rotate or cancel a building that is still a preview. Open subscribes the
 * buttons, and each action first asks hasPreview, since the building may have been built or
 * removed meanwhile. Accepting leads to CloseAndConstruct, at once or after a short delay, or to a
 * warning; cancelling also happens through the escape key or when another screen is pushed.
 */
#include "hud/screens/ConstructionScreen.h"

#include "core/input/TouchGate.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "map/buildings/Building.h"
#include "map/tiles/TileManager2.h"
#include "model/BuildingsRules.h"
#include "ui/alerts/LogManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

void ConstructionScreen::Open(const ScreenArgs* args) {
    MapElementScreen::Open(args);
    rotationButton->node().SetActive(owner && owner->assetRules().rotatable);
    // Old subscriptions go first, so that a second Open doesn't make one click count twice.
    ReleaseButtons();
    acceptButton->Clicked.Add(this, &ConstructionScreen::AcceptButton_clickListener);
    cancelButton->Clicked.Add(this, &ConstructionScreen::CancelButton_clickListener);
    rotationButton->Clicked.Add(this, &ConstructionScreen::RotationButton_clickListener);
    _navigator()->OnPush.Add(this, &ConstructionScreen::Navigator_OnPush);
}

void ConstructionScreen::StartClosing() {
    MapElementScreen::StartClosing();
    if (owner && Building::EDIT_MODE())
        owner->DispatchVariantChange();
    _navigator()->OnPush.Remove(this, &ConstructionScreen::Navigator_OnPush);
}

bool ConstructionScreen::hasPreview() const {
    const Ref<Building> previewed = building();
    return previewed && !previewed->node().destroyRequested() && previewed->state() == BuildingState::preview;
}

void ConstructionScreen::OnFrame() {
    // The key is ignored while input is locked, so it can't throw away the building during a
    // tutorial.
    if (Input::instance().IsHeld(Key::escape) && hasPreview() && !TouchGate::IsInputLocked())
        CancelButton_clickListener();
    ShowWhetherOwnerFits(*acceptButton, hasPreview());
}

void ConstructionScreen::Navigator_OnPush(const ScreenEvent::Args& args) {
    // The push of this screen itself must not cancel its own preview.
    if (args.screen != this && hasPreview())
        CancelButton_clickListener();
}

void ConstructionScreen::AcceptButton_clickListener() {
    if (!hasPreview())
        return;
    const auto tiles = _tileManager2();
    if (tiles->AreTilesAvailable(tiles->GetTiles(*owner), /*showWarn=*/true)) {
        CloseAndConstruct();
    } else if (TouchGate::IsInputLocked()) {
        // A bad spot must not block the tutorial.
        building()->MoveBackToEmptySpace();
        // Much can change in 0.3 seconds, which is why CloseAndConstruct checks the screen and the
        // preview again.
        After(0.3s, [this] { CloseAndConstruct(); });
    } else {
        LogManager::instance()->Alert("cant_build_on_this");
    }
}

void ConstructionScreen::CloseAndConstruct() {
    if (!opened || !hasPreview())
        return;
    // Held in a local reference, so that the building can still be constructed whatever closing
    // the screen does to the owner.
    const Ref<Building> previewed = building();
    _navigator()->Pop();
    ReleaseButtons();
    previewed->Construct(nullptr, /*selectIfNotLocked=*/true);
}

void ConstructionScreen::CancelButton_clickListener() {
    if (hasPreview())
        building()->CancelCreate();
    ReleaseButtons();
    // If the screen is no longer open, a pop would hit some other screen.
    if (opened)
        _navigator()->Pop();
}

void ConstructionScreen::RotationButton_clickListener() {
    if (hasPreview())
        owner->DispatchRotateEvent();
}

void ConstructionScreen::ReleaseButtons() {
    for (Button* button : {acceptButton.get(), cancelButton.get(), rotationButton.get()})
        button->Clicked.RemoveAll(this);
}

} // namespace marnavo
