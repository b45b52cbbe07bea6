/*
 * Turns the touches on a collider into taps, long presses and drags of map elements. A touch's
 * beginning stores its ground point, id and tile; holding still picks the element up, moving drags
 * what is already picked up, and the end selects, picks up or puts down. The picked-up and
 * previewed elements are shared by all handlers, while the touch's own data belongs to one
 * handler. HasTouchedMap() has to succeed before the ground point is used, since the other helpers
 * read the camera pan's last hit.
 */
#include "map/touch/TileTouchHandler.h"

#include "base/ProcessState.h"
#include "core/AppController.h"
#include "core/InputManager.h"
#include "core/input/TouchGate.h"
#include "map/SceneManager.h"
#include "map/buildings/Building.h"
#include "map/camera/CameraPan.h"
#include "map/tiles/TileManager2.h"
#include "map/touch/ElementInView.h"
#include "ui/alerts/LogManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

// How far the ground may slide under a touch that still counts as a tap, in world units.
constexpr float moveThreshold = 0.01f;

bool Holds(const TileBlock& block, const TileData* tile) {
    return std::ranges::find(block, tile) != block.end();
}

// What the touches of this game have picked.
struct Handled {
    Ref<MapElement> PREVIEWED_ELEMENT;
    Ref<MapElement> DISPLACED_ELEMENT;
    bool IS_DISPLACED_ELEMENT_BEGAN_TO_MOVE = false;
};

} // namespace

// This accessor and the two below return references into one shared Handled, so callers assign
// through them and handlers on other colliders see the change.
Ref<MapElement>& TileTouchHandler::PREVIEWED_ELEMENT() {
    return ProcessState<Handled>().PREVIEWED_ELEMENT;
}

Ref<MapElement>& TileTouchHandler::DISPLACED_ELEMENT() {
    return ProcessState<Handled>().DISPLACED_ELEMENT;
}

bool& TileTouchHandler::IS_DISPLACED_ELEMENT_BEGAN_TO_MOVE() {
    return ProcessState<Handled>().IS_DISPLACED_ELEMENT_BEGAN_TO_MOVE;
}

// Both are reset together: a move flag left over from the last element would make the next one
// look dragged already.
void TileTouchHandler::ClearDisplacedElement() {
    DISPLACED_ELEMENT() = nullptr;
    IS_DISPLACED_ELEMENT_BEGAN_TO_MOVE() = false;
}

// Moved is left out here: MoveBegan subscribes to it and EndTouch() unsubscribes, so it is heard
// only during a drag.
Task<> TileTouchHandler::OnLoaderKilled() {
    InputManager& input = *_inputManager();
    input.Began.Add(this, &TileTouchHandler::InputManager_BeganHandler);
    input.Stationary.Add(this, &TileTouchHandler::InputManager_StationaryHandler);
    input.MoveBegan.Add(this, &TileTouchHandler::InputManager_MoveBeganHandler);
    input.Ended.Add(this, &TileTouchHandler::InputManager_EndedHandler);
    input.Zoom.Add(this, &TileTouchHandler::InputManager_ZoomHandler);
    Building::OnEditModeChange.Add(this, &TileTouchHandler::Building_OnEditModeChangedHandler);
    return {};
}

// Touch events come to this handler wherever the finger is, so the collider that was hit must sit
// on this very node. The order matters, as the hit is read only once the ray has met something.
bool TileTouchHandler::HasTouchedMap(const Touch& touch) const {
    return !touch.hitRaycastOnGUI && _cameraPan()->HasRaycastHit(touch.inputPosition.xy()) &&
           &_cameraPan()->raycastHit.collider->node() == &node();
}

TileData* TileTouchHandler::touchedTile() const {
    return _tileManager2()->GetTile(_cameraPan()->raycastHit.point);
}

// Measures how far the ground point has slid since the touch began: 0.003 along x and 0.004 along
// z make 0.005, still a tap.
bool TileTouchHandler::IsCameraMoved() const {
    return (_cameraPan()->raycastHit.point - reservedPosition).length() > moveThreshold;
}

// What the touch has been on from its beginning.
Ref<MapElement> TileTouchHandler::TappedElement() const {
    if (!tileTouchBegan)
        return nullptr;
    // In edit mode a tap on bare ground means that ground, whatever roof is in front of it.
    if (Building::EDIT_MODE()) {
        // Both ends of the touch must lie on the same element. Two bare tiles match as well, but
        // the result is then null.
        const TileData* tile = touchedTile();
        return tile && tile->mapElement == tileTouchBegan->mapElement ? tile->mapElement : nullptr;
    }
    // Asked for both points, as even a slide under the threshold can cross from one picture to
    // another; then nothing is tapped.
    const auto element = ElementInView(_cameraPan()->raycastHit.point);
    return element == ElementInView(reservedPosition) ? element : nullptr;
}

