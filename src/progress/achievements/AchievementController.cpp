/*
 * Turns game events into achievement progress. Once the loader is gone, it builds one ladder of
 * steps for each type, reads the goals from the rules, subscribes to the game's events and runs
 * every check once. From then on a handler updates a stored counter where one is needed and calls
 * the matching check, which recomputes a total from the profile, player or city. All totals end in
 * SetAchievement, which keeps the highest value, announces a passed step, reports to the games
 * service and raises the update event.
 */
#include "progress/achievements/AchievementController.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/analytics/Analytics.h"
#include "hud/ToastManager.h"
#include "map/SceneManager.h"
#include "map/buildings/Building.h"
#include "map/caravans/CaravansaryController.h"
#include "map/caravans/PortLine.h"
#include "model/Player.h"
#include "model/ProfileKeyValueManager.h"
#include "net/NetworkManager.h"
#include "net/ObservableNetworkEvent.h"
#include "net/thrift/LoadRecords.h"
#include "platform/GamesAccount.h"
#include "platform/Platform.h"
#include "rules/ScriptEngine.h"
#include "session/RateUsSystem.h"
#include "session/SocialManager.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

using Kind = MapElementType;
using Profile = ProfileKeyValueManager;

const MapElementsCollection& City() {
    return SceneManager::instance()->mapElements;
}

// The two sizes of a residence share one achievement, so the better of them counts.
int HighestLevel(Kind large, Kind small) {
    return std::max(City().GetHighestLevelByType(large), City().GetHighestLevelByType(small));
}

bool IsResidence(Kind kind) {
    return SceneManager::GetBuildingFamily(kind) == BuildingFamily::residencies;
}

// Null for a factory whose products count toward nothing.
const char* ProductionCounter(Kind factory) {
    switch (factory) {
    case Kind::farm: return Profile::METRIC_FARM_PRODUCTS;
    case Kind::garden: return Profile::METRIC_GARDEN_PRODUCTS;
    case Kind::cow: return Profile::METRIC_COW_PRODUCTS;
    case Kind::goat: return Profile::METRIC_GOAT_PRODUCTS;
    case Kind::hen: return Profile::METRIC_HEN_PRODUCTS;
    default: return nullptr;
    }
}

// `lineIndex` counts from 1. The controller's lines hold the state that the player has just given them, which the
// port record learns only from the server's next answer.
bool IsCaravanLineAccomplished(int lineIndex) {
    const auto controller = CaravansaryController::instance();
    // Index 0 is refused here, which is also what the caller passes when the event has no readable
    // line number.
    if (!controller || lineIndex < 1 || lineIndex > CountOf(controller->lines))
        return false;
    const PortLine& line = *controller->lines[lineIndex - 1];
    // A line without orders never counts, whatever accomplished() says of it.
    return !line.orders.empty() && line.accomplished();
}

} // namespace

Task<> AchievementController::OnLoaderKilled() {
    // The ladders come first, because reading the steps and setting progress both look them up.
    // OnAchievementSetterStart is raised last, so its handlers find the goals read and the first
    // progress filled in.
    CreateLadders();
    // A failure in the rules doesn't stop the loading: steps read before it keep their new goals,
    // and the others stay as AchievementData made them.
    try {
        ReadSteps();
    } catch (const std::exception& failure) {
        Ulvlogger::LogErrorFormat("Could not fill achievements data list: {0}", Describe(failure));
    }
    ListenToProgress();
    CheckAllAchievements();
    OnAchievementSetterStart.Raise(this);
    co_return;
}

void AchievementController::CreateLadders() {
    const Profile& profile = *_profileKeyValueManager();
    for (const Type type : EnumValues<Type>()) {
        const auto data = std::make_shared<AchievementData>(type);
        // Without a stored state, the rewards stay as AchievementData set them.
        if (profile.AchievementExists(EnumName(type)))
            data->collectedRewards = profile.GetAchievementState(EnumName(type));
        achievementsDataList.Set(type, data);
    }
}

// Each step's goal and reward, from the rules that the server pays by.
void AchievementController::ReadSteps() {
    const VariantMap entries = _scriptEngine()->GetVariable("@achievements", ExecutionContext("achievement")).AsMap();
    for (const auto& [position, entry] : entries) {
        const VariantMap& fields = entry.AsMap();
        const std::string key = fields.at("type").AsString();
        // The entry's key picks both the ladder and the step within it.
        AchievementInfo& step = achievementsDataList.at(AchievementData::GetTypeByKey(key))->subAchievements.at(key);
        // The goal later divides the progress in ReportToGamesService, so zero or less is refused.
        // The step then keeps the count it had, but still gets its reward below.
        if (const Variant* goal = fields.Find("goal"); goal && goal->AsInt() > 0)
            step.stepCount = goal->AsInt();
        else
            Ulvlogger::LogInfo("Problem in filling achievements data step count.");
        step.rewards = Outcomes(Requirements(fields.at("reward").AsMap()));
    }
}

