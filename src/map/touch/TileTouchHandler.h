#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/InputEvent.h"
#include "map/MapElement.h"
#include "map/tiles/TilesData.h"

namespace marnavo {

// Turns touches on its node's collider, the ground, into selecting, picking up, dragging and dropping.
class TileTouchHandler : public LoadingStateHandler {
public:
    // The building that is being placed from the menu.
    static Ref<MapElement>& PREVIEWED_ELEMENT();
    // The element that is picked up. Its tiles are free meanwhile.
    static Ref<MapElement>& DISPLACED_ELEMENT();
    static bool& IS_DISPLACED_ELEMENT_BEGAN_TO_MOVE();

    static void ClearDisplacedElement();

protected:
    using Touch = InputEvent::TouchEventArgs;

    Task<> OnLoaderKilled() override;
    virtual void InputManager_StationaryHandler(const Touch& touch);
    virtual void InputManager_EndedHandler(const Touch& touch);
    virtual void Building_OnEditModeChangedHandler(const BuildingEvent::EditModeEventArgs& args);
    // Ends the drag, and tells whether the touch that began on this handler's collider has also ended on it.
    bool EndTouch(const Touch& touch);

    // Null once the touch has become a drag or a pinch.
    TileData* tileTouchBegan = nullptr;

private:
    bool HasTouchedMap(const Touch& touch) const;
    TileData* touchedTile() const;
    bool IsCameraMoved() const;
    Ref<MapElement> TappedElement() const;

    void InputManager_BeganHandler(const Touch& touch);
    void InputManager_MoveBeganHandler(const Touch& touch);
    void InputManager_MovedHandler(const Touch& touch);
    void InputManager_ZoomHandler() { tileTouchBegan = nullptr; }

    void DoTouchUp();
    void DisplaceMapElement(Ref<MapElement> element);
    void CreateDisplaceElement(MapElement& element);
    // A drop onto tiles that are taken sends the element back, and says why when `sayWhy`.
    void PlaceDisplacedElement(bool sayWhy = true);
    static void GoToEditMode();
    static void DispatchMoveEvent(MapElement& element, Vec3 position, const TileBlock& block, bool isEnd);

    int reservedTouchId = 0;
    int pickUpTouchId = 0;
    // The ground under the touch when it began.
    Vec3 reservedPosition;
    // Where the picked-up element goes back to.
    Vec3 reservedElementPosition;
};

// On a collider of an element's own, so that the element is tapped where it is seen: a character, the lighthouse,
// a balloon over a building.
class MapElementTouchHandler : public TileTouchHandler {
public:
    // The nearest element above the handler's node, unless the builder names another.
    Ref<MapElement> mapElement;

protected:
    void OnCreated() override;
    void InputManager_StationaryHandler(const Touch&) override {}
    void InputManager_EndedHandler(const Touch& touch) override;
    void Building_OnEditModeChangedHandler(const BuildingEvent::EditModeEventArgs&) override {}
};

} // namespace marnavo
