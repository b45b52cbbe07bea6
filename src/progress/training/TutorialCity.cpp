/*
 * Decides from the map, the player's level and the script rules whether a step key has already
 * been met by the state of the city. A building is looked up by kind and position in the map's
 * list, and the lookup may give null, which the state checks treat as not being in that state.
 * Keys ending in "_unlock" are turned into an instance name, whose unlock level is then compared
 * with the player's level. That comparison is exact in some rules and a minimum in others, so the
 * rules are not interchangeable.
 */
#include "progress/training/TutorialCity.h"

#include "base/Ulvlogger.h"
#include "map/SceneManager.h"
#include "map/buildings/Factory2.h"
#include "map/buildings/Ports.h"
#include "map/caravans/CaravansaryController.h"
#include "map/caravans/PortLine.h"
#include "map/harbor/Ship.h"
#include "model/Player.h"
#include "model/Producer.h"
#include "rules/ScriptEngine.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

using Kind = MapElementType;

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

Ref<Building> Nth(MapElementType kind, int index = 0) {
    const auto elements = SceneManager::instance()->mapElements.GetAll(kind);
    // The index counts from 0, so with three farms on the map index 3 gives null, and the fourth
    // farm is found only once it stands there.
    return index < CountOf(elements) ? elements[index].As<Building>() : nullptr;
}

bool IsIn(const Building* building, BuildingState state) {
    return building && building->state() == state;
}

// Repaired and opened: its chapter has nothing left to show.
bool IsInUse(const Building* building) {
    // The level matters because a landmark at level 0 can be in the normal state too, and that one
    // is still a ruin.
    return IsIn(building, BuildingState::normal) && building->level() > 0;
}

// The landmark that a step of its chapter speaks of; a city without it skips that chapter's rules.
Ref<Building> Landmark(MapElementType kind, std::string_view key) {
    constexpr std::pair<MapElementType, std::string_view> missing[] = {
        {Kind::caravansary, "Caravansary could not be found"},
        {Kind::harbor, "Harbor could not be found"},
        {Kind::tradeCenter, "TradeCenter could not be found"},
        {Kind::club, "Club could not be found"},
        {Kind::lighthouse, "Lighthouse could not be found"}};
    Ref<Building> building = Nth(kind);
    // The complaint is logged only for a key that names this landmark; null is returned either
    // way, and callers must cope with it.
    if (!building && key.find(EnumName(kind)) != std::string_view::npos)
        for (const auto& [landmark, complaint] : missing)
            if (landmark == kind)
                Ulvlogger::Log(std::string(complaint));
    return building;
}

int PlayerLevel() {
    return Player::instance()->level();
}

int UnlockLevel(const std::string& instance) {
    return ScriptEngine::instance()->GetBuildingUnlockLevel(instance);
}

// The instance whose unlock level the step "NAME_unlock" waits for; empty for any other key.
std::string UnlockedBy(std::string_view key) {
    constexpr std::string_view suffix = "_unlock";
    if (!key.ends_with(suffix))
        return {};
    key.remove_suffix(suffix.size());
    // The lighthouse is the one whose key differs from its instance: harbor_unlock gives "harbor",
    // while lighthouse_unlock gives "coop".
    return key == "lighthouse" ? "coop" : std::string(key);
}

bool HasJustBeenUnlocked(std::string_view key) {
    // The level must be equal, not merely reached: with an unlock level of 8 the answer is true at
    // level 8 and false at 9. A landmark that is not on the map gives false before any levels are
    // compared.
    for (const MapElementType kind : {Kind::caravansary, Kind::harbor, Kind::tradeCenter, Kind::club, Kind::lighthouse})
        if (key == EnumName(kind) + "_unlock")
            return Landmark(kind, key) && UnlockLevel(UnlockedBy(key)) == PlayerLevel();
    return false;
}

} // namespace

Ref<Factory2> TutorialCity::Factory(MapElementType kind, int index) {
    return Nth(kind, index).As<Factory2>();
}

std::optional<std::string> TutorialCity::FirstUnlockStep() {
    // The order of this list decides between several ruins. With the caravansary at level 1 and
    // both harbor and club at level 0, the result is harbor_unlock. A landmark absent from the map
    // is passed over.
    for (const MapElementType kind : {Kind::caravansary, Kind::bridge, Kind::harbor, Kind::tradeCenter, Kind::club})
        if (const auto building = Nth(kind); building && building->level() == 0)
            return EnumName(kind) + "_unlock";
    return std::nullopt;
}

