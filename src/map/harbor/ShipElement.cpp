#include "map/harbor/ShipElement.h"

#include "base/Format.h"
#include "core/AppController.h"
#include "core/events/CoopEvents.h"
#include "core/resources/ResourceManager.h"
#include "core/resources/SoundManager.h"
#include "core/social/Cooperation.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Display.h"
#include "engine/tween/Tween.h"
#include "map/MapLayers.h"
#include "map/ambient/AnimatedMapElementsManager.h"
#include "map/buildings/Ports.h"
#include "map/camera/CameraPan.h"
#include "map/decorators/FixedSkeletonAnimation.h"
#include "map/harbor/CoopShip.h"
#include "map/harbor/Ship.h"
#include "model/Player.h"
#include "rules/ExecutionContext.h"
#include "rules/ScriptEngine.h"
#include "rules/Variant.h"
#include "ui/alerts/LogManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

using State = ShipAnimationState;

// How far from the middle of the window, as a share of its width and height, the berth may lie while a ship sails in,
// and the middle of the ship there, sails and all: nearer, so that in the closest view the ship stays clear of the
// HUD's columns of buttons.
constexpr float berthFromTheMiddle = 0.25f;
constexpr float shipFromTheMiddle = 0.15f;

Vec3 OnWater(IntVector2 point) {
    return {static_cast<float>(point.x), 0, static_cast<float>(point.z)};
}

// The greatest share, up to all, of a move of the view by `apart` pixels that leaves a point `offset` pixels from the
// middle of the window no farther than `room` from it on either axis. The point moves by -apart on the screen.
float ShareWithin(Vec2 offset, Vec2 apart, Vec2 room) {
    float share = 1;
    for (const int axis : {0, 1}) {
        if (apart[axis] == 0)
            continue;
        const float limit = apart[axis] > 0 ? offset[axis] + room[axis] : room[axis] - offset[axis];
        share = std::min(share, std::max(0.0f, limit / std::abs(apart[axis])));
    }
    return share;
}

} // namespace

// The element

void ShipElement::OnCreated() {
    MapElement::OnCreated();
    ShowPresence();
}

// Out of the voyage it is neither seen nor touched, wherever it waits.
void ShipElement::ShowPresence() {
    const bool present = state != AnimationState::none && state != AnimationState::left;
    if (const auto collider = node().Get<Collider>())
        collider->SetEnabled(present);
    for (const auto& body : node().GetAllInChildren<FixedSkeletonAnimation>(true))
        body->SetEnabled(present);
}

void ShipElement::StateChange(AnimationState newState) {
    oldState = state;
    state = newState;
    ShowPresence();
    stateChanged.Raise(this, {newState, oldState});
}

void ShipElement::FireStateChangeEvent(AnimationState newState, AnimationState previous) {
    stateChanged.Raise(this, {newState, previous});
}

bool ShipElement::IsShipInArrivingStates() const {
    return state == State::arriving || state == State::arrived;
}

bool ShipElement::Select(bool /*holdSelect*/) {
    if (state == State::none || state == State::leaving || state == State::left)
        return false;
    if (AppController::MAP_VISIT()) {
        DispatchSelectEvent(true, false);
        return false;
    }
    if (IsLockedForTraining())
        return false;
    DispatchSelectEvent(true, true);
    return true;
}

void HarborShipElement::OnCreated() {
    SetType(Type::harborShip);
    ShipElement::OnCreated();
}

void HarborShipElement::RefreshData() {
    if (const auto harbor = Ship::harbor(); harbor && harbor->harborShip)
        harbor->harborShip->RefreshData();
}

bool HarborShipElement::Select(bool holdSelect) {
    if (!ShipElement::Select(holdSelect))
        return false;
    const auto harbor = Ship::harbor();
    if (!harbor)
        return false;
    RefreshData();
    if (!IsShipInArrivingStates())
        return false;
    _navigator()->Push(ScreenType::harbor, {.owner = harbor.get()});
    return true;
}

void CoopShipElement::OnCreated() {
    SetType(Type::coopShip);
    ShipElement::OnCreated();
}

void CoopShipElement::RefreshData() {
    if (const auto harbor = Ship::harbor(); harbor && harbor->coopShip)
        harbor->coopShip->RefreshData();
}

