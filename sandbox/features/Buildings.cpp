/*
 * Applies the building events of a city, checking each against the rules and, for most, the state
 * of the building before the city is changed in place. New buildings and upgrades share one path:
 * StartWork puts them under construction, Finish moves them to opening, and Open makes them
 * normal, which is the status an upgrade needs. Perform runs the action that belongs to a step,
 * and whether it runs before or after the building's own fields change differs between the
 * handlers.
 */
#include "base/Format.h"
#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

void StartWork(BuildingData& building, int finishTime) {
    building.status = underConstruction;
    building.finishTime = finishTime;
}

// A limit of -1 means no limit. The new building is not yet in the city when this is asked, so
// with a limit of 3 a count of 2 passes and a count of 3 is refused.
void RequireAllowed(City& city, const std::string& kind) {
    const int limit = city.Attribute(kind, "constructionLimit").AsInt();
    Require(limit == -1 || city.getVariable("buildingCount." + kind).AsInt() < limit,
            Format("no further {0} at this level", kind));
}

void Create(City& city, const GameEvent& event) {
    const std::string& name = event.Text("building");
    const auto kind = ParseEnum<MapElementType>(name);
    Require(kind && city.IsA(name, "building"), Format("there is no building {0}", name));
    RequireAllowed(city, name);
    // This id must be negative and unused. It replaces the one the building got from AddBuilding,
    // so that later events can find the building by it.
    const int temporaryId = event.Int("buildingId");
    Require(temporaryId < 0 && !city.FindBuilding(temporaryId), "the temporary id is taken");
    city.RequireOnMap(name, event.Int("x"), event.Int("y"));

    BuildingData& building = city.AddBuilding(*kind, event.Int("x"), event.Int("y"), 0);
    city.RequireRoom(building, building.x, building.y);
    building.id = temporaryId;
    building.variant = event.Amount("variation");
    BuyShortfall(city, event, ToGoods(city.Attribute(building, "constructionRequirements")));
    city.Perform(building, "OnCreateStarted");
    StartWork(building, event.time + city.Attribute(building, "constructionTime").AsInt());
}

void Upgrade(City& city, const GameEvent& event) {
    BuildingData& building = BuildingOf(city, event);
    Require(building.status == normal, "the building is not ready");
    // The upgrade cost comes on top of any money among the requirements: 100 there and a cost of
    // 50 make 150.
    Goods bill = ToGoods(city.Attribute(building, "upgradeRequirements"));
    bill[ResourceType::money] += city.Attribute(building, "upgradeCost").AsInt();
    BuyShortfall(city, event, bill);

    // Read before OnUpgrade runs, so that nothing the action changes on the building can alter the
    // duration.
    const int duration = city.Attribute(building, "constructionTime").AsInt();
    city.Perform(building, "OnUpgrade");
    StartWork(building, event.time + duration);
}

// Sent when the time is up, and when the player paid to finish early.
void Finish(City& city, const GameEvent& event) {
    BuildingData& building = BuildingOf(city, event);
    if (building.status != underConstruction)
        return PayAtLeast(city, event, 0);
    PayToSkip(city, event, city.Attribute(building, "constructionTime").AsInt(), building.finishTime, true);
    building.status = opening;
}

// No finish is reported for work that took no time.
void Open(City& city, const GameEvent& event) {
    BuildingData& building = BuildingOf(city, event);
    // Work of no length begun at 1000 also finishes at 1000 and can be opened at once. With a
    // duration of 60, opening at 1030 is refused unless Finish has run.
    Require(building.status == opening || (building.status == underConstruction && building.finishTime <= event.time),
            "the building is not waiting to be opened");
    building.status = normal;
    city.Perform(building, "OnOpen");
}

void Move(City& city, const GameEvent& event) {
    BuildingData& building = BuildingOf(city, event);
    city.RequireMovable(building, event.Int("x"), event.Int("y"));
    // The action runs while the building still has its old position.
    city.Perform(building, "OnMove");
    building.x = event.Int("x");
    building.y = event.Int("y");
}

void ChangeLook(City& city, const GameEvent& event) {
    BuildingOf(city, event).variant = event.Amount("variation");
}

void Destroy(City& city, const GameEvent& event) {
    BuildingData& building = BuildingOf(city, event);
    const std::string kind = EnumName(static_cast<MapElementType>(building.type));
    Require(!city.IsA(kind, "landmark") && building.level > 0, Format("this {0} can't be removed", kind));
    city.Perform(building, "OnDestroy");
    if (city.IsA(kind, "plot"))
        ++city.data().removedExtension;
    // Comes last, because building refers to the city's own data and must not be used afterwards.
    city.RemoveBuilding(building);
}

} // namespace

BuildingData& BuildingOf(City& city, const GameEvent& event) {
    BuildingData* building = city.FindBuilding(event.Int64("buildingId"));
    Require(building != nullptr, "there is no building " + event.Text("buildingId"));
    return *building;
}

void AddBuildings(Handlers& handlers) {
    handlers.events["OnCreateStarted"] = Create;
    // Finish serves upgrades too, since it looks only at the status that StartWork sets.
    handlers.events["OnCreateFinished"] = Finish;
    handlers.events["OnOpen"] = Open;
    handlers.events["OnUpgrade"] = Upgrade;
    handlers.events["OnMove"] = Move;
    handlers.events["OnUpdateVariation"] = ChangeLook;
    handlers.events["OnDestroy"] = Destroy;
}

} // namespace marnavo::sandbox
