#include "map/camera/CameraPan.h"

#include "core/AppController.h"
#include "core/InputManager.h"
#include "core/training/Training.h"
#include "core/training/TrainingStep.h"
#include "engine/render/Display.h"
#include "model/Player.h"
#include "rules/ScriptEngine.h"

namespace marnavo {
namespace {

constexpr float initialZoom = 1.2f;
// From this level on the view opens at the camera's own size.
constexpr float cameraZoomLevelThreshold = 50;
constexpr float touchZoomInertia = 0.18f;
constexpr float releaseInertia = 0.15f;
// The share of an overshoot that each step of a drag or a pinch takes back.
constexpr float spring = 0.6f;
constexpr float flingSteps = 8;
constexpr float zoomPerPinchPixel = -1.0f / 128;
constexpr float tolerance = 0.001f;
// The camera looks down at 45 degrees, so the ground is this much shorter up the screen.
constexpr float foreshortening = 0.70710677f;
// The view stays close until the tutorial is past this step.
constexpr char widerViewStep[] = "collect_farm_dialog";

float ReadRule(std::string_view instance, std::string_view name) {
    return ScriptEngine::instance()->GetVariable(name, ExecutionContext(instance)).AsFloat();
}

} // namespace

Task<> CameraPan::OnLoaderKilled() {
    started = true;
    myZoom = zoom();
    SetMapBoundaries();
    SetCameraView();

    IsZoom.Add(this, &CameraPan::OpeningZoomHandler);
    defaultZoom = CalculateDefaultZoom();
    // The tutorial finds its step in this same hook.
    After(0s, [this] { StartOpeningZoom(); });

    _inputManager()->MoveBegan.Add(this, &CameraPan::EndOpeningZoom);
    _player()->LevelUp.Add(this, &CameraPan::SetCameraView);
    return {};
}

void CameraPan::StartOpeningZoom() {
    if (AppController::skipTraining() || Training::instance()->PassedFrom(widerViewStep))
        myZoom = defaultZoom;
    else
        Training::instance()->StepChanged.Add(this, &CameraPan::TrainingManager_StepChanged);
}

float CameraPan::zoom() const {
    return _mainCamera()->halfHeight;
}

void CameraPan::SetZoom(float value) {
    if (value == zoom())
        return;
    _mainCamera()->halfHeight = value;
    Zoom.Raise(value);
}

void CameraPan::SetPan(Vec3 value) {
    node().SetPosition({value.x, 0, value.z});
    Pan.Raise(true);
}

void CameraPan::OnLateFrame() {
    if (!started)
        return;
    // A view that widens, by a zoom or with the window, must not reach past the map either.
    if (!dragging && !pinching)
        CheckBoundary(true);
    const Vec3 way = dump->position() - pan();
    _isMoving = std::abs(way.x) > tolerance || std::abs(way.z) > tolerance;
    if (_isMoving)
        SetPan(pan() + way * currentReleaseInertia);

    // Each step covers a share of what is left, so the steps shrink without end, and one that moves the view's top
    // and bottom edges by less than a pixel draws much the same picture again. The opening zoom, which stops where it
    // stands when it ends, ends at the first such step; the player's zoom takes its target once that lies within a
    // pixel.
    const float zoomWay = myZoom - zoom();
    const bool zooming = EdgePixels(openingZoom ? zoomWay * zoomInertia : zoomWay) >= 1;
    if (std::exchange(_isZooming, zooming) != zooming)
        IsZoom.Raise(zooming);
    if (zooming)
        SetZoom(zoom() + zoomWay * zoomInertia);
    else if (!openingZoom)
        SetZoom(myZoom);
}

float CameraPan::EdgePixels(float zoomChange) const {
    return std::abs(zoomChange) * static_cast<float>(Display::height()) / (2 * zoom());
}

void CameraPan::Moveto(Vec3 destination, Vec2 screenOffset) {
    const Vec2 middle{static_cast<float>(Display::width() / 2), static_cast<float>(Display::height() / 2)};
    const Ref<Camera> camera = _mainCamera();
    const Vec3 seenThere = camera->ScreenToGround(middle + screenOffset);
    // A point above the ground, a balloon say, is brought to the middle itself, not the ground beneath it.
    const Vec3 underIt = camera->ScreenToGround(camera->WorldToScreen(destination).xy());
    dump->SetPosition(underIt - seenThere + pan());
    CheckBoundary(true);
}

bool CameraPan::HasRaycastHit(Vec2 screenPoint) {
    const auto hit = Raycast(_mainCamera()->ScreenToRay(screenPoint));
    raycastHit = hit.value_or(RaycastHit{});
    return hit.has_value();
}

void CameraPan::SetMapBoundaries() {
    mapBoundariesMultiplier = ReadRule("map", "@boundariesMultiplier");
    boundary = Rect::Between({ReadRule("map", "@boundaryTopLeftX"), ReadRule("map", "@boundaryBottomRightY")},
                             {ReadRule("map", "@boundaryBottomRightX"), ReadRule("map", "@boundaryTopLeftY")});
}

void CameraPan::SetCameraView() {
    const float additionalZoom = ReadRule("player", "@additionalZoomSize");
    minZoom = ReadRule("player", "@minimumZoomSize");
    maxZoom = std::max(minZoom, ReadRule("player", "@maximumZoomSize") + additionalZoom);
    UpdateMapBoundaries(additionalZoom);
}

void CameraPan::UpdateMapBoundaries(float additionalZoom) {
    const float inset = additionalZoom * mapBoundariesMultiplier;
    allowed = Rect::Between(boundary.min() + Vec2{inset, inset}, boundary.max() - Vec2{inset, inset});
}

void CameraPan::CheckBoundary(bool isForce) {
    if (!started)
        return;
    const Vec2 padding{zoom() * _mainCamera()->aspect(), zoom()};
    const Vec2 lowest = allowed.min() + padding;
    const Vec2 highest = allowed.max() - padding;
    const float pull = isForce ? 1 : spring;

    Vec3 target = dump->localPosition();
    for (const int axis : {0, 1}) {
        target[axis] += pull * std::min(0.0f, highest[axis] - target[axis]);
        target[axis] += pull * std::max(0.0f, lowest[axis] - target[axis]);
    }
    dump->SetLocalPosition(target);
}

float CameraPan::CalculateDefaultZoom() const {
    return Lerp(initialZoom, zoom(), std::min(1.0f, _player()->level() / cameraZoomLevelThreshold));
}

void CameraPan::TrainingManager_StepChanged(const Events::TrainingEventArgs& args) {
    if (!args.oldStep || args.oldStep->key != widerViewStep)
        return;
    Training::instance()->StepChanged.Remove(this, &CameraPan::TrainingManager_StepChanged);
    myZoom = defaultZoom;
}

void CameraPan::OpeningZoomHandler(bool zooming) {
    if (!zooming)
        EndOpeningZoom();
}

// From here on the player has the camera.
void CameraPan::EndOpeningZoom() {
    openingZoom = false;
    IsZoom.Remove(this, &CameraPan::OpeningZoomHandler);
    zoomInertia = touchZoomInertia;
    myZoom = zoom();

    InputManager& input = *_inputManager();
    input.MoveBegan.Remove(this, &CameraPan::EndOpeningZoom);
    input.MoveBegan.Add(this, &CameraPan::InputManager_MoveBegan);
    input.Moved.Add(this, &CameraPan::InputManager_Moved);
    input.Ended.Add(this, &CameraPan::InputManager_Ended);
    input.ZoomBegan.Add(this, &CameraPan::InputManager_ZoomBegan);
    input.Zoom.Add(this, &CameraPan::InputManager_Zoom);
    input.ZoomEnded.Add(this, &CameraPan::InputManager_ZoomEnded);
}

Vec2 CameraPan::GetLocal(Vec3 screenPoint) const {
    const float unitsPerPixel = 2 * zoom() / Display::size().y;
    return Vec2{screenPoint.x, screenPoint.y / foreshortening} * unitsPerPixel;
}

void CameraPan::InputManager_MoveBegan(const Touch& touch) {
    startPosition.reset();
    dragging = !Ignores(touch);
    if (!dragging)
        return;
    currentReleaseInertia = 1;
    dump->SetPosition(pan());
    startPosition = GetLocal(touch.inputPosition);
}

void CameraPan::InputManager_Moved(const Touch& touch) {
    if (dragging)
        Move(touch, false);
}

void CameraPan::InputManager_Ended(const Touch& touch) {
    if (!std::exchange(dragging, false))
        return;
    Move(touch, true);
    currentReleaseInertia = releaseInertia;
}

void CameraPan::Move(const Touch& touch, bool release) {
    if (Ignores(touch)) {
        startPosition.reset();
        return;
    }
    const Vec2 here = GetLocal(touch.inputPosition);
    const Vec2 movingDistance = startPosition.value_or(here) - here;
    startPosition = here;
    if (_isZooming) {
        dump->SetPosition(pan());
        return;
    }
    dump->SetLocalPosition(dump->localPosition() + Vec3::From(movingDistance * (release ? flingSteps : 1)));
    CheckBoundary(release);
}

void CameraPan::InputManager_ZoomBegan(const Touch& touch) {
    pinching = !Ignores(touch);
}

void CameraPan::InputManager_Zoom(const Touch& touch) {
    if (!pinching || Ignores(touch))
        return;
    myZoom += touch.data.GetOr<float>() * (zoom() - minZoom + 0.5f) * zoomPerPinchPixel;
    myZoom += (std::clamp(myZoom, minZoom, maxZoom) - myZoom) * spring;
    // However wild the pinch, the view never turns inside out.
    myZoom = std::max(myZoom, minZoom / 2);
    CheckBoundary(false);
}

void CameraPan::InputManager_ZoomEnded() {
    if (std::exchange(pinching, false))
        Zoomto(myZoom);
}

} // namespace marnavo
