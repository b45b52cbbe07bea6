/*
 * Fills the map with the city from the player's load data, and later starts the buildings that are
 * picked from the menu. At load, each record must lie on the map; it then gets a template by its
 * kind, is initialised, and is entered with the player and in mapElements, while some kinds also
 * receive a key for the tutorial's arrow. A new building must first pass the checks of limit and
 * population. Too small a population leads to a popup, whose answer opens the menu or selects a
 * house.
 */
#include "map/SceneManager.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/GameManager.h"
#include "core/analytics/Analytics.h"
#include "core/input/TouchGate.h"
#include "core/resources/ResourceManager.h"
#include "map/BuildingTemplates.h"
#include "map/buildings/Factory2.h"
#include "map/buildings/Obstacle.h"
#include "map/buildings/Ports.h"
#include "map/buildings/Residency.h"
#include "map/tiles/TileManager2.h"
#include "map/touch/TileTouchHandler.h"
#include "map/tutor/MapListeners.h"
#include "model/MenuData.h"
#include "model/Player.h"
#include "net/thrift/CityRecords.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/LoadRecords.h"
#include "rules/ScriptEngine.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

using enum MapElementType;

// The kinds that the tutorial can point at after a load.
constexpr std::array trainingWhiteList{farm, hen, club, bridge, caravansary, harbor, tradeCenter, shop, storage};
constexpr std::array houses{smallHut, hut, smallHouse, house, smallPalace, palace};
constexpr int firstLevelOfHouseUpgrades = 8;

MapElementType TypeOf(const BuildingData& record) {
    return static_cast<MapElementType>(record.type);
}

// A limit of -1 means no limit. With a limit of 3, the third building is still allowed and the
// fourth is not.
bool HasReachedLimit(const MenuBuildingData& data) {
    return data.constructionLimit() != -1 && data.numExists() >= data.constructionLimit();
}

// One kind with room is enough: 4 huts available and 3 owned gives true, whatever the other kinds
// say.
bool CanBuyHouse() {
    return std::ranges::any_of(houses, [](MapElementType type) {
        return ScriptEngine::instance()->GetNumberOfAvailables(EnumName(type)) >
               Player::instance()->buildingCount.Count(type);
    });
}

// BuildCity's loop calls PlaceOf on every sort of record. A plain BuildingData is its own place,
// and overload resolution prefers this function for it; factories and ports go to the template
// below, which needs their baseData to be set.
const BuildingData& PlaceOf(const BuildingData& record) {
    return record;
}

template <class Record>
const BuildingData& PlaceOf(const Record& record) {
    return *record.baseData;
}

void ReportSceneLoaded(const LoadData& data) {
    Analytics::LogEvent("SceneLoaded", {{"clientVersion", AppController::bundleVersion()},
                                        {"connection", EnumName(AppController::connection())},
                                        {"market", EnumName(AppController::market())},
                                        {"group", *data.group},
                                        {"storage", std::to_string(data.storage.size())},
                                        {"level", std::to_string(data.level)}});
}

} // namespace

BuildingFamily SceneManager::GetBuildingFamily(MapElementType type) {
    const int code = static_cast<int>(type);
    // These kinds, and numbers that the enum lacks, are sorted out before the number is looked at.
    if (!IsDefined(type) || type == none || type == bridge || type == shirdal)
        return BuildingFamily::other;
    // The hundreds choose the family: 412 / 100 is 4, a decoration. Four-digit numbers reach the
    // default, where 2045 / 1000 is 2 and so also a decoration, while 250 gives 0 there and ends
    // as other.
    switch (code / 100) {
    case 0: return BuildingFamily::supports;
    case 1: return BuildingFamily::factories;
    case 3: return BuildingFamily::obstacles;
    case 4: return BuildingFamily::decoratives;
    case 5: return BuildingFamily::blocks;
    case 6: return BuildingFamily::residencies;
    default: return code / 1000 == 2 ? BuildingFamily::decoratives : BuildingFamily::other;
    }
}

// The city at load

