/*
 * Translates one event into the calls that its name asks for. Send offers it to four groups in
 * turn, and the first that knows the name sends it and ends the search. AppMetrica gets a bare
 * name or the name with the whole map, GameAnalytics gets identifiers built from parameters, and
 * the attribution trackers get levels and ads. The object holds references only, so the trackers,
 * name and map must outlive it, as they do in LogEvent, where it lives for one expression.
 */
#include "shop/analytics/EventFanOut.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "progress/seasonpass/SeasonPassController.h"
#include "shop/analytics/AnalyticController.h"
#include "shop/analytics/Trackers.h"

#include <nlohmann/json.hpp>

namespace marnavo {
namespace {

void ReportByName(const std::string& name) {
    AnalyticsServices::Send({AnalyticsService::AppMetrica, "event", name});
}

void SendDesignEvent(const std::string& identifier) {
    AnalyticsServices::Send({AnalyticsService::GameAnalytics, "design", identifier});
}

// The ordered kind of object keeps the map's own order in the log, where the plain one would sort
// the keys.
std::string ToJson(const StringMap& parameters) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters)
        object[key] = value;
    return object.dump();
}

} // namespace

bool EventFanOut::Send() const {
    // The short circuit stops at the first true. No name stands in two groups, so their order does
    // not change what is sent.
    return SendProgress() || SendAdvertising() || SendShopping() || SendServerSelection();
}

// True means that the name belongs here, not that something was sent: a "levelup" without a level
// is still taken. For "DailyReward" with day "3" the report is "marnavo_dailyReward_day_3".
bool EventFanOut::SendProgress() const {
    if (eventName == "levelup")
        SendLevelUp();
    else if (eventName == "NicknamePicked" || eventName == "EmailEntered" || eventName == "FriendInvite" ||
             eventName == "PhoneEntered")
        ReportByName("marnavo_" + eventName);
    else if (eventName == "AchievementUnlocked")
        ReportByName("marnavo_achievement_" + Parameter("achievement"));
    else if (eventName == "DailyReward")
        ReportByName("marnavo_dailyReward_day_" + Parameter("day"));
    else if (eventName == "Tutorial Steps")
        SendDesignEvent("tut:" + Parameter("StepName"));
    else if (eventName == "InAppAlert")
        SendDesignEvent(eventName + ":" + Parameter("AlertKey") + "_" + Parameter("AlertType"));
    else if (eventName == "seasonpass")
        SendSeasonPass();
    else
        return false;
    return true;
}

bool EventFanOut::SendAdvertising() const {
    if (eventName == "VideoAds") {
        SendVideoAds();
    } else if (eventName == "BannerAdViewed") {
        // Reads "Source" before anything is sent, so a banner event without it reaches neither
        // service.
        trackers.tenjinManager->TrackBannerAds(Parameter("Source"));
        ReportByName("marnavo_" + eventName);
    } else {
        return false;
    }
    return true;
}

bool EventFanOut::SendShopping() const {
    if (eventName == "PurchaseFlowStarted") {
        ReportWithMap();
        // GameAnalytics splits a design event into levels at its colons, while an underscore stays
        // inside a level. Market "A" with Initialized "True" gives
        // "PurchaseFlowStarted:MarketA_IsInitializedTrue", which has two levels.
        SendDesignEvent(eventName + ":Market" + Parameter("Market") + "_IsInitialized" + Parameter("Initialized"));
    } else if (eventName == "PurchaseFailed") {
        Ulvlogger::Log("Logging PurchaseFailed to AppMetrica: PurchaseFailed_" + Parameter("Reasons"));
        ReportWithMap();
        SendDesignEvent("PurchaseFailed_" + Parameter("Market") + ":PackageName" + Parameter("PackageName") +
                        ":IsMyCountryTimeZone" + Parameter("IsMyCountryTimeZone") + ":Reason" + Parameter("Reasons"));
    } else if (eventName == "OnShopOpened" || eventName == "OnStorePackClicked") {
        Ulvlogger::Log("Logging Shop event '" + eventName + "' to AppMetrica with parameters: " + ToJson(parameters));
        ReportWithMap();
    } else {
        return false;
    }
    return true;
}