// The tribe's ship opens for a player who may load it, once the reward of the last event has been collected.
bool CoopShipElement::Select(bool holdSelect) {
    if (!ShipElement::Select(holdSelect))
        return false;
    const auto coop = Cooperation::instance();
    if (!coop || _player()->level() < coop->unlockLevel())
        return false;
    RefreshData();
    const auto harbor = Ship::harbor();
    if (!harbor || !harbor->coopShip || !IsShipInArrivingStates() || harbor->coopShip->isFullyDelivered() ||
        !coop->AllowedToCooperate())
        return false;
    if (coop->InRewardStates()) {
        LogManager::instance()->Alert("dont_collect_your_coop_reward", LogManager::Type::info,
                                      GUIUtils::GetColor(GUIUtils::Colors::availabledWhite),
                                      LogManager::AlertPosition::middle);
        return false;
    }
    _navigator()->Push(ScreenType::coopship, {.owner = harbor.get()});
    return true;
}

// The decorator

ShipElement* ShipDecorator::shipElement() const {
    return owner ? dynamic_cast<ShipElement*>(owner.get()) : nullptr;
}

void ShipDecorator::AddOwnerListeners() {
    MapElementDecorator::AddOwnerListeners();
    if (ShipElement* ship = shipElement())
        ship->stateChanged.AddIfAbsent(this, &ShipDecorator::ShipElement_StateChangeHandler);
    ShowWhileAfloat();
}

void ShipDecorator::RemoveOwnerListeners() {
    MapElementDecorator::RemoveOwnerListeners();
    if (ShipElement* ship = shipElement())
        ship->stateChanged.RemoveAll(this);
}

void ShipDecorator::Refresh() {
    MapElementDecorator::Refresh();
    if (ShipElement* ship = shipElement())
        ship->RefreshData();
}

Vec3 ShipDecorator::berth() {
    GetPathCoordinates();
    return OnWater(goingPathOrigin);
}

void ShipDecorator::GetPathCoordinates() {
    if (initialized)
        return;
    ExecutionContext context(instance());
    const auto read = [&](std::string_view name) {
        return _scriptEngine()->GetVariable(Format("@{0}{1}", instance(), name), context).AsInt();
    };
    commingPathOrigin = {read("CommingPathOriginX"), read("CommingPathOriginZ")};
    commingPathDestination = {read("CommingPathDestinationX"), read("CommingPathDestinationZ")};
    goingPathOrigin = {read("GoingPathOriginX"), read("GoingPathOriginZ")};
    goingPathDestination = {read("GoingPathDestinationX"), read("GoingPathDestinationZ")};
    _stepsCount = _scriptEngine()->GetVariable("@stepsCount", context).AsInt();
    animationTime = _scriptEngine()->GetVariable("@animationTime", context).AsInt();
    initialized = true;
    // Drawn as the berth's row of tiles is, on the way too.
    if (skeletonAnimation)
        skeletonAnimation->SetSortingLayer(MapLayers::At(OnWater(goingPathOrigin)));
    commingPath = AnimatedMapElementsManager::CreatePath(OnWater(commingPathOrigin), OnWater(commingPathDestination),
                                                         _stepsCount);
    goingPath =
        AnimatedMapElementsManager::CreatePath(OnWater(goingPathOrigin), OnWater(goingPathDestination), _stepsCount);
}

void ShipDecorator::ShipElement_StateChangeHandler(ShipElement* /*sender*/,
                                                   const ShipEvents::ShipElementStateChangeArgs& args) {
    GetPathCoordinates();
    Node& ship = owner->node();
    if (args.oldState == State::none && args.newState == State::arrived) {
        ship.SetPosition(OnWater(goingPathOrigin));
    } else if (args.oldState != State::arriving && args.newState == State::arriving) {
        ship.SetPosition(OnWater(commingPathOrigin));
        Sail(commingPath, State::arrived);
    } else if (args.oldState == State::arrived && args.newState == State::leaving) {
        RemoveOwnerListeners();
        Sail(goingPath, State::left);
    } else if (args.oldState == State::arriving && args.newState == State::leaving) {
        RemoveOwnerListeners();
        Tween::Stop(ship);
        Sail(AnimatedMapElementsManager::CreatePath(ship.position(), OnWater(goingPathDestination), _stepsCount),
             State::left);
    }
    ShowWhileAfloat();
    SetAnimationToMoving();
    if (args.newState == State::arriving || args.newState == State::leaving)
        if (const auto sound = _soundManager())
            sound->Play(std::string(hornSound()), AudioType::mapElements, 0.8f, true);
}

