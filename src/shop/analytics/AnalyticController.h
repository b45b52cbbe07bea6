#pragma once

#include "base/Clock.h"
#include "base/OrderedMap.h"
#include "base/Ref.h"
#include "base/Task.h"
#include "core/LoadingStates.h"

#include <set>

namespace marnavo {

// The one entry for analytics. It logs every event, and by its name decides which services hear of it. It outlives
// restarts, and lets no failure out.
class AnalyticController : public Object {
public:
    // Made on first use.
    static Ref<AnalyticController> Instance();

    // Once in each start of the game. Until the first, no loading state is reported.
    void Initialize();

    static void LogEvent(const std::string& eventName, const StringMap& parameters = {});
    static void LogAppLoadingState(LoadingStates loadingState);

    // A change of "Gem" or "Money". The reason is a Player::ResourceUpdateEvent.
    template <NamedEnum Reason>
    static void LogResourceEvent(const std::string& resourceName, int change, Reason reasonEvent,
                                 const std::string& reasonId) {
        LogResourceFlow(resourceName, change, EnumName(reasonEvent), reasonId);
    }

    static Task<> SetGameAnalyticsInfo();
    static void StartAttribution();
    static void TrackRevenueByAdjust(int price, const std::string& currency);
    // Throws unless the map holds "PackageName", "IsMyCountryTimeZone" and "Reasons", and no "Market".
    static void PurchaseFailedLogEvent(StringMap parameters, const std::string& market);

private:
    static void LogResourceFlow(const std::string& resourceName, int change, const std::string& reason,
                                const std::string& reasonId);
    void AppController_StateChanged();
    void InitializeAfterUserLoad();

    std::optional<WallTime> initializeTime;
    std::set<std::string> oneTimePerSessionLogsSent;
};

} // namespace marnavo