void AchievementController::ListenToProgress() {
    _player()->ResourceChange.Add(this, &AchievementController::Player_ResourceChange);
    RateUsSystem::instance()->Complete.Add(this, &AchievementController::RateUsSystem_Complete);
    for (const Ref<MapElement>& element : City().all()) {
        const Ref<Building> building = element.As<Building>();
        if (!building)
            continue;
        // AddIfAbsent keeps a building that already has this handler from calling it twice for one
        // change.
        building->StateChanged.AddIfAbsent(this, &AchievementController::Building_StateChangedHandler);
        // The capacity check depends on storages alone, so other buildings' level changes are not
        // followed here.
        if (building->type == Kind::storage)
            building->ChangeLevel.Add(this, &AchievementController::CheckStorage);
    }
    _networkManager()->EventAdded.Add(this, &AchievementController::NetworkManager_EventAdded);
    _socialManager()->OnSocialAuthentication.Add(this, &AchievementController::SocialManager_OnSocialAuthentication);
}

std::vector<std::shared_ptr<AchievementData>> AchievementController::listed() const {
    std::vector<std::shared_ptr<AchievementData>> shown;
    for (const auto& [type, data] : achievementsDataList)
        if (type != Type::achievement_rate)
            shown.push_back(data);
    return shown;
}

bool AchievementController::hasCollectableReward() const {
    // Goes through listed(), so a reward waiting on the rating achievement doesn't count.
    return std::ranges::any_of(listed(), &AchievementData::hasRewardReady);
}

void AchievementController::CheckAllAchievements() {
    CheckProduction();
    CheckResidenceLevels();
    CheckBuildingCounts();
    SetAchievement(Type::achievement_email, _player()->loadedData->verified ? 1 : 0);
    CheckDeliveries();
    SetAchievement(Type::achievement_rate, _profileKeyValueManager()->rateUsDone());
    CheckIncome();
    CheckStorage();
}

void AchievementController::CheckProduction() {
    const Profile& profile = *_profileKeyValueManager();
    SetAchievement(Type::achievement_great_farmer, profile.farmProductionCount());
    SetAchievement(Type::achievement_great_gardener, profile.gardenProductionCount());
    SetAchievement(Type::achievement_great_animal_keeper, profile.animalProductionCount());
}

void AchievementController::CheckResidenceLevels() {
    SetAchievement(Type::achievement_super_hut, HighestLevel(Kind::hut, Kind::smallHut));
    SetAchievement(Type::achievement_super_house, HighestLevel(Kind::house, Kind::smallHouse));
    SetAchievement(Type::achievement_super_palace, HighestLevel(Kind::palace, Kind::smallPalace));
}

void AchievementController::CheckBuildingCounts() {
    int pens = 0;
    int residences = 0;
    for (const Ref<MapElement>& element : City().all()) {
        // Each comparison adds 0 or 1: two cows, a goat and a hut make three pens, and the hut
        // counts as a residence below.
        pens += element->type == Kind::cow || element->type == Kind::goat || element->type == Kind::hen;
        residences += IsResidence(element->type);
    }
    SetAchievement(Type::achievement_animal_farm, pens);
    SetAchievement(Type::achievement_residency, residences);
}

void AchievementController::CheckDeliveries() {
    SetAchievement(Type::achievement_delivery_manager, _profileKeyValueManager()->totalDeliveredOrders());
    SetAchievement(Type::achievement_cargo_delivery_master, _profileKeyValueManager()->totalDeliveredCaravans());
}

void AchievementController::CheckIncome() {
    // Progress is in whole thousands: an income of 12,500 gives 12.5 and counts as 12.
    const float thousands = static_cast<float>(_profileKeyValueManager()->totalGoldIncome()) / 1000;
    SetAchievement(Type::achievement_money_maker, static_cast<int>(std::floor(thousands)));
}

void AchievementController::CheckStorage() {
    SetAchievement(Type::achievement_storage_master, _player()->storageMaxCapacity());
}