Task<> SceneManager::OnSceneLoaded() {
    // The local pointer keeps the load data alive for the whole build, even if the player's own
    // pointer is replaced meanwhile.
    const std::shared_ptr<LoadData> data = _player()->loadedData;
    try {
        // An exception from any build step, such as a template without the wanted component, ends
        // the load here. The player is offered a reload, and neither the loaded state nor the
        // subscription below is reached.
        BuildCity(*data);
    } catch (const std::exception& error) {
        Ulvlogger::LogError("The city could not be built: " + Describe(error));
        _gameManager()->OpenReloadGamePopUp("load_player_error_title", "load_player_error_message", "retry_button");
        return {};
    }
    ReportSceneLoaded(*data);
    _appController()->ChangeState(LoadingStates::loaded);
    OnBuildingConstructionCancel.Add(this, &SceneManager::ConstructionCancelHandler);
    return {};
}

void SceneManager::BuildCity(const LoadData& data) {
    // BuildResidency adds each house to the current figure, so it has to start from 0: houses of 5
    // and 10 people give 5 and then 15. Without this, a city built again would add to the old sum.
    _player()->SetPopulation(0);
    Building::ResetForNewCity();
    _appController()->LogTime("scene loaded");

    // The place is checked before anything is instantiated, so a record off the map costs only its
    // own element and the rest of the list is still built.
    const auto buildAll = [this](const auto& records, auto build, const std::string& name) {
        for (const auto& record : records)
            if (IsOnTheMap(PlaceOf(*record)))
                (this->*build)(record);
        _appController()->LogTime(name);
    };
    buildAll(data.decorations, &SceneManager::BuildDecoration, "Decorations");
    buildAll(data.obstacles, &SceneManager::BuildObstacle, "Obstacles");
    buildAll(data.supports, &SceneManager::BuildSupport, "Supports");
    buildAll(data.factories, &SceneManager::BuildFactory, "Factories");
    buildAll(data.ports, &SceneManager::BuildPort, "Ports");
    buildAll(data.residents, &SceneManager::BuildResidency, "Residencies");
}

// The coordinates come from outside. An element off the map would stand on no tile, and no touch could reach it.
bool SceneManager::IsOnTheMap(const BuildingData& record) {
    if (_tileManager2()->GetTileIndex(record.x, record.y) >= 0)
        return true;
    Ulvlogger::LogErrorFormat(
        "SceneManager: The element {0} of type {1} stands off the map at ({2}, {3}) and is left out", *record.id2,
        record.type, record.x, record.y);
    return false;
}

template <class T>
T& SceneManager::Instantiate(const std::string& templateName) {
    // The new object goes under supportsLayer. A null result is turned into an exception, so
    // callers can use the reference without a check.
    const auto building =
        ResourceManager::InstantiatePrefab<T>(templateName, PrefabType::buildings, false, supportsLayer);
    if (!building)
        throw std::runtime_error("The template " + templateName + " carries no " + TypeName(typeid(T)));
    return *building;
}

void SceneManager::BuildDecoration(const std::shared_ptr<BuildingData>& record) {
    auto& building = Instantiate<Building>(DecorationTemplateName(TypeOf(*record)));
    building.Init(record);
    AddTrainingListener(building);
    AddBuilding(building);
}

void SceneManager::BuildObstacle(const std::shared_ptr<BuildingData>& record) {
    auto& obstacle = Instantiate<Obstacle>("ExtensionPrefab");
    obstacle.Init(record);
    AddBuilding(obstacle);
    obstaclesList.emplace_back(obstacle);
}

void SceneManager::BuildSupport(const std::shared_ptr<BuildingData>& record) {
    auto& building = Instantiate<Building>(SupportTemplateName(TypeOf(*record)));
    building.Init(record);
    AddTrainingListener(building);
    AddBuilding(building);
}

void SceneManager::BuildFactory(const std::shared_ptr<FactoryData>& record) {
    auto& factory = Instantiate<Factory2>(FactoryTemplateName(TypeOf(*record->baseData)));
    factory.Init(record);
    AddBuilding(factory);
    AddTrainingListener(factory);
}

void SceneManager::BuildPort(const std::shared_ptr<PortData>& record) {
    const MapElementType type = TypeOf(*record->baseData);
    // Other kinds of port are skipped without a log.
    if (type != caravansary && type != harbor)
        return;
    auto& port = Instantiate<Port>(type == harbor ? "HarborPrefab" : "CaravansaryPrefab");
    port.Init(record);
    AddTrainingListener(port);
    AddBuilding(port);
    // Sent after AddBuilding, so that whoever hears it can already find the port in mapElements.
    DispatchMapElementInitilizedEvent(type);
}

