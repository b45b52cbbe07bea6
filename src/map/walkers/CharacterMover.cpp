/*
 * Moves characters over the roads and reports what they do through two events. An ordinary mover
 * takes a random road, rests, finds a path to another random road, walks it with a tween and rests
 * again. A customer's mover waits for its order, stands near a fitting building and walks only
 * when it leaves. Both keep the tile they stand on or head for in endTile, and OnFrame derives
 * movement and facing from the change of position, whatever caused it.
 */
#include "map/walkers/CharacterMover.h"

#include "base/Random.h"
#include "base/Ulvlogger.h"
#include "engine/tween/Tween.h"
#include "map/walkers/OrderProvider.h"
#include "map/walkers/PathFinder.h"
#include "model/BuildingsRules.h"
#include "model/Order.h"
#include "model/Requirements.h"
#include "rules/ScriptEngine.h"

namespace marnavo {
namespace {

// A smaller change of position between two frames counts as standing still.
constexpr float leastStep = 1e-6f;

Vec3 MiddleOf(const TileData& tile) {
    return TileManager2::instance()->GetCenterPosition(tile.globalPosition, {1, 1});
}

Seconds Rest() {
    return Seconds(Random::Range(3.0f, 6.0f));
}

int MapRule(std::string_view name) {
    return ScriptEngine::instance()->GetVariable(name, ExecutionContext("map")).AsInt();
}

} // namespace

Task<> CharacterMover::OnLoaderKilled() {
    TakePlace();
    return {};
}

// Tries again after a rest for as long as the city has no road to offer.
void CharacterMover::TakePlace() {
    endTile = _tileManager2()->GetRandomRoadTile();
    if (endTile)
        ArriveImidiatly();
    else
        After(Rest(), [this] { TakePlace(); });
}

std::vector<Vec3> CharacterMover::CreatePath(const TileData* from, const TileData* to) {
    if (!from || !to)
        return {};
    const auto tiles = PathFinder(*_tileManager2()).FindPath(*from, *to);
    std::vector<Vec3> points;
    // The path leaves out the start, so a goal right beside it gives one tile, which counts as no
    // way.
    if (tiles.size() >= 2)
        for (const TileData* tile : tiles)
            points.push_back(MiddleOf(*tile));
    return points;
}

void CharacterMover::ArriveImidiatly() {
    // Set together with the position, so that the next OnFrame sees no step and does not take the
    // jump for walking.
    reservedPosition = MiddleOf(*endTile);
    node().SetPosition(reservedPosition);
    OnArrived();
    ChangeSituation.Raise(this, {MoveState::idle, Directions::left});
}

void CharacterMover::OnArrived() {
    SetState(ArrivalState::arrived);
    After(Rest(), [this] { Come(); });
}

// The way is found only now, so that it follows the roads as they are after the rest.
void CharacterMover::Come() {
    const TileData* target = _tileManager2()->GetRandomRoadTile();
    vectorPath = CreatePath(endTile, target);
    // With no way to go, a character whose road still exists rests there and tries again. If the
    // road has gone, it is put on another one.
    if (vectorPath.empty()) {
        if (MapElement::IsRoadBlock(endTile))
            OnArrived();
        else
            TakePlace();
        return;
    }
    // Changed only once a path is known, because the next path starts from this tile.
    endTile = target;
    SetState(ArrivalState::arriving);
    Walk([this] { OnArrived(); });
}

void CharacterMover::Walk(std::function<void()> atTheEnd) {
    // The rules' numLevels serves here as tenths of a second per tile: 6 points with a value of 5
    // take 6 * 5 / 10.0 = 3 seconds.
    const int tenthsPerTile = character().assetRules().numLevels;
    Tween::MoveAlong(node(), vectorPath, Seconds(vectorPath.size() * tenthsPerTile / 10.0))
        .Ambient()
        .OnComplete(this, std::move(atTheEnd));
}

void CharacterMover::OnFrame() {
    const Vec3 step = node().position() - std::exchange(reservedPosition, node().position());
    const float alongX = std::abs(step.x);
    const float alongZ = std::abs(step.z);
    const MoveState movement = std::max(alongX, alongZ) > leastStep ? MoveState::walk : MoveState::idle;

    // The longer axis decides, so a step of 0.02 in x and -0.01 in z faces left. With equal axes,
    // and so also when standing still, the old direction stays.
    Directions facing = direction;
    if (alongX > alongZ)
        facing = step.x > 0 ? Directions::left : Directions::right;
    else if (alongZ > alongX)
        facing = step.z > 0 ? Directions::back : Directions::front;

    if (movement == moveState && facing == direction)
        return;
    moveState = movement;
    direction = facing;
    ChangeSituation.Raise(this, {moveState, direction});
}

// Does not take a place yet, because the order that decides the place is assigned after the
// customer is instantiated.
Task<> CustomerMover::OnLoaderKilled() {
    OrderProvider::OnCustomerOrderInit.Add(this, &CustomerMover::OrderProvider_OnCustomerOrderInit);
    return {};
}

void CustomerMover::OrderProvider_OnCustomerOrderInit() {
    // The event is static and shared by all customers. Without this, the next customer's order
    // would place this one again.
    OrderProvider::OnCustomerOrderInit.RemoveAll(this);
    endTile = FindRoad();
    if (!endTile) {
        Ulvlogger::LogError("PlaceOnRoad method in _tileManager2 not found any tile.");
        node().Destroy();
        return;
    }
    ArriveImidiatly();
}

// Looks first near the maker of the first required product, or near the dealer when no goods are
// wanted. After that it tries the listed neighbours in turn, within the distance from the map
// rules, and the first road found wins.
const TileData* CustomerMover::FindRoad() {
    using enum MapElementType;
    auto& customer = static_cast<CustomerCharacter&>(character());
    const bool wantsGoods = customer.order && !customer.order->requirements.empty();
    const MapElementType maker = wantsGoods ? customer.order->requirements.front().product->factory() : dealer;
    if (const TileData* road = _tileManager2()->PlaceNearRoadTileOf(customer, maker, {7, 7}))
        return road;

    const int distance = MapRule("@characterMinDistance");
    for (const MapElementType neighbour : {house, smallHouse, smallHut, smallPalace, palace, townHall, none})
        if (const TileData* road = _tileManager2()->PlaceNearRoadTileOf(customer, neighbour, {distance, distance}))
            return road;
    return nullptr;
}

void CustomerMover::Displace() {
    // The tile may have lost its road since the customer came, and then there is nothing to free.
    if (MapElement::IsRoadBlock(endTile))
        endTile->mapElement->placedOnElement = nullptr;
}

void CustomerMover::Leave() {
    const TileData* gate = _tileManager2()->GetTile(MapRule("@characterDeathPointX"), MapRule("@characterDeathPointY"));
    // The search leaves out its start, which need not be a road, and includes its goal. Searching
    // from the gate and reversing therefore gives a walk that begins on the customer's own tile
    // and ends on the one beside the gate.
    vectorPath = CreatePath(gate, endTile);
    std::ranges::reverse(vectorPath);
    SetState(ArrivalState::leaving);
    // A way of fewer than three points, or none at all, is not walked. The leaving state has been
    // raised by then in either case.
    if (vectorPath.size() < 3)
        node().Destroy();
    else
        Walk([this] { SetState(ArrivalState::left); });
}

} // namespace marnavo
