#pragma once

#include "base/Clock.h"
#include "base/OrderedMap.h"
#include "base/Ref.h"
#include "base/Task.h"
#include "core/LoadingStates.h"
#include "core/analytics/Analytics.h"

#include <set>

namespace marnavo {

// The one entry for analytics, which serves the game's Analytics. It logs every event, and by its name decides which
// services hear of it. It outlives restarts, and lets no failure out.
class AnalyticController : public Object, public Analytics {
public:
    // Made on first use.
    static Ref<AnalyticController> Instance();

    // Once in each start of the game. Until the first, no loading state is reported.
    void Initialize();

    static void LogEvent(const std::string& eventName, const StringMap& parameters = {});
    static void LogAppLoadingState(LoadingStates loadingState);

    static Task<> SetGameAnalyticsInfo();
    static void StartAttribution();
    static void TrackRevenueByAdjust(int price, const std::string& currency);
    // Throws unless the map holds "PackageName", "IsMyCountryTimeZone" and "Reasons", and no "Market".
    static void PurchaseFailedLogEvent(StringMap parameters, const std::string& market);

    // The ids and attribution of this installation, which the bundle sees and may have posted. Once a start.
    Task<> GetAndSendTrackerInfo();
    static Task<std::string> GetAdvertisingId();
    Task<> SetAttributedState();
    void SendTrackersInfo();
    static void SendAttributionInfoToServer(StringMap attributionInfo);

    StringMap trackersInfo;
    bool isAttributed = false;

private:
    static void LogResourceFlow(const std::string& resourceName, int change, const std::string& reason,
                                const std::string& reasonId);
    void OnInitialize() override { Initialize(); }
    void OnEvent(const std::string& eventName, const StringMap& parameters) override {
        LogEvent(eventName, parameters);
    }
    void OnResourceFlow(const std::string& resourceName, int change, const std::string& reason,
                        const std::string& reasonId) override {
        LogResourceFlow(resourceName, change, reason, reasonId);
    }
    void OnAppLoadingState(LoadingStates loadingState) override { LogAppLoadingState(loadingState); }
    void OnStartAttribution() override { StartAttribution(); }
    void AppController_StateChanged();
    void InitializeAfterUserLoad();
    Task<> SendTrackersInfoTask();
    static Task<> PostAttribution(StringMap attributionInfo);

    std::optional<WallTime> initializeTime;
    std::set<std::string> oneTimePerSessionLogsSent;
};

} // namespace marnavo
