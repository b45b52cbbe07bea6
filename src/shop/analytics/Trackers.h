#pragma once

#include "base/Ref.h"
#include "base/Task.h"
#include "shop/analytics/AnalyticsServices.h"

// The four attribution trackers. Each reports the milestones that its service cares for, and outlives restarts.
namespace marnavo {

// A tracker that the server's bundle can switch off.
class BaseAttributionProvider : public Object {
public:
    // The bundle is asked once in a process.
    Task<bool> IsActive();

protected:
    BaseAttributionProvider(AnalyticsService service, std::string trackerName)
        : service(service), trackerName(std::move(trackerName)) {}

    Task<> SendIfActive(std::string eventName);

private:
    const AnalyticsService service;
    const std::string trackerName;
    std::optional<bool> isActiveValue;
};

class TenjinManager : public BaseAttributionProvider {
public:
    static Ref<TenjinManager> instance();
    static std::string ParseAdsProviderName(const std::string& videoSource);

    TenjinManager() : BaseAttributionProvider(AnalyticsService::Tenjin, "tenjin") {}

    void TrackLevelUp(int level);
    void TrackVideoAds(const std::string& videoSource);
    void TrackBannerAds(const std::string& videoSource);
};

class KochavaManager : public BaseAttributionProvider {
public:
    static Ref<KochavaManager> instance();

    KochavaManager() : BaseAttributionProvider(AnalyticsService::Kochava, "kochava") {}

    void TrackLevelByKochava(int level);
    void TrackVideoAdsByKochava(const std::string& videoSource);
};

// Silent on the connection `middleeast`.
class MetrixManager : public BaseAttributionProvider {
public:
    static Ref<MetrixManager> instance();

    MetrixManager() : BaseAttributionProvider(AnalyticsService::Metrix, "metrix") {}

    void LogPlayerLevel(int playerLevel);
    void LogAdsData(const std::string& source);

private:
    void Send(const std::string& eventName);
};

class SingularManager : public Object {
public:
    static Ref<SingularManager> instance();

    void TrackLevelBySingular(int level);
    void TrackVideoAdBySingular(const std::string& videoSource);
};

// The levels up to 10, and 15, 20, 25 and 30.
bool IsMilestoneLevel(int level);

} // namespace marnavo
