#pragma once

#include "core/LoadingStateHandler.h"
#include "map/walkers/Character.h"

namespace marnavo {

// Walks its character from one road to another, for ever.
class CharacterMover : public LoadingStateHandler {
public:
    using ArrivalState = marnavo::ArrivalState;
    using Directions = MoveDirection;
    using MoveState = marnavo::MoveState;

    // It has started, stopped or turned.
    BuildingEvent::CharacterMoverEvent ChangeSituation;
    BuildingEvent::CharacterArrivalEvent ChangeArrivalState;

    // False until it has found a road to stand on.
    bool isPlaced() const { return endTile != nullptr; }

protected:
    Task<> OnLoaderKilled() override;
    virtual void OnArrived();

    Character& character() const { return *node().Get<Character>(); }
    void SetState(ArrivalState state) { ChangeArrivalState.Raise(this, {state}); }
    // Through the middle of each tile. Empty when a tile is absent, or there is no way of two tiles or more.
    static std::vector<Vec3> CreatePath(const TileData* from, const TileData* to);
    void ArriveImidiatly();
    void Walk(std::function<void()> atTheEnd);

    const TileData* endTile = nullptr;
    std::vector<Vec3> vectorPath;

private:
    void OnFrame() override;
    void TakePlace();
    void Come();

    Directions direction = Directions::left;
    MoveState moveState = MoveState::idle;
    // Where the previous frame found it.
    Vec3 reservedPosition;
};

// Stands its customer by the building that makes what is wanted, and later walks it out of town.
class CustomerMover : public CharacterMover {
public:
    // Frees the road for another customer.
    void Displace();
    void Leave();

protected:
    Task<> OnLoaderKilled() override;
    void OnArrived() override { SetState(ArrivalState::arrived); }

private:
    void OrderProvider_OnCustomerOrderInit();
    const TileData* FindRoad();
};

} // namespace marnavo