void TileTouchHandler::InputManager_BeganHandler(const Touch& touch) {
    if (!HasTouchedMap(touch))
        return;
    reservedPosition = _cameraPan()->raycastHit.point;
    reservedTouchId = touch.id;
    // The first touch during a preview takes the previewed element up, which also stores its
    // position. Later touches find it displaced already and store their tile instead.
    if (PREVIEWED_ELEMENT() && !DISPLACED_ELEMENT())
        CreateDisplaceElement(*PREVIEWED_ELEMENT());
    else
        tileTouchBegan = touchedTile();
}

void TileTouchHandler::InputManager_StationaryHandler(const Touch& touch) {
    if (AppController::MAP_VISIT() || TouchGate::IsInputLocked() || Building::EDIT_MODE())
        return;
    // HasTouchedMap() goes first because TappedElement() reads its hit. A finger that has slid
    // away gives null, which DisplaceMapElement() ignores.
    if (HasTouchedMap(touch) && touch.id == reservedTouchId)
        DisplaceMapElement(TappedElement());
}

void TileTouchHandler::InputManager_MoveBeganHandler(const Touch& touch) {
    // Done before any check, so that a finger that began elsewhere can still be followed. A second
    // MoveBegan before the end adds no second subscription.
    _inputManager()->Moved.AddIfAbsent(this, &TileTouchHandler::InputManager_MovedHandler);
    if (!HasTouchedMap(touch))
        return;
    if (IsCameraMoved())
        tileTouchBegan = nullptr;
    if (!DISPLACED_ELEMENT() || !touchedTile())
        return;

    MapElement& element = *DISPLACED_ELEMENT();
    const TileBlock footprint = _tileManager2()->GetTiles(element);
    // The element can be seized by its tiles or by its picture, which may rise over ground behind
    // it.
    const bool grabbed = Holds(footprint, touchedTile()) || Covers(element, _cameraPan()->raycastHit.point);
    // This flag is also what MovedHandler takes as the sign that a drag is on. A move begun off
    // the element clears it, so the element stays where it is.
    _cameraPan()->lockForBuildingManipulation = grabbed;
    if (grabbed) {
        // Sent with the unchanged position, so listeners learn of the drag and of the state of its
        // tiles before the first shift.
        DispatchMoveEvent(element, element.position(), footprint, false);
        IS_DISPLACED_ELEMENT_BEGAN_TO_MOVE() = true;
    }
}

void TileTouchHandler::InputManager_MovedHandler(const Touch& touch) {
    // The camera keeps the ground under a panning finger, so the ground point alone would call a pan a tap.
    tileTouchBegan = nullptr;
    if (!DISPLACED_ELEMENT() || !_cameraPan()->lockForBuildingManipulation || !HasTouchedMap(touch) || !touchedTile())
        return;
    TileManager2& grid = *_tileManager2();
    const IntVector2 size = DISPLACED_ELEMENT()->size();
    // The footprint is laid out anew from the tile under the finger, so the element moves in whole
    // tiles.
    const TileData& center = *touchedTile();
    DispatchMoveEvent(*DISPLACED_ELEMENT(), grid.GetCenterPosition(center.globalPosition, size),
                      grid.GetTiles(center, size), false);
}

// Unsubscribes before it judges the touch, so callers must call it even for a touch they will then
// ignore.
bool TileTouchHandler::EndTouch(const Touch& touch) {
    _inputManager()->Moved.Remove(this, &TileTouchHandler::InputManager_MovedHandler);
    return touch.id == reservedTouchId && HasTouchedMap(touch);
}

void TileTouchHandler::InputManager_EndedHandler(const Touch& touch) {
    // Wherever the finger lifts: a drag that ends over the interface must not leave the camera locked.
    _cameraPan()->lockForBuildingManipulation = false;
    if (!EndTouch(touch))
        return;
    const TileData* tile = touchedTile();
    if (!tile || !_tileManager2()->IsTileLevelAvailable(*tile, tileTouchBegan != nullptr) || PREVIEWED_ELEMENT())
        return;

    // The picked-up element's tiles have been cleared, so a tap on it finds a tile without an
    // element; only its footprint tells that the tap was on it.
    const bool onUnmovedElement = DISPLACED_ELEMENT() && !IS_DISPLACED_ELEMENT_BEGAN_TO_MOVE() && !tile->mapElement &&
                                  Holds(_tileManager2()->GetTiles(*DISPLACED_ELEMENT()), tile);
    if (Building::EDIT_MODE()) {
        // Lifting the finger that picked an element up keeps it picked up, now with its tools.
        const auto held = touch.id == pickUpTouchId && tileTouchBegan ? DISPLACED_ELEMENT() : nullptr;
        // Here held has been read already, because PlaceDisplacedElement() empties
        // DISPLACED_ELEMENT. After a drag tileTouchBegan is null: nothing is placed or picked up,
        // and the element stays displaced until a later tap or the end of the edit mode.
        if (DISPLACED_ELEMENT() && tileTouchBegan && !tile->mapElement)
            PlaceDisplacedElement();
        DisplaceMapElement(held ? held : TappedElement());
    } else if (!DISPLACED_ELEMENT()) {
        // Outside the edit mode with nothing picked up, this is a plain tap.
        DoTouchUp();
    } else if (tile == tileTouchBegan && !onUnmovedElement) {
        DoTouchUp();
        PlaceDisplacedElement();
    }
}