void SceneManager::BuildResidency(const std::shared_ptr<BuildingData>& record) {
    auto& residency = Instantiate<Residency>(ResidencyTemplateName(TypeOf(*record)));
    residency.Init(record);
    AddBuilding(residency);
    _player()->SetPopulation(_player()->population() + residency.population());
}

// Call it after Init, which fills in the id and kind used as keys here. OnInitCompleted comes
// last, when the building can already be found through the player and mapElements.
void SceneManager::AddBuilding(Building& building) {
    _player()->buildings.Set(building.id, &building);
    _player()->buildingCount.Increase(building.type, 1);
    mapElements.Add(building);
    building.OnInitCompleted();
}

// The tutorial's keys

void SceneManager::AddTrainingListener(Building& building) {
    if (std::ranges::count(trainingWhiteList, building.type))
        AddMeAsKeyOwner(building.typeString, building);
}

// Gives the building the first free key of its kind: the first farm gets point_first_farm, the
// second point_second_farm, and so on to the fifth. For a sixth, NextKey returns an empty string,
// which ends the loop because it is never put into the set, and the building stays without a key.
// Call it after Init, since the name comes from typeString.
void SceneManager::AddMeAsKeyOwner(const std::string& name, Building& building) {
    std::string key = "point_first_" + name;
    while (arrowListenerKeys.contains(key))
        key = NextKey(key);
    if (key.empty())
        return;
    // GetOrAdd and push_back let one building hold several keys.
    auto& listener = building.node().GetOrAdd<BuildingTrainingListener>();
    listener.key.push_back(key);
    listener.arrowType = TrainingFocusListener::ArrowType::World;
    arrowListenerKeys.insert(key);
}

std::string SceneManager::NextKey(const std::string& key) {
    constexpr std::array ordinals{"first", "second", "third", "fourth", "fifth"};
    // Stops one short of the end, so a key with the last ordinal has no successor and gives an
    // empty string. The whole key is searched, so the name of a listed kind must not contain one
    // of these words itself.
    for (std::size_t index = 0; index + 1 < ordinals.size(); ++index)
        if (Contains(key, ordinals[index]))
            return Replace(key, ordinals[index], ordinals[index + 1]);
    return {};
}

// New buildings

Building& SceneManager::ConstructNewBuilding(MapElementType type) {
    // The component is asked for as its base class Building, which is all that the creating
    // methods below need.
    switch (GetBuildingFamily(type)) {
    case BuildingFamily::factories: return Instantiate<Building>(FactoryTemplateName(type));
    case BuildingFamily::residencies: return Instantiate<Building>(ResidencyTemplateName(type));
    default: return Instantiate<Building>(DecorationTemplateName(type));
    }
}

// Starts placing a building from the menu. Nothing happens while another one is being previewed or
// when the limit is reached; a lack of population opens a popup instead. With inLoop set, each
// start of construction brings up the next building of the same kind.
void SceneManager::CreateBuilding(std::shared_ptr<MenuBuildingData> data, bool inLoop) {
    if (TileTouchHandler::PREVIEWED_ELEMENT() || HasReachedLimit(*data))
        return;
    if (!PlayerHasEnoughPopulationForBuildingConstruction(*data)) {
        AskForPopulation();
        return;
    }

    Building& building = ConstructNewBuilding(data->rules.type);
    // On failure the half-made building is cancelled before the popup opens, and it never enters
    // mapElements.
    if (!building.CreateFromMenu(data->rules.name)) {
        building.CancelCreate();
        _navigator()->Pop();
        _popupManager()->Add(PopupType::confirmList, AnyMap{{"title", "remove_extension_popup_title"},
                                                            {"message", "remove_extension_popup_message"},
                                                            {"buttons", AnyList{"ok_button"}}});
        return;
    }
    if (inLoop) {
        // Moved only now, because data was still needed for the template and the name above.
        // AddIfAbsent keeps the handler from being entered twice.
        lastBuildingCreated = std::move(data);
        OnBuildingConstructionStart.AddIfAbsent(this, &SceneManager::ConstructionStartHandler);
    }
    mapElements.Add(building);
}

