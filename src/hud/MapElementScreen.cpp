/*
 * Ties a screen to the map element it is about. Set moves the selection, the Move subscription,
 * the camera and the header over to the new owner, and a beginning move of a building can then
 * close the screen through the navigator. An upgrade runs from the confirm popup to the building
 * and on to the animation of the costs, which spentRequirements carries between the last two
 * steps.
 */
#include "hud/MapElementScreen.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "map/buildings/Building.h"
#include "map/camera/CameraPan.h"
#include "map/tiles/TileManager2.h"
#include "model/Requirements.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/panels/BuildingHeader.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

Ref<Building> MapElementScreen::building() const {
    return owner.As<Building>();
}

void MapElementScreen::Set(const ScreenArgs* args) {
    // This works on the present owner, so it must come before BaseScreen::Set; otherwise the old
    // owner would keep its handler.
    RemoveListeners();
    const Ref<Building> previous = building();
    BaseScreen::Set(args);
    // Setting the same building again leaves it selected.
    if (previous && previous != building())
        previous->DeSelect();

    if (owner && overlayMode == OverlayMode::gradient)
        CenterCameraOnOwner();
    if (const Ref<Building> shown = building()) {
        shown->Move.AddIfAbsent(this, &MapElementScreen::Building_MoveHandler);
        if (header)
            header->SetBuilding(shown);
    }
    RefershElements();
}

void MapElementScreen::ShowWhetherOwnerFits(Button& accept, bool placing) const {
    constexpr Color unfit{0.55f, 0.55f, 0.55f, 1};
    // Outside placing, or without an owner, the button looks normal. The order of the tests
    // matters, as OwnerFits dereferences the owner. Only the colour of the pictures changes here.
    const bool fits = !placing || !owner || OwnerFits();
    for (const Ref<Image>& picture : accept.node().GetAllInChildren<Image>())
        picture->SetColor(fits ? Color{1, 1, 1, 1} : unfit);
}

bool MapElementScreen::OwnerFits() const {
    const auto tiles = _tileManager2();
    return tiles->AreTilesAvailable(tiles->GetTiles(*owner), /*showWarn=*/false);
}

Vec3 MapElementScreen::CameraTarget() const {
    const auto tiles = _tileManager2();
    return tiles->GetCenterPosition(owner->position(), owner->size()) + tiles->mapOffset();
}

void MapElementScreen::CenterCameraOnOwner() const {
    _cameraPan()->Moveto(CameraTarget());
}

bool MapElementScreen::DeselectOwner() {
    const Ref<Building> shown = building();
    if (!shown || !shown->selected())
        return false;
    shown->DeSelect();
    return true;
}

void MapElementScreen::RemoveListeners() {
    if (owner)
        owner->Move.Remove(this, &MapElementScreen::Building_MoveHandler);
}

void MapElementScreen::Building_MoveHandler(MapElement* sender, const BuildingEvent::MoveEventArgs& args) {
    if (!hideOnMove)
        return;
    // The first event ends the subscription whether or not it begins a move, but only a beginning
    // pops the screen. The next Set subscribes again. With hideOnMove off, the handler stays
    // attached and does nothing.
    sender->Move.Remove(this, &MapElementScreen::Building_MoveHandler);
    if (args.isBegin)
        _navigator()->Pop();
}

// Call this only while the owner is a building, since its requirements are read without a check.
void MapElementScreen::Upgrade(const std::string& title, const std::string& message, const std::string& buttonText) {
    const AnyMap bundle{{"overlayEnabled", true},
                        {"title", title},
                        {"message", message},
                        {"buttonText", buttonText},
                        {"requirements", building()->upgradeRequirements()}};
    if (const auto popup = _popupManager()->Add<BaseConfirmPopup>(PopupType::confirmRequirements, bundle))
        popup->OnAccept.Add(this, &MapElementScreen::UpgradePopup_AcceptHandler);
}

void MapElementScreen::UpgradePopup_AcceptHandler(BaseConfirmPopup* sender,
                                                  const BaseConfirmPopup::BasePopupArgs& args) {
    sender->OnAccept.Remove(this, &MapElementScreen::UpgradePopup_AcceptHandler);
    // The owner may have changed or gone while the popup was open, so it is looked up afresh.
    const Ref<Building> upgraded = building();
    if (!upgraded)
        return;
    // The costs are taken before the upgrade, after which the building may ask for different ones.
    // They are shown flying off only if the upgrade succeeds.
    spentRequirements = upgraded->upgradeRequirements();
    if (upgraded->Upgrade(args.data.GetOr<int>()))
        ShowUpgradeAppearance();
}

void MapElementScreen::ShowUpgradeAppearance() {
    if (owner && spentRequirements)
        GUIAnimator::Reduce(*spentRequirements, owner->position(), 1s, 0s, /*is3D=*/true);
}

} // namespace marnavo
