#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/ShipEvents.h"
#include "core/events/UniqueEvent.h"
#include "map/MapElement.h"
#include "map/decorators/MapElementDecorator.h"
#include "map/harbor/ShipStates.h"

namespace marnavo {

class Ship;

// A ship on the map, which sails in along a fixed path, waits at its berth and sails out. Its business is the ship
// record's; the element only knows where it is in that voyage.
class ShipElement : public MapElement {
public:
    using AnimationState = ShipAnimationState;

    AnimationState state = AnimationState::none;
    AnimationState oldState = AnimationState::none;
    ShipEvents::ShipElementStateChange stateChanged;

    // Raised also when the state stays as it was.
    void StateChange(AnimationState newState);
    void FireStateChangeEvent(AnimationState newState, AnimationState previous);
    bool IsShipInArrivingStates() const;

    virtual void RefreshData() {}
    // A sailing or departed ship takes no tap; in another player's city a tap only selects it.
    bool Select(bool holdSelect) override;

protected:
    void OnCreated() override;

private:
    void ShowPresence();
};

// The harbor's own ship: a tap while it comes in or waits opens the harbor's screen.
class HarborShipElement : public ShipElement {
public:
    void RefreshData() override;
    bool Select(bool holdSelect) override;

protected:
    void OnCreated() override;
};

// The tribe's ship of the cooperative event: a tap while it comes in or waits opens its screen.
class CoopShipElement : public ShipElement {
public:
    void RefreshData() override;
    bool Select(bool holdSelect) override;

protected:
    void OnCreated() override;
};

// Moves its ship along the coming and the going path with the tween engine, as the ship's state changes.
class ShipDecorator : public MapElementDecorator {
public:
    int _stepsCount = 0;
    // Seconds that a path takes.
    int animationTime = 0;
    bool initialized = false;
    std::vector<Vec3> goingPath;
    std::vector<Vec3> commingPath;
    IntVector2 goingPathOrigin;
    IntVector2 commingPathOrigin;
    IntVector2 goingPathDestination;
    IntVector2 commingPathDestination;

    ShipElement* shipElement() const;
    void Refresh() override;
    // Where the ship waits while it is loaded.
    Vec3 berth();

protected:
    void AddOwnerListeners() override;
    void RemoveOwnerListeners() override;
    // Ships keep the layer of their template.
    void SortOrder(bool) override {}
    // Nobody carries a ship about.
    void Select(bool, bool) override {}

    virtual void ShipElement_StateChangeHandler(ShipElement* sender,
                                                const ShipEvents::ShipElementStateChangeArgs& args);
    virtual void SetAnimationToMoving();
    // A ship that has not come or has gone is neither seen nor touched.
    void ShowWhileAfloat();
    // The kind's instance in the rules, whose path numbers are named after it: "@harborShipCommingPathOriginX".
    virtual std::string_view instance() const = 0;
    // Played as the ship sets out, in or out.
    virtual std::string_view hornSound() const = 0;
    // Read once.
    void GetPathCoordinates();

private:
    void Sail(std::vector<Vec3> path, ShipAnimationState end);
};

// A kind of ship with its rules' instance and horn. Tells each of its decorators that has subscribed to its ship.
template <class Self>
class ShipDecoratorOf : public ShipDecorator {
public:
    static inline UniqueEvent<Self*> OwnerListenerAdded;

protected:
    void AddOwnerListeners() override {
        ShipDecorator::AddOwnerListeners();
        OwnerListenerAdded.Raise(static_cast<Self*>(this));
    }
};

class HarborShipDecorator : public ShipDecoratorOf<HarborShipDecorator> {
protected:
    std::string_view instance() const override { return "harborShip"; }
    std::string_view hornSound() const override { return "ship-horn-high-pitch"; }
};

// The tribe's ship, with the low horn.
class CoopShipDecorator : public ShipDecoratorOf<CoopShipDecorator> {
protected:
    std::string_view instance() const override { return "coopShip"; }
    std::string_view hornSound() const override { return "ship-horn-low-pitch"; }
};

// Keeps the ships of one kind: the last of its list is the current one, and one that leaves is followed at once by
// its successor, which waits out of sight until it is sent in.
class ShipMovementManager : public LoadingStateHandler {
public:
    MARNAVO_NESTED_ENUM(shipType, none, harbor, coop);

    std::vector<Ref<ShipElement>> shipList;

    Ref<ShipElement> CurrentShip() const { return shipList.empty() ? nullptr : shipList.back(); }

protected:
    Task<> OnLoaderKilled() override;
    virtual void AddListeners() = 0;
    virtual void InitiateFirstShip();
    virtual std::string prefabName() const = 0;
    virtual void Ship_StateChangedHandler(ShipElement* sender, const ShipEvents::ShipElementStateChangeArgs& args);
    void SetShipsData();
};

class HarborShipMovementManager : public ShipMovementManager, public Singleton<HarborShipMovementManager> {
protected:
    void AddListeners() override;
    std::string prefabName() const override { return "HarborShipPrefab"; }
    void Ship_StateChangedHandler(ShipElement* sender, const ShipEvents::ShipElementStateChangeArgs& args) override;

private:
    void HarborShipDecorator_OwnerListenerAdded();
    void HarborShip_TimeChange(Ship* ship, const ShipEvents::ShipTimeChangeArgs& args);
};

// The tribe's ship comes when the tribe has chosen one, and leaves when it is full or the event closes; the coop
// manager says when.
class CoopShipMovementManager : public ShipMovementManager, public Singleton<CoopShipMovementManager> {
public:
    void CoopElementAnimationState(ShipAnimationState state);
    // The tribe has a new ship: the screen on top closes, and the camera goes to meet the ship.
    void CoopManager_OnNewShipChoosed();
    // The tribe chat's toast of a chosen ship was tapped; the toast has closed the top screen itself.
    void TribeChatController_ShipChooseToastClicked();

protected:
    void AddListeners() override;
    std::string prefabName() const override { return "CoopShipPrefab"; }
    void Ship_StateChangedHandler(ShipElement* sender, const ShipEvents::ShipElementStateChangeArgs& args) override;

    void OnDestroyed() override;

private:
    void CoopShipDecorator_OwnerListenerAdded();
    void CoopEventView_GoToShipButtonClicked();
    void CentreOnCurrentShip();
};

} // namespace marnavo