// Unlike CreateBuilding, this asks neither for a free preview nor for enough population, and a
// failure is only logged. The building is then destroyed at once, before it is listed anywhere
// here.
void SceneManager::CreateBuildingForMigrate(MenuBuildingData& data, bool openAutomatically, bool moveCameraToBuilding,
                                            bool zoomCamera) {
    if (HasReachedLimit(data))
        return;
    Building& building = ConstructNewBuilding(data.rules.type);
    if (building.CreateQuickly(data.rules.name, openAutomatically, moveCameraToBuilding, zoomCamera)) {
        mapElements.Add(building);
        return;
    }
    Ulvlogger::LogWarning("Failed to create building " + data.rules.name + " for migrate.");
    building.node().DestroyImmediately();
}

void SceneManager::ConstructionStartHandler() {
    // Unsubscribes first; CreateBuilding subscribes again only if the next building could be made.
    // Reaching the limit or running short of population therefore ends the loop by itself. The
    // pointer is passed by value, so the data stays alive while lastBuildingCreated is assigned
    // anew.
    OnBuildingConstructionStart.Remove(this, &SceneManager::ConstructionStartHandler);
    CreateBuilding(lastBuildingCreated, true);
}

// Cancelling ends the loop: no further building follows the next start of construction.
void SceneManager::ConstructionCancelHandler() {
    OnBuildingConstructionStart.Remove(this, &SceneManager::ConstructionStartHandler);
}

bool SceneManager::PlayerHasEnoughPopulationForBuildingConstruction(MenuBuildingData& data) {
    // The first of its kind has its own requirement, and later ones share the other. Exactly the
    // needed number is enough, so 40 people pass a requirement of 40. A negative count is refused
    // whatever the population.
    const int needed = data.numExists() == 0 ? data.firstRequiredPopulation() : data.requiredPopulation();
    return data.numExists() >= 0 && _player()->population() >= needed;
}

// Offers the ways to more population that are open now: buying a house while some kind has room,
// and upgrading one from level 8 on. The button names come back as selectedItem in
// PopulationPopup_AcceptHandler, so both places must use the same strings.
void SceneManager::AskForPopulation() {
    const bool houseIsUnderWay = std::ranges::any_of(mapElements.all(), [](const Ref<MapElement>& element) {
        const auto residency = element.As<Residency>();
        return residency && residency->state() != BuildingState::normal;
    });
    AnyList buttons;
    if (CanBuyHouse())
        buttons.emplace_back("ask_buy_house");
    if (_player()->level() >= firstLevelOfHouseUpgrades)
        buttons.emplace_back("ask_upgrade_house");
    // Has to be worked out before ok_button is added, since the list is never empty after that.
    // The waiting message appears only when neither way is open and a house is not in its normal
    // state.
    const bool mustWait = buttons.empty() && houseIsUnderWay;
    if (buttons.empty())
        buttons.emplace_back("ok_button");

    const auto popup = _popupManager()->Add<BaseConfirmPopup>(
        PopupType::confirmList,
        AnyMap{{"title", "ask_population_panel_title"},
               {"message", mustWait ? "ask_population_panel_info_under_construction" : "ask_population_panel_info"},
               {"overlayEnabled", true},
               {"buttons", buttons}});
    popup->OnAccept.Add(this, &SceneManager::PopulationPopup_AcceptHandler);
}

void SceneManager::PopulationPopup_AcceptHandler(const BaseConfirmPopup::BasePopupArgs& args) {
    const std::string choice = args.payload["selectedItem"].ToString();
    // The ok_button matches neither choice, so it has no effect here.
    if (choice == "ask_buy_house")
        GoToBuyHouse();
    else if (choice == "ask_upgrade_house")
        GoToUpgradeHouse();
}

void SceneManager::GoToBuyHouse() {
    _navigator()->Push(ScreenType::menu, {.payload = AnyMap{{"selectedTab", 0}}});
}

void SceneManager::GoToUpgradeHouse() {
    Ref<Residency> smallest;
    // Only houses with fewer than 1000 people can be chosen. The comparison is strict, so of two
    // equally small ones the earlier in the list wins; with no house at all, nothing is selected.
    int fewest = 1000;
    for (const auto& element : mapElements.all()) {
        const auto residency = element.As<Residency>();
        if (residency && residency->population() < fewest) {
            smallest = residency;
            fewest = residency->population();
        }
    }
    if (smallest)
        smallest->Select(false);
}

void SceneManager::DispatchEarthTouch(bool passTrainingLock) {
    // While input is locked, the touch is dropped unless the caller asks to pass the lock.
    if (passTrainingLock || !TouchGate::IsInputLocked())
        OnEarthTouch.Raise();
}

} // namespace marnavo
