#pragma once

#include "map/MapElement.h"
#include "map/walkers/CharacterStates.h"

namespace marnavo {

class Order;

// Someone who walks the roads. All are hidden while the player rearranges the city.
class Character : public MapElement {
public:
    using CharState = marnavo::CharState;

    BuildingEvent::CharStateEvent CharStateChange;

    void InitCharacter(std::shared_ptr<BuildingData> data, CharState state);
    CharState charState() const { return _charState; }
    void SetState(CharState state);
    // How many lines of talk its kind has.
    int numMessages() const;

protected:
    void OnDestroyed() override;
    virtual void InitiMover();
    virtual void Mover_ChangeArrivalStateHandler(const BuildingEvent::CharacterArrivalArgs& args);
    template <class Mover>
    void AddMover();

    Ref<CharacterMover> mover;

private:
    void ShowUnlessEditing();

    CharState _charState = CharState::none;
};

// Waits by the road with an order, and goes away happy.
class CustomerCharacter : public Character {
public:
    std::shared_ptr<Order> order;
    // Has no order, and pays for a look at an advertisement.
    bool isAdsOrder = false;

    bool Select(bool holdSelect) override;
    // Stands there with an order that can be filled or refused.
    bool isWaitingToBeServed() const;
    void Satisfy() { SetState(CharState::happy); }
    void Leave();

protected:
    void InitiMover() override;
    void Mover_ChangeArrivalStateHandler(const BuildingEvent::CharacterArrivalArgs& args) override;
};

} // namespace marnavo