bool TutorialCity::WaitsForFirstEgg(std::string_view key) {
    return IsOneOf(key, {"point_first_hen_second", "point_skip_for_free_first", "point_skip_for_free_second"});
}

bool TutorialCity::WaitsForSecondHen(std::string_view key) {
    return IsOneOf(key, {"point_confirm_building_first", "point_skip_for_free_third", "point_skip_for_free_fourth"});
}

bool TutorialCity::WaitsForFourthFarm(std::string_view key) {
    return IsOneOf(key, {"point_confirm_building_second", "point_skip_for_free_fifth", "point_skip_for_free_sixth"});
}

// The first rule that fits the key gives the answer, even when that answer is false; only keys
// that no rule names reach the unlock test at the end.
bool TutorialCity::StepShouldBeSkipped(std::string_view key) {
    if (key == "point_first_caravansary_second")
        return IsIn(Landmark(Kind::caravansary, key), BuildingState::normal);
    if (key == "point_first_harbor_second")
        return IsIn(Landmark(Kind::harbor, key), BuildingState::normal);
    // Its construction may have ended before a restart that went back to the chapter's start.
    if (key == "wait_construction_caravansary" || key == "wait_construction_harbor") {
        const Ref<Building> landmark =
            Landmark(key == "wait_construction_harbor" ? Kind::harbor : Kind::caravansary, key);
        // Opening counts as well as in use, since construction is over in both. A ruin in the
        // normal state fails both tests, so its wait is shown.
        return IsIn(landmark, BuildingState::opening) || IsInUse(landmark);
    }
    if (key == "point_first_hen_third")
        return hen() && hen()->selected();
    if (WaitsForFirstEgg(key))
        return hen() && hen()->workingState() == FactoryProductState::ready;
    if (WaitsForSecondHen(key))
        return IsIn(hen2(), BuildingState::opening);
    if (WaitsForFourthFarm(key))
        return IsIn(farm(), BuildingState::opening);
    return HasJustBeenUnlocked(key);
}

bool TutorialCity::IsEndedByLevel(std::string_view key) {
    // Above 2 means level 3 or more, so a player who has already gone further does not wait for a
    // level-up that is behind him.
    if (key == "wait_level_up_2to3")
        return PlayerLevel() > 2;
    if (key == "wait_level_up_3to4")
        return PlayerLevel() > 3;
    // Here a level past the unlock level is enough, unlike in HasJustBeenUnlocked: with an unlock
    // level of 10, level 12 still ends the step.
    return IsOneOf(key, {"tribe_unlock", "lighthouse_unlock"}) && PlayerLevel() >= UnlockLevel(UnlockedBy(key));
}

bool TutorialCity::IsEndedByLevelUp(std::string_view key) {
    // The two wait_level_up keys are met by the level-up itself, without a look at the level
    // reached.
    if (IsOneOf(key, {"wait_level_up_2to3", "wait_level_up_3to4"}) || IsEndedByLevel(key))
        return true;
    if (key == "caravansary_second_line_unlock") {
        const auto caravans = CaravansaryController::instance();
        // The size is tested before lines[1] is read, so a caravansary with a single line leaves
        // the step waiting.
        return caravans && caravans->lines.size() > 1 && PlayerLevel() >= caravans->lines[1]->unlockLevel;
    }
    const std::vector<std::string> buildings = ScriptEngine::instance()->GetAllInstancesOfModel("building");
    const auto unlocked = std::ranges::find(buildings, UnlockedBy(key));
    // Only the level-up that reaches exactly the unlock level ends the step: for a building
    // unlocked at 7, arriving at 7 does and arriving at 8 does not.
    return unlocked != buildings.end() && UnlockLevel(*unlocked) == PlayerLevel();
}

bool TutorialCity::IsEndedByHarborScreen(std::string_view key) {
    const Ref<Harbor> harbor = Nth(Kind::harbor).As<Harbor>();
    // The key alone is not enough: without a ship in the loading state the step stays, even though
    // the screen is open.
    return key == "wait_harbor_modal_open" && harbor && harbor->harborShip &&
           harbor->harborShip->state == ShipState::haveShipLoading;
}

// Removes every popup as well, so a caller that wants one on the screen must add it after this
// call, as ShowLevelupPopup does.
void TutorialCity::DeselectEverything() {
    SceneManager::instance()->DispatchEarthTouch(true);
    Navigator::instance()->Pop();
    PopupManager::instance()->RemoveAll();
}

} // namespace marnavo
