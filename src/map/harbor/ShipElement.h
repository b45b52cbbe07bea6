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
    // The rules' numbers of a kind's paths, by their names in its instance.
    struct PathNames {
        const char* instance;
        const char* commingOriginX;
        const char* commingOriginZ;
        const char* commingDestinationX;
        const char* commingDestinationZ;
        const char* goingOriginX;
        const char* goingOriginZ;
        const char* goingDestinationX;
        const char* goingDestinationZ;
    };

    // Read once.
    virtual void GetPathCoordinates() = 0;
    void ReadPathCoordinates(const PathNames& names);

private:
    void Sail(std::vector<Vec3> path, ShipAnimationState end);
};

class HarborShipDecorator : public ShipDecorator {
public:
    // Each decorator that has subscribed to its ship.
    static inline UniqueEvent<HarborShipDecorator*> OwnerListenerAdded;

protected:
    void AddOwnerListeners() override;
    void ShipElement_StateChangeHandler(ShipElement* sender,
                                        const ShipEvents::ShipElementStateChangeArgs& args) override;
    void GetPathCoordinates() override;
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

} // namespace marnavo
