#pragma once

#include "base/OrderedMap.h"
#include "base/Ref.h"
#include "base/Task.h"
#include "rules/IContext.h"

namespace marnavo {

struct NetworkResult;

// The client's copy of the player's free-form values on the server: counters, flags, achievement states. It outlives
// restarts. Only `updateKey` sends anything; every other change is local, and lost when a reply replaces the map.
class ProfileKeyValueManager : public Object, public IContext {
public:
    static constexpr char METRIC_FARM_PRODUCTS[] = "productionCount.farm";
    static constexpr char METRIC_GARDEN_PRODUCTS[] = "productionCount.garden";
    static constexpr char METRIC_COW_PRODUCTS[] = "productionCount.cow";
    static constexpr char METRIC_HEN_PRODUCTS[] = "productionCount.hen";
    static constexpr char METRIC_GOAT_PRODUCTS[] = "productionCount.goat";
    static constexpr char METRIC_TOTAL_GOLD[] = "metric.totalGold";
    static constexpr char METRIC_DELIVERED_ORDERS[] = "totalDelivered.orders";
    static constexpr char METRIC_DELIVERED_HARBORS[] = "totalDelivered.harbors";
    static constexpr char METRIC_DELIVERED_CARAVANS[] = "totalDelivered.caravans";
    static constexpr char SETTINGS_PUSH_TOKEN[] = "push.token";
    static constexpr char SETTINGS_PUSH_RECEIVED_COUNT[] = "push.received";
    static constexpr char SETTINGS_PUSH_RATE_US[] = "flag.rate";
    static constexpr char SETTINGS_PUSH_FACTORY_PRODUCTION_TRAINING[] = "flag.passedFactoryProductionTraining";
    static constexpr char SETTINGS_PUSH_FACTORY_COLLECT_TRAINING[] = "flag.passedFactoryCollectTraining";
    static constexpr char SETTINGS_SOCIAL_TOTAL_GIFTS_SENT[] = "social.totalGiftsSent";
    static constexpr char SETTINGS_SEASONPASS_VERSION[] = "seasonpass.version";

    // Made on first use.
    static Ref<ProfileKeyValueManager> instance();

    const StringMap& Settings() const { return settings; }
    // 0 when the key is missing or its value is no whole number.
    int GetSettingsInt(std::string_view key) const;
    void SetSettingsInt(const std::string& key, int value);
    void AddToSettingsInt(const std::string& key, int amount);

    int totalGiftsSent() const { return GetSettingsInt(SETTINGS_SOCIAL_TOTAL_GIFTS_SENT); }
    int farmProductionCount() const { return GetSettingsInt(METRIC_FARM_PRODUCTS); }
    int gardenProductionCount() const { return GetSettingsInt(METRIC_GARDEN_PRODUCTS); }
    int cowProductionCount() const { return GetSettingsInt(METRIC_COW_PRODUCTS); }
    int henProductionCount() const { return GetSettingsInt(METRIC_HEN_PRODUCTS); }
    int goatProductionCount() const { return GetSettingsInt(METRIC_GOAT_PRODUCTS); }
    int animalProductionCount() const;
    int totalGoldIncome() const { return GetSettingsInt(METRIC_TOTAL_GOLD); }
    int totalDeliveredOrders() const { return GetSettingsInt(METRIC_DELIVERED_ORDERS); }
    int totalDeliveredCaravans() const { return GetSettingsInt(METRIC_DELIVERED_CARAVANS); }
    int totalDeliveredHarbors() const { return GetSettingsInt(METRIC_DELIVERED_HARBORS); }
    int rateUsDone() const { return GetSettingsInt(SETTINGS_PUSH_RATE_US); }
    int factoryProductionTrainingDone() const { return GetSettingsInt(SETTINGS_PUSH_FACTORY_PRODUCTION_TRAINING); }
    int factoryCollectTrainingDone() const { return GetSettingsInt(SETTINGS_PUSH_FACTORY_COLLECT_TRAINING); }
    int seasonPassVersion() const { return GetSettingsInt(SETTINGS_SEASONPASS_VERSION); }
    // Of the present season.
    int passCurrency() const { return GetSettingsInt(passCurrencyKey()); }
    void SetPassCurrency(int value) { SetSettingsInt(passCurrencyKey(), value); }

    // An achievement's key contains "achievement". The two that take its state throw for any other.
    bool AchievementExists(const std::string& key) const;
    int GetAchievementState(const std::string& key) const;
    void SetAchievementState(const std::string& key, int value);

    void LoadProfileKeyValueDataHandler(const StringMap& values) { settings = values; }
    // An empty map in the reply changes nothing.
    void LoadProfileKeyValueDataHandler(const NetworkResult& result);

    // Sends the pair. The first lets no failure out; the second can be awaited, and fails with the request.
    void updateKey(const std::string& key, const std::string& value);
    Task<> updatekey(std::string key, std::string value);

    Variant getVariable(std::string_view name) override;
    void setVariable(std::string_view name, const Variant& value) override;
    const PropertyTable& properties() const override;

private:
    std::string passCurrencyKey() const;

    StringMap settings;
};

} // namespace marnavo