void ShipDecorator::Sail(std::vector<Vec3> path, ShipAnimationState end) {
    Tween::MoveAlong(owner->node(), std::move(path), Seconds(animationTime)).OnComplete(this, [this, end] {
        if (ShipElement* ship = shipElement())
            ship->StateChange(end);
    });
}

void ShipDecorator::ShowWhileAfloat() {
    const ShipElement* ship = shipElement();
    if (!ship)
        return;
    // One that waits to sail in stands at the map's origin, where it would take the taps of what stands there.
    if (skeletonAnimation)
        skeletonAnimation->SetEnabled(ship->state != State::none && ship->state != State::left);
    if (const auto collider = ship->node().Get<Collider>())
        collider->SetEnabled(ship->IsShipInArrivingStates());
}

void ShipDecorator::SetAnimationToMoving() {
    const ShipElement* ship = shipElement();
    if (!skeletonAnimation || !ship)
        return;
    const bool moving = ship->state == State::arriving || ship->state == State::leaving;
    skeletonAnimation->SetAnimation(moving ? "moving" : "idle", true);
}

// The movement managers

Task<> ShipMovementManager::OnLoaderKilled() {
    LoadingStateHandler::OnLoaderKilled();
    shipList.clear();
    InitiateFirstShip();
    AddListeners();
    return {};
}

void ShipMovementManager::InitiateFirstShip() {
    if (const auto ship =
            ResourceManager::InstantiatePrefab<ShipElement>(prefabName(), PrefabType::buildings, false, &node()))
        shipList.push_back(ship);
    SetShipsData();
}

void ShipMovementManager::SetShipsData() {
    for (const auto& ship : shipList) {
        if (!ship)
            continue;
        if (ship->node().parent() != &node())
            ship->node().SetParent(node());
        ship->stateChanged.AddIfAbsent(this, &ShipMovementManager::Ship_StateChangedHandler);
    }
}

void ShipMovementManager::Ship_StateChangedHandler(ShipElement* sender,
                                                   const ShipEvents::ShipElementStateChangeArgs& args) {
    if (args.oldState == State::none || args.newState != State::left)
        return;
    sender->stateChanged.RemoveAll(this);
    std::erase_if(shipList, [&](const auto& ship) { return !ship || ship.get() == sender; });
    sender->node().Destroy();
}

void HarborShipMovementManager::Ship_StateChangedHandler(ShipElement* sender,
                                                         const ShipEvents::ShipElementStateChangeArgs& args) {
    ShipMovementManager::Ship_StateChangedHandler(sender, args);
    if (args.newState == State::leaving)
        InitiateFirstShip();
}

void HarborShipMovementManager::AddListeners() {
    HarborShipDecorator::OwnerListenerAdded.Add(this,
                                                &HarborShipMovementManager::HarborShipDecorator_OwnerListenerAdded);
    if (const auto harbor = Ship::harbor(); harbor && harbor->harborShip)
        harbor->harborShip->TimeChange.Add(this, &HarborShipMovementManager::HarborShip_TimeChange);
}

// A ship that is loading when the map opens is at its berth already.
void HarborShipMovementManager::HarborShipDecorator_OwnerListenerAdded() {
    HarborShipDecorator::OwnerListenerAdded.RemoveAll(this);
    const auto harbor = Ship::harbor();
    const auto ship = CurrentShip();
    if (harbor && harbor->harborShip && ship && harbor->harborShip->shipData() &&
        harbor->harborShip->GetCurrentState() == ShipState::haveShipLoading)
        ship->StateChange(State::arrived);
}

