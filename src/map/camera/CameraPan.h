#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/Events.h"
#include "core/events/InputEvent.h"
#include "core/input/TouchGate.h"
#include "engine/render/Collider.h"

namespace marnavo {

// The rig that carries the camera. Input moves a target and a target zoom, and each frame the rig eases after them.
class CameraPan : public LoadingStateHandler, public TouchGate::Holder {
public:
    Event<bool> Pan;
    // An eased zoom starts or ends.
    Event<bool> IsZoom;
    Event<float> Zoom;

    // The target. Its parent is turned so that its local x and y are right and up the screen, along the ground.
    Ref<Node> dump;
    // The latest hit of HasRaycastHit.
    RaycastHit raycastHit;

    bool lockForTutorial = false;
    bool lockForProductDrag = false;
    bool lockForBuildingManipulation = false;

    bool locked() const { return lockForTutorial || lockForProductDrag || lockForBuildingManipulation; }
    bool Holds(TouchAct act) const override { return act == TouchAct::moveCamera && locked(); }
    Vec3 pan() const { return node().position(); }
    // Half the height of the view, in world units.
    float zoom() const;
    bool isMoving() const { return _isMoving; }
    bool isZooming() const { return _isZooming; }

    // Glides until the destination lies that many pixels from the middle of the screen, or the map ends.
    void Moveto(Vec3 destination, Vec2 screenOffset = {});
    void Zoomto(float z) { myZoom = std::clamp(z, minZoom, maxZoom); }
    bool HasRaycastHit(Vec2 screenPoint);

protected:
    Task<> OnLoaderKilled() override;

private:
    using Touch = InputEvent::TouchEventArgs;

    void OnLateFrame() override;
    void SetPan(Vec3 value);
    void SetZoom(float value);

    void SetMapBoundaries();
    void SetCameraView();
    void UpdateMapBoundaries(float additionalZoom);
    void CheckBoundary(bool isForce);
    // How many pixels a change of the zoom, which is half the view's height, moves its top and bottom edges.
    float EdgePixels(float zoomChange) const;
    float CalculateDefaultZoom() const;
    void TrainingManager_StepChanged(const Events::TrainingEventArgs& args);
    void StartOpeningZoom();
    void OpeningZoomHandler(bool zooming);
    void EndOpeningZoom();

    static bool Ignores(const Touch& touch) {
        return !TouchGate::AllowsOnMap(TouchAct::moveCamera, touch.hitRaycastOnGUI);
    }
    Vec2 GetLocal(Vec3 screenPoint) const;
    void InputManager_MoveBegan(const Touch& touch);
    void InputManager_Moved(const Touch& touch);
    void InputManager_Ended(const Touch& touch);
    void Move(const Touch& touch, bool release);
    void InputManager_ZoomBegan(const Touch& touch);
    void InputManager_Zoom(const Touch& touch);
    void InputManager_ZoomEnded();

    // In the target's local space: as the rules give it, and shrunk by the extra zoom.
    Rect boundary;
    Rect allowed;
    float mapBoundariesMultiplier = 0;
    float minZoom = 0;
    float maxZoom = std::numeric_limits<float>::max();
    float defaultZoom = 0;
    float myZoom = 3;
    // The share of the remaining way that one frame covers.
    float zoomInertia = 0.045f;
    float currentReleaseInertia = 0.1f;
    // The drag's last point, along the ground.
    std::optional<Vec2> startPosition;
    bool started = false;
    // Until the player has the camera.
    bool openingZoom = true;
    bool dragging = false;
    bool pinching = false;
    bool _isMoving = false;
    bool _isZooming = false;
};

} // namespace marnavo
