/*
 * Runs a building through its states, from loading and construction to upgrades, moves and
 * removal, with its numbers read from the rules script. `SetState` raises `StateChanged`, and the
 * building listens to itself there: `StateChangeHandler` starts or stops the countdown and gives
 * the opening reward. `OnCreated` makes that subscription, so it has to run before `Init` sets the
 * loaded state, or a construction would not resume. The countdown in turn calls `FinishCreate`,
 * which moves the state on.
 */
#include "map/buildings/Building.h"

#include "base/ProcessState.h"
#include "base/PropertyTable.h"
#include "base/ScopeGuard.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeManagerCore.h"
#include "core/training/Training.h"
#include "jshost/JsScript.h"
#include "map/SceneManager.h"
#include "map/tiles/TileManager2.h"
#include "map/touch/TileTouchHandler.h"
#include "model/BuildingsRules.h"
#include "model/MenuData.h"
#include "model/Player.h"
#include "model/Requirements.h"
#include "net/NetworkManager.h"
#include "net/thrift/CityRecords.h"
#include "rules/Context.h"
#include "rules/ScriptEngine.h"
#include "ui/flying/GUIAnimator.h"

namespace marnavo {
namespace {

// Moves shorter than the root of this go nowhere.
constexpr float sameSpot = 1e-10f;

// Takes one building of the kind out of the player's count until the guard ends: the rules price the next one, and
// this one is counted already.
auto LeaveOutOfCount(MapElementType type) {
    BuildingBank& bank = Player::instance()->buildingCount;
    // Zero when the kind is missing or its count is empty, so the guard gives back exactly what
    // was taken. With three counted, the rules see two until the guard ends. The caller must keep
    // the guard in a variable, since a discarded one restores the count at once.
    const int counted = bank.Contains(type) && bank.Count(type) > 0 ? 1 : 0;
    if (counted)
        bank.Reduce(type, counted);
    return ScopeGuard([&bank, type, counted] {
        if (counted)
            bank.Increase(type, counted);
    });
}

// The temporary ids of this game.
struct TemporaryIds {
    // Counts downwards: the first building started gets -1, the next -2.
    int ID_COUNTER = -1;
};

} // namespace

Building::Payment Building::Payment::From(const PopupArgs* args) {
    if (!args)
        return {};
    // A video takes precedence: when it gained gems, the payment carries those and leaves `gems`
    // at zero.
    if (const int video = args->payload["videoGemsGained"].GetOr<int>(); video > 0)
        return {.videoGemsGained = video};
    return {.gems = args->data.GetOr<int>()};
}

void Building::Payment::AddTo(StringMap& parameters) const {
    parameters.Set("gems", std::to_string(gems));
    // The balance at the moment of the call. `StartConstruction` fills this in before the rules
    // run and `Upgrade` after, so moving either call can change the number that is reported.
    parameters.Set("cgem", std::to_string(_player()->pearl()));
    if (videoGemsGained > 0)
        parameters.Set("videoGemsGained", std::to_string(videoGemsGained));
}

int& Building::ID_COUNTER() {
    return ProcessState<TemporaryIds>().ID_COUNTER;
}

void Building::ResetForNewCity() {
    ID_COUNTER() = -1;
    // These slots may still refer to elements of the city that is being left, and `FinishCreate`
    // reads the first to decide on preview mode.
    TileTouchHandler::PREVIEWED_ELEMENT() = nullptr;
    TileTouchHandler::ClearDisplacedElement();
    SetEditMode(false);
    SetPreviewModeStatus(false);
}

void Building::OnCreated() {
    StateChanged.Add(this, &Building::StateChangeHandler);
    if (const auto training = Training::instance())
        StateChanged.Add(training.get(), &Training::BuildingStateChangeHandler);
}

void Building::Init(std::shared_ptr<BuildingData> data) {
    // A kind that the player's count does not know becomes a fixed block. This has to precede the
    // base `Init`, which receives the changed record.
    if (!_player()->buildingCount.Contains(static_cast<Type>(data->type)))
        data->type = static_cast<int>(Type::fixedBlock);
    MapElement::Init(std::move(data));
    // The level goes in before the state, because a state of `underConstruction` starts the
    // countdown at once, and its length depends on the level. A building loaded as `normal` comes
    // from `none`, not from `opening`, and so earns no second reward.
    _level = buildingData->level;
    SetState(static_cast<State>(buildingData->status));
    node().SetPosition(_tileManager2()->Place(*this));
}

// The rules script

Variant Building::GetVariable(std::string_view name) {
    return _scriptEngine()->GetVariable("@" + std::string(name), RulesContext());
}

JsValue Building::GetJSVariable(const std::string& name) {
    return JsScript::EventController::GetVariable(RulesContext(), name);
}

bool Building::CheckEvent(const std::string& eventName) {
    return _scriptEngine()->FireCheck(RulesContext(eventName));
}

bool Building::FireEvent(const std::string& eventName) {
    return _scriptEngine()->FireEvent(RulesContext(eventName));
}

int Building::constructionTime() {
    // While the building is being raised or waits to be opened, its level already counts the new
    // one. The script therefore sees one less during this read: a building on its way to level 3
    // is timed as level 2. The guard puts the level back after the result is worked out.
    const int raised = stabled() ? 0 : 1;
    _level -= raised;
    const ScopeGuard restore([&] { _level += raised; });
    return GetVariable("constructionTime").AsInt();
}

int Building::unlockLevel() {
    return _scriptEngine()->GetBuildingUnlockLevel(typeString);
}

bool Building::locked() {
    if (!stabled())
        return false;
    // A building under construction or waiting to be opened has been let through above, whatever
    // the player's level. A needed level of `never` or more does not count as locked either.
    const int needed = unlockLevel();
    return _player()->level() < needed && needed < MenuBuildingData::never;
}

bool Building::isMaxedLevel() const {
    return hasAssetRules() && _level >= assetRules().numLevels;
}

std::shared_ptr<Requirements> Building::constructionRequirements() {
    return std::make_shared<Requirements>(GetVariable("constructionRequirements").AsMap());
}

std::shared_ptr<Requirements> Building::openingReward() {
    return std::make_shared<Requirements>(GetVariable("openingReward").AsMap());
}

std::shared_ptr<Requirements> Building::upgradeRequirements() {
    auto requirements = std::make_shared<Requirements>(GetVariable("upgradeRequirements").AsMap());
    // The script keeps the price in money apart from the goods. It is added here so that one
    // object holds the whole cost, and a price of zero adds no entry.
    if (const int cost = GetVariable("upgradeCost").AsInt(); cost > 0)
        requirements->Add(ResourceType::money, cost);
    return requirements;
}

// Differs from `GetVariable` by more than its first letter: this one reads from the building
// through its `Context`, while that one asks the rules script for a value.
Variant Building::getVariable(std::string_view name) {
    return Context(*this).getVariable(name);
}

void Building::setVariable(std::string_view name, const Variant& value) {
    // A write to an unknown name or to a property without a setter is dropped silently.
    const Property* property = properties().FindProperty(name);
    if (property && property->set)
        Context(*this).setVariable(name, value);
}

const PropertyTable& Building::properties() const {
    // Built on the first call and shared from then on. Of the properties added here, `level` alone
    // has a setter, so the others cannot be written through `setVariable`.
    static const PropertyTable table = Publish<Building>(MapElement::properties())
                                           .Property("level", &Building::level, &Building::SetLevel)
                                           .Property("state", &Building::state)
                                           .Property("status", &Building::status)
                                           .Property("stabled", &Building::stabled)
                                           .Property("selected", &Building::selected)
                                           .Property("xpGain", &Building::xpGain)
                                           .Property("constructionTime", &Building::constructionTime)
                                           .Property("constructionLimit", &Building::constructionLimit)
                                           .Property("constructionRemainingTime", &Building::constructionRemainingTime)
                                           .Property("firstRequiredPopulation", &Building::firstRequiredPopulation)
                                           .Property("requiredPopulation", &Building::requiredPopulation)
                                           .Property("unlockLevel", &Building::unlockLevel)
                                           .Property("locked", &Building::locked)
                                           .Property("upgradable", &Building::upgradable)
                                           .Property("isMaxedLevel", &Building::isMaxedLevel)
                                           .Property("constructionRequirements", &Building::constructionRequirements)
                                           .Property("openingReward", &Building::openingReward)
                                           .Property("upgradeRequirements", &Building::upgradeRequirements);
    return table;
}

// States

void Building::SetState(State value) {
    // The exchange takes place before the event is raised, so listeners that read `state()`
    // already find the new value and get the old one from the arguments. Setting the same state
    // again raises nothing.
    if (value != _state)
        StateChanged.Raise(this, {value, std::exchange(_state, value)});
}

bool Building::IsOpening(const BuildingEvent::StateArgs& args) {
    return args.oldState == State::opening && args.newState == State::normal;
}

void Building::StateChangeHandler(const BuildingEvent::StateArgs& args) {
    if (args.newState == State::underConstruction)
        StartConstructionCountdown();
    else
        StopCountdown();

    // The reward hangs on the step from `opening` to `normal` and on the script's consent. A
    // building that goes from `underConstruction` straight to `normal` gets none.
    if (IsOpening(args) && FireEvent("OnOpen")) {
        Report("OnOpen", {{"building", typeString}});
        GiveOpeningReward();
    }
}

void Building::StartConstructionCountdown() {
    // The lambda confines the guard to this one read, so the count is whole again before the
    // countdown starts.
    const int total = [this] {
        const auto uncounted = LeaveOutOfCount(type);
        return constructionTime();
    }();
    // The last argument is the time already gone: with 600 in total and 200 remaining, the
    // countdown starts 400 in. A total of zero starts none.
    if (total > 0)
        StartCountdown(total, std::bind_front(&Building::CountdownCallback, this), true,
                       total - TimeManager::GetRemaining(buildingData->finishTime));
}

void Building::CountdownCallback(int remaining, int elapsed, int total) {
    // A tick that arrives after the state has moved on must not finish the building a second time.
    if (_state != State::underConstruction)
        return;
    // The state changes first, so listeners to the last tick's `TimeChanged` find the building
    // finished already.
    if (remaining <= 0)
        FinishCreate(0, true);
    TimeChanged.Raise(this, {elapsed, remaining, total});
}

void Building::OpenIfInstant() {
    if (constructionTime() != 0)
        return;
    // The stop at `opening` lasts no time but is needed, since `StateChangeHandler` gives the
    // reward only for the step from there to `normal`.
    SetState(State::opening);
    SetState(State::normal);
}

void Building::GiveOpeningReward() {
    const auto uncounted = LeaveOutOfCount(type);
    if (const int xp = xpGain(); xp > 0)
        GUIAnimator::Achieve(ResourceType::xp, xp, position(), 1.5s, 0s, true);
    const auto rewards = openingReward();
    for (const auto& reward : *rewards)
        GUIAnimator::Reward(reward, position(), 1s, 0s, true);
}

// Actions

void Building::Report(const std::string& eventName, const StringMap& parameters, std::optional<int> time) {
    StringMap all{{"buildingId", std::to_string(id)}};
    for (const auto& [name, value] : parameters)
        all.Set(name, value);
    _networkManager()->AddEventAt(time.value_or(TimeManagerCore::UtcNowTimestamp()), eventName, std::move(all));
}

void Building::FinishCreate(int gems, bool setToOpening) {
    // Listeners to this change run before the building is entered in the player's table below.
    SetState(setToOpening ? State::opening : State::normal);
    _player()->buildings.Set(id, this);
    // Another building may be in preview when this one's time runs out.
    SetPreviewModeStatus(TileTouchHandler::PREVIEWED_ELEMENT() != nullptr);
    // On a visit to another map, nothing is reported.
    if (AppController::MAP_VISIT())
        return;
    StringMap parameters;
    Payment{gems}.AddTo(parameters);
    Report("OnCreateFinished", parameters);
}

bool Building::Upgrade(int gemCount) {
    if (_state != State::normal)
        return false;
    // Read once, so that the finish time and the reported event are dated from the same moment.
    const int now = TimeManagerCore::UtcNowTimestamp();
    buildingData->finishTime = now + constructionTime();
    if (!CheckEvent("OnUpgrade") || !FireEvent("OnUpgrade"))
        return false;

    // Follows the script's event and the new finish time, because this change starts the countdown
    // that reads both the level and that time.
    SetState(State::underConstruction);
    StringMap parameters;
    Payment{gemCount}.AddTo(parameters);
    parameters.Set("building", typeString);
    Report("OnUpgrade", parameters, now);
    OnChangeLevel();
    OpenIfInstant();

    _sceneManager()->DispatchEarthTouch();
    // An obstacle that takes no time to clear has left the map by now.
    if (!node().destroyRequested())
        Select(false);
    return true;
}

void Building::OnChangeLevel() {
    ChangeLevel.Raise(this, {_level});
}

void Building::DispatchMoveEvent(const BuildingEvent::MoveEventArgs& args) {
    if (locked() || !movable())
        return;
    // Compares squared lengths, which spares the root. The move is skipped when the target matches
    // both the current position and the one before it.
    const auto isElsewhere = [&](Vec3 point) { return (args.position - point).squaredLength() >= sameSpot; };
    if (isElsewhere(lastPosition) || isElsewhere(position())) {
        lastPosition = position();
        node().SetPosition(args.position);
        MapElement::DispatchMoveEvent(args);
    }
    // Steps of a drag move the building, but only its end is put to the script and reported, as
    // the corner tile and not the position. The qualified call bypasses a subclass's `FireEvent`.
    if (args.isEnd && Building::FireEvent("OnMove")) {
        const IntVector2 corner = _tileManager2()->GetCornerTile(position(), size());
        Report("OnMove", {{"x", std::to_string(corner.x)}, {"y", std::to_string(corner.z)}});
    }
}

void Building::DispatchFloorChange(int floorType) {
    // The units hold the variant and the higher digits the floor: variation 23 with floor 4
    // becomes 43.
    variation = variation % 10 + floorType * 10;
    VariationChangeEventFire();
}

void Building::DispatchVariantChange() {
    // A preview has no id yet: its look travels with "OnCreateStarted".
    if (_state != State::preview)
        MapElement::DispatchVariantChange();
}

bool Building::DestroyBuilding() {
    if (node().destroyRequested() || !Building::FireEvent("OnDestroy"))
        return false;
    Report("OnDestroy", {{"upgrade", _level > 1 ? "true" : "false"}});
    DestroyBuildingManually();
    return true;
}

void Building::DestroyBuildingManually() {
    SceneManager::OnEarthTouch.RemoveAll(this);
    if (_level > 1) {
        Ulvlogger::LogError("You can not destroy this building.");
        return;
    }
    _tileManager2()->ClearTiles(*this);
    // The steps after this still use the object, so `Destroy` must not free it at once. Listeners
    // to `OnDestroy` find the building already gone from the map's elements.
    LeaveMap();
    OnDestroy.Raise(this);
    // Takes back the entry that `StartConstruction` made. `CancelCreate` needs no such step, as a
    // preview was never entered.
    MenuData::instance()->RemoveElement(assetRules().menuType);
}

void Building::LeaveMap() {
    // Otherwise the slot would go on referring to an element that has left the map.
    if (TileTouchHandler::DISPLACED_ELEMENT() == this)
        TileTouchHandler::ClearDisplacedElement();
    _sceneManager()->mapElements.Remove(*this);
    StateChanged.RemoveAll(this);
    if (const auto training = Training::instance())
        StateChanged.RemoveAll(training);
    node().Destroy();
}

} // namespace marnavo