// Two nulls compare equal too, so with nothing picked up nothing happens.
void TileTouchHandler::Building_OnEditModeChangedHandler(const BuildingEvent::EditModeEventArgs& args) {
    // A preview is put down by its own screen. The edit mode's screen says itself why its tick sends an element back.
    if (!args.editMode && DISPLACED_ELEMENT() != PREVIEWED_ELEMENT())
        PlaceDisplacedElement(/*sayWhy=*/false);
}

void TileTouchHandler::DoTouchUp() {
    // Goes out before the selection, so that whatever answers a touch of the ground has done so by
    // then.
    _sceneManager()->DispatchEarthTouch();
    if (const auto element = TappedElement())
        element->Select(false);
}

void TileTouchHandler::DisplaceMapElement(Ref<MapElement> element) {
    if (PREVIEWED_ELEMENT() || !element)
        return;
    // There is room for one displaced element, so the former one is put down before
    // CreateDisplaceElement() overwrites it and its return position. This happens even if the new
    // element then refuses to be picked up.
    PlaceDisplacedElement();
    _sceneManager()->DispatchEarthTouch();
    if (!element->CanStationarySelect() || element->IsLockedForTraining())
        return;

    element->Select(true);
    CreateDisplaceElement(*element);
    pickUpTouchId = reservedTouchId;
    // Its own tiles must not count as taken, or it could not be dropped half over the place it
    // came from.
    _tileManager2()->ClearTiles(*element);
    GoToEditMode();
}

void TileTouchHandler::CreateDisplaceElement(MapElement& element) {
    DISPLACED_ELEMENT() = element;
    reservedElementPosition = element.position();
}

void TileTouchHandler::PlaceDisplacedElement(bool sayWhy) {
    // Keeps its own reference, since the next line clears the shared one. Clearing first also
    // means that handlers of the events below find nothing displaced.
    const Ref<MapElement> element = DISPLACED_ELEMENT();
    ClearDisplacedElement();
    if (!element)
        return;
    const TileBlock footprint = _tileManager2()->GetTiles(*element);
    const bool valid = _tileManager2()->AreTilesAvailable(footprint, true);
    // It goes back where it stood, and the player who put it down hears why.
    if (sayWhy && !valid && element->position() != reservedElementPosition)
        LogManager::instance()->Alert("cant_build_on_this");
    DispatchMoveEvent(*element, valid ? element->position() : reservedElementPosition, footprint, true);
    // Works from the element's position, so it has to follow the move event that settles it.
    _tileManager2()->PlaceByTransformPosition(*element);
    _sceneManager()->DispatchEarthTouch();
}

void TileTouchHandler::GoToEditMode() {
    // Without this, picking up a second element would push the screen again.
    if (Building::EDIT_MODE())
        return;
    Building::SetEditMode(true);
    _navigator()->Push(ScreenType::editmode);
}

void TileTouchHandler::DispatchMoveEvent(MapElement& element, Vec3 position, const TileBlock& block, bool isEnd) {
    // One flag for each tile in the block's order, x fastest: for a footprint of 3 by 2, the
    // fourth flag starts the second row.
    auto grid = std::make_shared<std::vector<bool>>();
    for (const TileData* tile : block)
        grid->push_back(_tileManager2()->IsTileAvailable(tile, false));
    element.DispatchMoveEvent({.position = position, .isEnd = isEnd, .grids = std::move(grid)});
}

// Selects its own element without asking what stands on the ground there. EndTouch() comes first,
// so that Moved is dropped in every case.
void MapElementTouchHandler::InputManager_EndedHandler(const Touch& touch) {
    if (!EndTouch(touch) || PREVIEWED_ELEMENT() || Building::EDIT_MODE() || !tileTouchBegan)
        return;
    _sceneManager()->DispatchEarthTouch();
    mapElement->Select(false);
}

// An element named by the builder beforehand is kept; the search upwards only fills a gap.
void MapElementTouchHandler::OnCreated() {
    if (!mapElement)
        mapElement = node().GetInParents<MapElement>();
    TileTouchHandler::OnCreated();
}

} // namespace marnavo