// The report goes out before the error is logged, so a missing "Exception", "Server" or "Error"
// costs the log line but not the report. The two names for no available server need no parameters.
bool EventFanOut::SendServerSelection() const {
    if (eventName == "ServerSelectorPreferredServerUpdated") {
        ReportWithMap();
    } else if (eventName == "ServerSelectorException") {
        ReportWithMap();
        Ulvlogger::LogError(eventName + ": error=" + Parameter("Exception"));
    } else if (eventName == "ServerSelectorServerNotAvailableF" || eventName == "ServerSelectorServerNotAvailableS") {
        ReportWithMap();
        Ulvlogger::LogError(eventName + ": server=" + Parameter("Server") + ", error=" + Parameter("Error"));
    } else if (eventName == "ServerSelectorNoServerAvailableA" || eventName == "ServerSelectorNoServerAvailableB") {
        ReportByName(eventName);
        Ulvlogger::LogError(eventName);
    } else {
        return false;
    }
    return true;
}

// Tells the three trackers of each level, Metrix of 10 and 20 alone, and AppMetrica of the
// milestones. The order matters when a tracker is missing: the throw there keeps the later
// services from hearing of the level.
void EventFanOut::SendLevelUp() const {
    if (!parameters.contains("level"))
        return;
    // A level that is no number throws here, before any service has been told.
    const int level = ParseInt(Parameter("level")).value();
    trackers.tenjinManager->TrackLevelUp(level);
    trackers.kochavaManager->TrackLevelByKochava(level);
    trackers.singularManager->TrackLevelBySingular(level);
    if (trackers.metrixManager && (level == 10 || level == 20))
        trackers.metrixManager->LogPlayerLevel(level);
    if (IsMilestoneLevel(level))
        ReportByName(Format("marnavo_levelup_{0}", level));
    AnalyticsServices::Send(
        {AnalyticsService::GameAnalytics, "progression", ToString(level), {{"status", "Complete"}}});
    // Has the dimensions fetched from the bundle again after the level has been sent. Nothing
    // waits for it, and it catches its own failures.
    AnalyticController::SetGameAnalyticsInfo();
}

void EventFanOut::SendVideoAds() const {
    const std::string& source = Parameter("Source");
    Ulvlogger::Log("Send event Video Ads with the Source: " + source);
    // Metrix may be absent here, so it is checked; the other trackers are expected to be there.
    if (trackers.metrixManager)
        trackers.metrixManager->LogAdsData(source);
    // Reads "AdZone" and "Completion". If one is missing, the throw comes after Metrix has been
    // told and before the other trackers and AppMetrica are.
    SendDesignEvent(eventName + ":Source" + source + ":AdZone" + Parameter("AdZone") + "_Completion" +
                    Parameter("Completion"));
    trackers.kochavaManager->TrackVideoAdsByKochava(source);
    trackers.singularManager->TrackVideoAdBySingular(source);
    ReportByName("marnavo_video_ads_" + source);
    trackers.tenjinManager->TrackVideoAds(source);
}

namespace {

// The pot of the running season, which the season's registration reports.
double Pot() {
    const auto controller = SeasonPassController::instance();
    // Without a season controller the pot counts as 0, so the event can still be sent.
    return controller ? controller->playerSeasonPassPot : 0;
}

} // namespace

// All three parameters are read before the first call, so a missing one sends nothing. Version
// "2", id "7" and description "claimed" without a season controller give
// "seasonpass:v2:pot0:7_claimed".
void EventFanOut::SendSeasonPass() const {
    const std::string& version = Parameter("version");
    const std::string& id = Parameter("id");
    const std::string& description = Parameter("description");
    SendDesignEvent(Format("seasonpass:v{0}:pot{1}:{2}_{3}", version, Pot(), id, description));
    Ulvlogger::Log("Send seasonpass" + version + "_" + id + "_" + description + " to GameAnalytics");
}

void EventFanOut::ReportWithMap() const {
    AnalyticsServices::Send({AnalyticsService::AppMetrica, "event", eventName, parameters});
}

// Returns a reference into the event's map, which avoids a copy but holds only as long as that map
// does. The throw ends the whole fan-out for this event.
const std::string& EventFanOut::Parameter(std::string_view key) const {
    if (const std::string* value = parameters.Find(key))
        return *value;
    throw std::out_of_range(Format("The event has no parameter '{0}'", key));
}

} // namespace marnavo