void AchievementController::Building_StateChangedHandler(Building* building, const BuildingEvent::StateArgs& args) {
    // Other states are passed over, so a building counts here once it has settled to normal. The
    // handler is public, and with an empty list the checks would find no ladder to update.
    if (args.newState != BuildingState::normal || achievementsDataList.empty())
        return;
    // A residence at level 1 skips the level check; the counts are taken either way.
    if (IsResidence(building->type) && building->level() > 1)
        CheckResidenceLevels();
    CheckBuildingCounts();
}

void AchievementController::NetworkManager_EventAdded(const NetEvent::NetworkEventAddedArgs& args) {
    const std::string& name = args.nevent->type;
    const StringMap& parameters = args.nevent->parameters;
    Profile& profile = *_profileKeyValueManager();
    if (name == "OnCollect") {
        // The event names a product, and the counter belongs to the factory that makes it. A
        // product without a counter adds nothing, though the check still runs.
        if (const char* counter = ProductionCounter(Product(parameters.GetOr("product")).factory()))
            profile.AddToSettingsInt(counter, 1);
        CheckProduction();
    } else if (name == "OnCompleteOrder") {
        profile.AddToSettingsInt(Profile::METRIC_DELIVERED_ORDERS, 1);
        // Loading cargo counts as a delivery only when the whole line is then accomplished, not
        // for each load.
        CheckDeliveries();
    } else if (name == "OnLoadCargo" &&
               IsCaravanLineAccomplished(ParseInt(parameters.GetOr("lineIndex")).value_or(0))) {
        profile.AddToSettingsInt(Profile::METRIC_DELIVERED_CARAVANS, 1);
        CheckDeliveries();
    }
}

void AchievementController::Player_ResourceChange(const PlayerEvent::PlayerChangesArgs& args) {
    // Only gains count, so the total is income and not balance: going from 500 to 800 adds 300,
    // and spending it again takes nothing away.
    if (args.type != ResourceType::money || args.newValue <= args.oldValue)
        return;
    _profileKeyValueManager()->AddToSettingsInt(Profile::METRIC_TOTAL_GOLD,
                                                WrappingSubtract(args.newValue, args.oldValue));
    CheckIncome();
}

void AchievementController::SocialManager_OnSocialAuthentication() {
    // Reports made while disconnected were dropped, so the connection is the moment to send the
    // progress of every type, the rating included.
    for (const auto& [type, data] : achievementsDataList)
        ReportToGamesService(*data);
}

void AchievementController::SetAchievement(Type type, int progress) {
    AchievementData& data = *achievementsDataList.at(type);
    // Progress never falls: with five residences recorded, a recount of four changes nothing. An
    // equal value returns too, so repeated checks raise no events.
    if (data.progress >= progress)
        return;
    // `initialized` is set only once some progress has been stored, which keeps the catch-up after
    // loading from showing toasts for old steps. A jump over several steps is announced once, for
    // the step that was current before it.
    if (data.initialized &&
        data.GetSubAchIndexBasedOnProgress(data.progress) < data.GetSubAchIndexBasedOnProgress(progress))
        Announce(data);

    // The report and the event's handlers read the progress from `data`, so it has to be stored
    // before either.
    data.progress = progress;
    ReportToGamesService(data);
    data.initialized = true;
    FireAchievementUpdateEvent(data);
}

// Names the step that was being worked on, so it comes before the new progress is stored.
void AchievementController::Announce(const AchievementData& data) {
    const std::string key = data.currentKey();
    // The callback captures nothing, so it needs no achievement data when it runs later.
    _toastManager()->AddToQueue({
        .type = ToastType::achievement,
        .bundle = AnyMap{{"text", _localization()->GetString(key + "_header")}, {"icon", data.icon()}},
        .callback = [] { _popupManager()->Add(PopupType::achievement, AnyMap{{"celebrate", true}}); },
    });
    Analytics::LogEvent("AchievementUnlocked", {{"achievement", key}});
}

void AchievementController::ReportToGamesService(const AchievementData& data) {
    // Nothing is queued while disconnected; SocialManager_OnSocialAuthentication sends the
    // progress afterwards.
    if (!_socialManager()->connected())
        return;
    // Each step gets its own percentage of the same progress: 30 against goals of 40 and 120 is
    // reported as 75 and 25. The casts matter, since dividing the integers would give 0 for both.
    for (const auto& [key, step] : data.subAchievements)
        Platform::instance().gamesAccount().ReportAchievement(step.id, static_cast<float>(data.progress) /
                                                                           static_cast<float>(step.stepCount) * 100);
}

} // namespace marnavo
