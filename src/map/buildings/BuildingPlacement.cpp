/*
 * Brings a new building onto the map, from the search for room to the start of construction.
 * `CreateFromMenu` shows a preview that waits for the player, while `CreateQuickly` goes straight
 * on to `Construct`. There the rules script decides between `StartConstruction`, an offer of the
 * missing goods, and `CancelCreate`. The preview slot, the preview mode and the listener for
 * closed screens are set up by `CreateFromMenu`, and both ways out must take them down again.
 */
#include "map/buildings/Building.h"

#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/input/TouchGate.h"
#include "core/time/TimeManagerCore.h"
#include "engine/render/Display.h"
#include "map/SceneManager.h"
#include "map/camera/CameraPan.h"
#include "map/tiles/TileManager2.h"
#include "map/touch/ElementInView.h"
#include "map/touch/TileTouchHandler.h"
#include "model/BuildingsRules.h"
#include "model/MenuData.h"
#include "net/thrift/CityRecords.h"
#include "progress/achievements/AchievementController.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

// The legacy shop and the shop that it hands over to.
bool IsShop(ScreenType type) {
    return type == ScreenType::purchase || type == ScreenType::new_purchase;
}

} // namespace

void Building::InitNewRecord(const std::string& name) {
    // Calls the base `Init`, not the building's own, so the state stays `none` although the record
    // says `preview`. The counter is read but not moved: a cancelled preview uses up no id.
    MapElement::Init(std::make_shared<BuildingData>(ID_COUNTER(), static_cast<int>(GetType(name)),
                                                    static_cast<int>(State::preview), 0, 0));
}

bool Building::CreateFromMenu(const std::string& name) {
    InitNewRecord(name);
    SetState(State::preview);
    isStationary = true;
    _isSelected = true;
    SetPreviewModeStatus(true);
    if (!FindEmptySpot(true, false))
        return false;

    _sceneManager()->DispatchEarthTouch();
    _navigator()->Push(ScreenType::construction, {.owner = this});
    // The building starts to listen for this event on the next line, so the touches raised up to
    // here can end another selection but not its own.
    SceneManager::OnEarthTouch.Raise();
    DeselectOnEarthTouch();
    _navigator()->OnPop.Add(this, &Building::Navigator_OnPop);
    TileTouchHandler::PREVIEWED_ELEMENT() = this;
    return true;
}

bool Building::CreateQuickly(const std::string& name, bool openAutomatically, bool moveCamera, bool zoomCamera) {
    InitNewRecord(name);
    if (!FindEmptySpot(moveCamera, zoomCamera)) {
        Ulvlogger::LogWarning("FindEmptySpot returned false in CreateQuick('" + name + "')");
        return false;
    }
    // Without popup arguments there is no payment, and in state `none` missing goods lead to
    // `CancelCreate` instead of an offer.
    Construct(nullptr, false);
    // A building that takes no time has been opened within `Construct` and is past this state. For
    // others, opening automatically means going straight to `normal`, which skips the opening
    // reward.
    if (_state == State::underConstruction)
        FinishCreate(0, !openAutomatically);
    // `CancelCreate` leaves the state as it was, so `none` here means that construction was
    // refused.
    return _state != State::none;
}

bool Building::FindEmptySpot(bool moveTo, bool zoomTo) {
    CameraPan& camera = *_cameraPan();
    // The hit in the middle of the screen is where the search for room begins, so without one
    // there is nothing to search from.
    if (!camera.HasRaycastHit(Display::size() / 2)) {
        Ulvlogger::LogDebug("There is no camera raycast on screen.");
        return false;
    }
    // A building that the tutorial has the player make goes where it is seen, not behind the town hall: the steps
    // before leave the view wherever they ended.
    const auto spot = _tileManager2()->FindEmptySpot(
        *this, camera.raycastHit.point, TouchGate::IsInputLocked() ? InPlainSight(*this) : std::function<bool(Vec3)>());
    if (!spot)
        return false;
    node().SetPosition(*spot);
    if (moveTo)
        camera.Moveto(*spot);
    if (zoomTo)
        camera.Zoomto(std::numeric_limits<float>::lowest());
    return true;
}

void Building::MoveBackToEmptySpace() {
    // Uses the camera's latest hit without casting a new ray. If there is no room, the building
    // stays where it is.
    const auto spot = _tileManager2()->FindEmptySpot(*this, _cameraPan()->raycastHit.point);
    if (!spot)
        return;
    node().SetPosition(*spot);
    _cameraPan()->Moveto(*spot);
    DispatchMoveEvent({.position = *spot, .grids = std::make_shared<std::vector<bool>>()});
}

// The legacy shop hands over to the new one by popping itself, so the preview waits a frame to see whether the
// player has left the shop, and not only one of its screens.
void Building::Navigator_OnPop(const ScreenEvent::Args& args) {
    if (IsShop(args.type) && _state == State::preview)
        After(0s, [this] {
            // The state is checked again, because the preview may have been confirmed or cancelled
            // during the wait.
            if (!IsShop(_navigator()->GetLastScreenType()) && _state == State::preview)
                CancelCreate();
        });
}

