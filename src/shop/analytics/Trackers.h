#pragma once

#include "base/Any.h"
#include "base/Ref.h"
#include "base/Task.h"
#include "shop/analytics/AnalyticsServices.h"
#include "shop/analytics/RetryHelper.h"

// The attribution trackers. Each reports the milestones that its service cares for, tells this installation's id
// and attribution, and outlives restarts.
namespace marnavo {

using AttributionInfo = AttributionAnswer<StringMap>;

// A tracker that the server's bundle can switch off, and whose attribution is fetched as patiently as the bundle
// says.
class BaseAttributionProvider : public Object {
public:
    // The bundle is asked once in a process.
    Task<bool> IsActive();
    // Never fails. Empty while the tracker is off.
    Task<AttributionInfo> GetAttributionInfoAsync();

    int waitSeconds = 0;
    int maxRetries = 0;
    int delaySeconds = 0;

protected:
    BaseAttributionProvider(AnalyticsService service, std::string trackerName)
        : service(service), trackerName(std::move(trackerName)) {}

    // One attempt to fetch the attribution.
    virtual Task<StringMap> GetAttributionInfoCore() = 0;
    // The service's answer to a question; never when it never answers.
    Task<StringMap> AskService(AnalyticsQuestion question);
    void SendEvent(const std::string& eventName, StringMap values = {});

    const AnalyticsService service;
    const std::string trackerName;

private:
    Task<> GetRetrySettingsFromJsScript();

    bool isActiveChecked = false;
    bool isActiveValue = false;
};

class TenjinManager : public BaseAttributionProvider {
public:
    static Ref<TenjinManager> instance();
    static std::string ParseAdsProviderName(const std::string& videoSource);

    TenjinManager();

    // The key comes from the configuration.
    std::string tenjinApiKey;
    bool isInitialized = false;

    Task<bool> Initialize();
    Task<std::string> GetInstallationId();
    void TrackLevelUp(int level);
    void TrackVideoAds(const std::string& videoSource);
    void TrackBannerAds(const std::string& videoSource);
    // The purchase's record goes to the bundle alone, which says what to send.
    void SendPurchaseEvent(AnyMap parameters);

protected:
    Task<StringMap> GetAttributionInfoCore() override;

private:
    Task<> Track(std::string eventName, std::string inactiveLine);
    Task<> SendPurchase(AnyMap parameters);
    Task<> SendPurchaseEventWithCustomEvent(AnyMap parameters);
    Task<> SendPurchaseEventWithGooglePlayEvent(AnyMap parameters);
    Task<> SendPurchaseEventWithAmazonEvent(AnyMap parameters);
    Task<> SendPurchaseVariant(std::string variant, AnyMap parameters);
};

class KochavaManager : public BaseAttributionProvider {
public:
    static Ref<KochavaManager> instance();

    KochavaManager() : BaseAttributionProvider(AnalyticsService::Kochava, "kochava") {}

    Task<StringMap> GetKochavaAttributionInfo();
    Task<std::string> GetKochavaInstallId();
    void TrackLevelByKochava(int level);
    void TrackVideoAdsByKochava(const std::string& videoSource);
    // Writes the scaled "Revenue" back into the record, in the home markets.
    Task<> TrackPurchaseByKochava(std::shared_ptr<StringMap> purchase, double storeRevenue);

protected:
    Task<StringMap> GetAttributionInfoCore() override { return GetKochavaAttributionInfo(); }

private:
    Task<> SendWhenActive(std::string eventName, std::string inactiveLine, StringMap values = {});
};

// Silent on the connection `middleeast`.
class MetrixManager : public BaseAttributionProvider {
public:
    static Ref<MetrixManager> instance();
    static std::string GetSlug(const std::string& eventName);

    MetrixManager() : BaseAttributionProvider(AnalyticsService::Metrix, "metrix") {}

    bool isInitialized = false;

    Task<bool> Initialize();
    void LogPlayerLevel(int playerLevel);
    void LogAdsData(const std::string& source);
    void LogPurchaseData(double revenue);
    Task<std::string> getMetrixUserId();
    Task<std::optional<StringMap>> getMetrixProvidedAtributionInfo();

protected:
    Task<StringMap> GetAttributionInfoCore() override;

private:
    Task<> LogLevel(int playerLevel);
    Task<> LogAds(std::string source);
    Task<> LogPurchase(double revenue);
};

class SingularManager : public Object {
public:
    static Ref<SingularManager> instance();

    void TrackLevelBySingular(int level);
    void TrackVideoAdBySingular(const std::string& videoSource);
    void TrackPurchaseBySingular(const StringMap& purchase);
};

// The levels up to 10, and 15, 20, 25 and 30.
bool IsMilestoneLevel(int level);

} // namespace marnavo
