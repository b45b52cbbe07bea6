/*
 * Holds the profile's values as a map of strings and gives several views of it: whole-number
 * counters, achievement states behind a check of the key, and raw values by variable name. Numbers
 * are parsed at each read and written back as text, so the map is the only state. Sending a pair
 * to the server leaves the map as it is; the reply goes to one handler, which swaps in the whole
 * map that it brings.
 */
#include "model/ProfileKeyValueManager.h"

#include "base/Arithmetic.h"
#include "base/ProcessState.h"
#include "base/PropertyTable.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/net/ServerLink.h"
#include "net/thrift/ServiceRecords.h"
#include "rules/Variant.h"

namespace marnavo {
namespace {

using Profile = ProfileKeyValueManager;

// The word may stand anywhere in the key, not just at its start.
bool IsAchievementKey(std::string_view key) {
    return Contains(key, "achievement");
}

// Returns its argument so that the check can wrap the key inside a call. The reference lasts only
// as long as the caller's string.
const std::string& RequireAchievementKey(const std::string& key) {
    if (!IsAchievementKey(key))
        throw std::invalid_argument("Invalid achievement key");
    return key;
}

// Masks the push token in the log alone; the request carries the real value. The test is on the
// start of the key, so longer keys that begin with the token's key are masked too. Both parts are
// escaped because a value may contain the characters that separate the pairs.
ApiCall CallToSet(const std::string& key, const std::string& value) {
    // The logs get uploaded.
    Ulvlogger::Log("setting key value.  key: " + key +
                   "   value: " + (key.starts_with(Profile::SETTINGS_PUSH_TOKEN) ? "***" : value));
    return {.url = AppController::baseURL() + AppConfig::DEF_PROFILE_URL,
            .content = Toolbox::ConvertDicToKeyValueStringWithEscape({{"key", key}, {"value", value}})};
}

// Gives each row a getter and a setter over the same key, so a new counter needs just one more
// row. The lambdas copy the key's pointer, which refers to a static constant and so outlives this
// local array.
Publish<Profile> WithCounters(Publish<Profile> table) {
    const std::pair<const char*, const char*> counters[] = {
        {"totalGiftsSent", Profile::SETTINGS_SOCIAL_TOTAL_GIFTS_SENT},
        {"farmProductionCount", Profile::METRIC_FARM_PRODUCTS},
        {"gardenProductionCount", Profile::METRIC_GARDEN_PRODUCTS},
        {"cowProductionCount", Profile::METRIC_COW_PRODUCTS},
        {"henProductionCount", Profile::METRIC_HEN_PRODUCTS},
        {"goatProductionCount", Profile::METRIC_GOAT_PRODUCTS},
        {"totalGoldIncome", Profile::METRIC_TOTAL_GOLD},
        {"totalDeliveredOrders", Profile::METRIC_DELIVERED_ORDERS},
        {"totalDeliveredCaravans", Profile::METRIC_DELIVERED_CARAVANS},
        {"totalDeliveredHarbors", Profile::METRIC_DELIVERED_HARBORS},
        {"rateUsDone", Profile::SETTINGS_PUSH_RATE_US},
        {"factoryProductionTrainingDone", Profile::SETTINGS_PUSH_FACTORY_PRODUCTION_TRAINING},
        {"factoryCollectTrainingDone", Profile::SETTINGS_PUSH_FACTORY_COLLECT_TRAINING},
        {"seasonPassVersion", Profile::SETTINGS_SEASONPASS_VERSION}};
    for (const auto& [name, key] : counters)
        table.Property(
            name, [key](Profile& profile) { return profile.GetSettingsInt(key); },
            [key](Profile& profile, int value) { profile.SetSettingsInt(key, value); });
    return table;
}

} // namespace

Ref<ProfileKeyValueManager> ProfileKeyValueManager::instance() {
    return ProcessState<ProfileKeyValueManager>();
}

int ProfileKeyValueManager::GetSettingsInt(std::string_view key) const {
    return ParseInt(settings.GetOr(key)).value_or(0);
}

void ProfileKeyValueManager::SetSettingsInt(const std::string& key, int value) {
    settings.Set(key, ToString(value));
}

// A missing or unreadable value counts as 0: adding 2 turns "3" into "5", and "abc" into "2". The
// sum wraps at the limits of int.
void ProfileKeyValueManager::AddToSettingsInt(const std::string& key, int amount) {
    SetSettingsInt(key, WrappingAdd(GetSettingsInt(key), amount));
}

int ProfileKeyValueManager::animalProductionCount() const {
    return WrappingAdd(WrappingAdd(henProductionCount(), cowProductionCount()), goatProductionCount());
}

// Each season has an entry of its own: version 3 gives "ts.temp.seasonpass3.currency", and without
// a version the number is 0. When the version changes, the balance reads from the new key, and the
// old entry stays where it was.
std::string ProfileKeyValueManager::passCurrencyKey() const {
    return Format("ts.temp.seasonpass{0}.currency", seasonPassVersion());
}

// Answers false for a key of another kind, where the two methods below throw.
bool ProfileKeyValueManager::AchievementExists(const std::string& key) const {
    return IsAchievementKey(key) && settings.contains(key);
}

// A missing achievement reads as 0, just like one stored as 0; AchievementExists tells them apart.
int ProfileKeyValueManager::GetAchievementState(const std::string& key) const {
    return GetSettingsInt(RequireAchievementKey(key));
}

void ProfileKeyValueManager::SetAchievementState(const std::string& key, int value) {
    SetSettingsInt(RequireAchievementKey(key), value);
}

// Not for a reply to an earlier session, which may even be another player's.
void ProfileKeyValueManager::LoadProfileKeyValueDataHandler(const NetworkResult& result) {
    // A failed request leaves the present values in place.
    if (!result.ok())
        return;
    const StringMap values = Decode<ProfileSettingsData>(result.data)->data;
    if (!values.empty())
        settings = values;
}

// Until the reply has been handled, readers still get the old value of the key.
void ProfileKeyValueManager::updateKey(const std::string& key, const std::string& value) {
    ServerLink::SendAPIRequest(this, CallToSet(key, value),
                               [this](const NetworkResult& result) { LoadProfileKeyValueDataHandler(result); });
}

// When this completes, the reply has already been handled. The strings are taken by value so that
// the coroutine owns them.
Task<> ProfileKeyValueManager::updatekey(std::string key, std::string value) {
    LoadProfileKeyValueDataHandler(co_await ServerLink::SendAPIRequestAsync(CallToSet(key, value)));
}

// The name is used as a raw key of the map and not as a published property: "seasonpass.version"
// finds the version, "seasonPassVersion" doesn't.
Variant ProfileKeyValueManager::getVariable(std::string_view name) {
    return settings.GetOr(name);
}

// Writes any key, without the check that SetAchievementState makes.
void ProfileKeyValueManager::setVariable(std::string_view name, const Variant& value) {
    settings.Set(std::string(name), value.AsString());
}

// Starts from an empty table that the counters fill first. Of the two senders only updateKey is
// published, the one that returns nothing to await.
const PropertyTable& ProfileKeyValueManager::properties() const {
    static const PropertyTable table = WithCounters({})
                                           .Property("Settings", &Profile::Settings)
                                           .Property("animalProductionCount", &Profile::animalProductionCount)
                                           .Property("passCurrency", &Profile::passCurrency, &Profile::SetPassCurrency)
                                           .Method("GetSettingsInt", &Profile::GetSettingsInt)
                                           .Method("AchievementExists", &Profile::AchievementExists)
                                           .Method("GetAchievementState", &Profile::GetAchievementState)
                                           .Method("SetAchievementState", &Profile::SetAchievementState)
                                           .Method("updateKey", &Profile::updateKey);
    return table;
}

} // namespace marnavo