void Building::Construct(const PopupArgs* args, bool selectIfNotLocked) {
    _cameraPan()->lockForBuildingManipulation = false;
    // `none` is the state in which `CreateQuickly` arrives. Once construction has started, a
    // second confirmation ends here and cannot pay again.
    const bool awaitsConfirmation = _state == State::preview || _state == State::none;
    if (!awaitsConfirmation || node().destroyRequested())
        return;
    // Runs again when the popup's answer comes back with arguments, so the rules have the last
    // word after a purchase too. A refusal for a reason other than missing goods cancels the
    // building.
    if (Building::CheckEvent("OnCreateStarted"))
        StartConstruction(Payment::From(args), selectIfNotLocked);
    else if (_state == State::preview && !constructionRequirements()->enough())
        OfferMissingRequirements();
    else
        CancelCreate();
}

void Building::StartConstruction(Payment payment, bool selectIfNotLocked) {
    SceneManager& scene = *_sceneManager();
    scene.AddMeAsKeyOwner(typeString, *this);
    // Needed before `Report`, which sends the id as its first parameter.
    id = ID_COUNTER()--;
    const int now = TimeManagerCore::UtcNowTimestamp();
    // Has to be set before the state changes below, since the countdown that this starts measures
    // from it.
    buildingData->finishTime = now + constructionTime();
    // The rules raise the price of the next one as soon as this one is counted.
    const auto cost = constructionRequirements();

    const IntVector2 corner = _tileManager2()->GetCornerTile(position(), size());
    StringMap parameters{{"building", typeString}, {"x", std::to_string(corner.x)}, {"y", std::to_string(corner.z)}};
    payment.AddTo(parameters);
    parameters.Set("variation", std::to_string(variation));
    // Goes out before the script's event, so the balance in its parameters is the one before the
    // rules have run.
    Report("OnCreateStarted", parameters, now);
    Building::FireEvent("OnCreateStarted");

    TileTouchHandler::PREVIEWED_ELEMENT() = nullptr;
    TileTouchHandler::ClearDisplacedElement();
    _navigator()->OnPop.RemoveAll(this);
    SetState(State::underConstruction);
    SetPreviewModeStatus(false);
    OpenIfInstant();

    GUIAnimator::Reduce(*cost, position(), 1s, 0s, true);
    MenuData::instance()->AddElement(assetRules().menuType);
    _tileManager2()->PlaceByTransformPosition(*this);
    // Comes before the selection below, which this touch could otherwise end.
    scene.DispatchEarthTouch(true);

    // With the building locked for training, the selection is set and announced here directly,
    // without going through `Select`.
    if (IsLockedForTraining()) {
        _isSelected = true;
        Selected.Raise(this, {true, isStationary});
        DeselectOnEarthTouch();
    } else if (selectIfNotLocked || AppController::freeBuildingsMovement()) {
        Select(false);
    }
    scene.DispatchBuildingConstructionStartEvent(*this);
    // Added last, so the achievements hear of changes from here on, and not of the start of
    // construction or an instant opening through this subscription.
    if (const auto achievements = AchievementController::instance())
        StateChanged.Add(achievements.get(), &AchievementController::Building_StateChangedHandler);
}

void Building::OfferMissingRequirements() {
    const auto popup = _popupManager()->Add<BaseConfirmPopup>(
        PopupType::buyRequirements, AnyMap{{"overlayEnabled", true},
                                           {"title", "gem_use_header"},
                                           {"message", "gem_use_info"},
                                           {"buttonText", "consume_gem_button"},
                                           {"requirements", constructionRequirements()},
                                           {"reasonDetails", node().name + "BuildingConstruction"}});
    // With no popup on the screen the player could give no answer, and the preview would be left
    // waiting.
    if (!popup || !popup->isOpen()) {
        CancelCreate();
        return;
    }
    // The answer goes back through `Construct`, which puts the building to the rules once more.
    popup->OnAccept.Add(this, [this](const PopupArgs& args) { Construct(&args, true); });
    popup->OnCancel.Add(this, &Building::CancelCreate);
    // The back key gives neither answer. On the way to the shop, the preview waits until that closes.
    popup->OnClosed.RemoveAll(this);
    popup->OnClosed.Add(this, [this, popup] {
        const bool isShopping = IsShop(_navigator()->GetLastScreenType());
        // After an accepted offer the state has left `preview`, so closing the popup then cancels
        // nothing.
        if (_state == State::preview && !isShopping && !popup->isOpen())
            CancelCreate();
    });
}

void Building::CancelCreate() {
    // A popup's cancel and its closing can both lead here. The second call finds the node's
    // destruction requested and does nothing.
    if (node().destroyRequested() || (_state != State::preview && _state != State::none))
        return;
    _navigator()->OnPop.RemoveAll(this);
    SceneManager::OnEarthTouch.RemoveAll(this);
    TileTouchHandler::PREVIEWED_ELEMENT() = nullptr;
    // Nothing is put to the script or reported, because a preview has not yet been announced by
    // `StartConstruction`.
    LeaveMap();
    _sceneManager()->DispatchBuildingConstructionCancelEvent(*this);
    SetPreviewModeStatus(false);
    OnDestroy.Raise(this);
}

} // namespace marnavo
