/*
 * Puts people on the map and turns their movers' arrival events into walking and standing.
 * InitCharacter() registers a character and adds its mover, whose reports then drive SetState(). A
 * customer also carries an order: a tap opens its screen once the customer stands and the order is
 * ready, and Leave() sends the customer off until the mover reports that it has left and the node
 * is destroyed.
 */
#include "map/walkers/Character.h"

#include "core/AppController.h"
#include "map/SceneManager.h"
#include "map/buildings/Building.h"
#include "map/tutor/MapListeners.h"
#include "map/walkers/CharacterMover.h"
#include "model/BuildingsRules.h"
#include "model/Order.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

void Character::InitCharacter(std::shared_ptr<BuildingData> data, CharState state) {
    Init(std::move(data));
    // Set directly, so the first state raises no CharStateChange.
    _charState = state;
    _sceneManager()->mapElements.Add(*this);
    Building::OnEditModeChange.Add(this, &Character::ShowUnlessEditing);
    Building::OnPreviewModeChange.Add(this, &Character::ShowUnlessEditing);
    InitiMover();
    // The events tell of changes only; one made during editing has to be hidden at once.
    ShowUnlessEditing();
}

void Character::OnDestroyed() {
    // The scene may be gone before its characters when everything is torn down.
    if (const auto scene = _sceneManager())
        scene->mapElements.Remove(*this);
}

void Character::ShowUnlessEditing() {
    node().SetActive(!Building::EDIT_MODE() && !Building::PREVIEW_MODE());
}

int Character::numMessages() const {
    return assetRules().menuType;
}

void Character::SetState(CharState state) {
    // The braces are evaluated from left to right: going from walking to standing sends {standing,
    // walking}, and _charState is new before listeners run.
    if (state != _charState)
        CharStateChange.Raise(this, {state, std::exchange(_charState, state)});
}

template <class Mover>
void Character::AddMover() {
    mover = node().Add<Mover>();
    mover->ChangeArrivalState.Add(this, &Character::Mover_ChangeArrivalStateHandler);
}

void Character::InitiMover() {
    AddMover<CharacterMover>();
}

void Character::Mover_ChangeArrivalStateHandler(const BuildingEvent::CharacterArrivalArgs& args) {
    if (args.state == ArrivalState::arriving || args.state == ArrivalState::leaving)
        SetState(CharState::walking);
    else if (args.state == ArrivalState::arrived)
        SetState(CharState::standing);
}

void CustomerCharacter::InitiMover() {
    AddMover<CustomerMover>();
}

void CustomerCharacter::Mover_ChangeArrivalStateHandler(const BuildingEvent::CharacterArrivalArgs& args) {
    Character::Mover_ChangeArrivalStateHandler(args);
    // Comes after the base handler, which still uses this character.
    if (args.state == ArrivalState::left)
        node().Destroy();
}

bool CustomerCharacter::isWaitingToBeServed() const {
    return order && charState() == CharState::standing && order->orderDeliveryState() == OrderDeliveryState::ready;
}

bool CustomerCharacter::Select(bool holdSelect) {
    // On a visit the tap is reported, but no screen opens.
    if (AppController::MAP_VISIT()) {
        DispatchSelectEvent(true, holdSelect);
        return false;
    }
    // Checked before the order, since such a customer needs none.
    if (isAdsOrder) {
        _navigator()->Push(ScreenType::adsOrder, {.owner = this});
        return true;
    }
    if (!order)
        return false;

    // Kept in a variable because finishing the step below may lift the lock.
    const bool isLocked = IsLockedForTraining();
    if (isLocked) {
        // Under the lock, a tap counts only if the balloon's arrow points here and the order can
        // be served.
        const auto pointer = node().GetInChildren<OrderBalloonTrainingListener>();
        if (!pointer || !pointer->arrowExists || !isWaitingToBeServed())
            return false;
        pointer->OnStepFinished();
    }
    if (isWaitingToBeServed())
        _navigator()->Push(ScreenType::order, {.owner = this});
    // Also sent when the customer isn't ready and no screen has opened.
    DispatchSelectEvent(true, holdSelect);
    return !isLocked;
}

void CustomerCharacter::Leave() {
    const auto customerMover = mover.As<CustomerMover>();
    customerMover->Displace();
    // Ends isWaitingToBeServed() before the mover sets off; its leaving event then finds the state
    // unchanged and raises nothing more.
    SetState(CharState::walking);
    customerMover->Leave();
}

} // namespace marnavo