// A tick that a pause or a slow frame has carried past zero counts as the end too. A ship that never sailed in has
// nowhere to leave from, and stays for the next arrival.
void HarborShipMovementManager::HarborShip_TimeChange(Ship* /*ship*/, const ShipEvents::ShipTimeChangeArgs& args) {
    const auto current = CurrentShip();
    if (args.countdownRemaining > 0 || !current)
        return;
    if (args.state == ShipState::haveShipLoading)
        current->StateChange(State::arriving);
    else if (current->state != State::none)
        current->StateChange(State::leaving);
}

void CoopShipMovementManager::AddListeners() {
    CoopShipDecorator::OwnerListenerAdded.Add(this, &CoopShipMovementManager::CoopShipDecorator_OwnerListenerAdded);
    CoopEvents::GoToShipButtonClicked.AddIfAbsent(this, &CoopShipMovementManager::CoopEventView_GoToShipButtonClicked);
}

void CoopShipMovementManager::OnDestroyed() {
    CoopShipDecorator::OwnerListenerAdded.RemoveAll(this);
    CoopEvents::GoToShipButtonClicked.RemoveAll(this);
    ShipMovementManager::OnDestroyed();
}

void CoopShipMovementManager::CoopEventView_GoToShipButtonClicked() {
    CentreOnCurrentShip();
}

void CoopShipMovementManager::CoopManager_OnNewShipChoosed() {
    if (const auto navigator = _navigator(); navigator && navigator->IsAnyScreenOpen())
        navigator->Pop();
    CentreOnCurrentShip();
}

void CoopShipMovementManager::TribeChatController_ShipChooseToastClicked() {
    CentreOnCurrentShip();
}

// The camera glides to the ship as it lies at its berth: to its middle, sails and all, which the collider holds, so
// that in a close view the sails stay clear of the HUD's top. One that sails in comes from out of sight: the camera
// stops on its way, so that the player sees it come in, and no farther from the berth than keeps the berth and the
// ship there well inside the window, where the ship is to be seen and tapped once it lies there. That is halfway in a
// view that is wide enough, and nearer the berth in a closer or narrower one.
void CoopShipMovementManager::CentreOnCurrentShip() {
    const auto ship = CurrentShip();
    const auto camera = _cameraPan();
    if (!ship || !camera)
        return;
    const auto decorator = ship->node().GetInChildren<CoopShipDecorator>(true);
    const Vec3 berth = decorator ? decorator->berth() : ship->node().position();
    const auto collider = ship->node().Get<Collider>();
    const Vec3 middle = berth + Vec3{0, collider ? collider->center.y : 0, 0};
    if (ship->state != State::arriving) {
        camera->Moveto(middle);
        return;
    }
    const Vec3 halfway = (ship->node().position() + berth) * 0.5f;
    const Camera& view = *_mainCamera();
    const Vec2 apart = view.WorldToScreen(halfway).xy() - view.WorldToScreen(berth).xy();
    const Vec2 below = view.WorldToScreen(berth).xy() - view.WorldToScreen(middle).xy();
    const float share = std::min(ShareWithin({}, apart, Display::size() * shipFromTheMiddle),
                                 ShareWithin(below, apart, Display::size() * berthFromTheMiddle));
    camera->Moveto(middle + (halfway - berth) * share);
}

// A ship that is loading when the map opens is at its berth already.
void CoopShipMovementManager::CoopShipDecorator_OwnerListenerAdded() {
    CoopShipDecorator::OwnerListenerAdded.RemoveAll(this);
    const auto harbor = Ship::harbor();
    const auto ship = CurrentShip();
    if (harbor && harbor->coopShip && ship && harbor->coopShip->shipData() && ship->state == State::none)
        ship->StateChange(State::arrived);
}

// One that leaves is followed at once by the next, which waits out of sight.
void CoopShipMovementManager::Ship_StateChangedHandler(ShipElement* sender,
                                                       const ShipEvents::ShipElementStateChangeArgs& args) {
    ShipMovementManager::Ship_StateChangedHandler(sender, args);
    if (args.newState == State::leaving)
        InitiateFirstShip();
}

void CoopShipMovementManager::CoopElementAnimationState(ShipAnimationState state) {
    const auto current = CurrentShip();
    if (!current)
        return;
    if (state == State::arriving && !current->IsShipInArrivingStates())
        current->StateChange(State::arriving);
    else if (state == State::leaving && current->IsShipInArrivingStates())
        current->StateChange(State::leaving);
}

} // namespace marnavo
