// What the trackers know of this installation, gathered once a start for the bundle, which decides whether it is
// attributed and whether the server hears of it.

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/device/FirebaseManager.h"
#include "jshost/JsScript.h"
#include "net/NetworkManager.h"
#include "shop/analytics/AnalyticController.h"
#include "shop/analytics/Trackers.h"

namespace marnavo {
namespace {

// The attempts and the time get the tracker's name in front, as in "metrixAttempts", and are there
// even when no answer came. The tracker's own fields keep their bare names, so they share one map
// with the ids and with the other tracker's fields.
void AddAttempts(StringMap& info, const std::string& tracker, const AttributionInfo& answer) {
    info.Set(tracker + "Attempts", ToString(answer.attempts));
    info.Set(tracker + "ResponseTimeMS", Format("{0}", answer.responseTimeMs));
    if (answer.result)
        for (const auto& [key, value] : *answer.result)
            info.Set(key, value);
}

} // namespace

// Asks the trackers one after another and hands the bundle the map twice: once with the ids and
// Metrix, and again through SendTrackersInfo when Tenjin's attribution is in. A throw on the way
// ends the gathering in the catch, and trackersInfo keeps what it held by then. AnalyticController
// drops the task, so that catch is the last place for a failure to show.
Task<> AnalyticController::GetAndSendTrackerInfo() {
    try {
        const auto firebase = FirebaseManager::instance();
        // Without Firebase the id stays empty, and the gathering goes on.
        const std::string firebaseInstanceId = firebase ? co_await firebase->GetFirebaseInstanceId() : "";
        const std::string kochavaInstallId = co_await KochavaManager::instance()->GetKochavaInstallId();
        const AttributionInfo kochava = co_await KochavaManager::instance()->GetAttributionInfoAsync();
        // Stays false when Kochava gave no result or no "Attributed" field.
        bool kochavaAttributed = false;
        if (kochava.result && kochava.result->contains("Attributed")) {
            const std::string& flag = kochava.result->at("Attributed");
            // Only the two exact spellings pass. Other text, even "true", throws and so stops the
            // gathering before the bundle has been told anything.
            if (flag != "True" && flag != "False")
                throw std::invalid_argument("'" + flag + "' is no boolean");
            kochavaAttributed = flag == "True";
        }
        const std::string tenjinInstallId = co_await TenjinManager::instance()->GetInstallationId();
        const std::string advertisingId = co_await GetAdvertisingId();
        // Turns the callback into something to await. The callback holds its own copy, because it
        // may run during Ask or long after it.
        const TaskSource<std::string> appMetrica;
        AnalyticsServices::Ask(AnalyticsService::AppMetrica, AnalyticsQuestion::installId,
                               [appMetrica](const StringMap& told) {
                                   if (const std::string* error = told.Find("error"))
                                       Ulvlogger::LogError("AppMetrica GetDeviceHash error: " + *error);
                                   // Set after an error too, since the await below ends only when
                                   // a result is there.
                                   appMetrica.SetResult(told.GetOr("id"));
                               });
        const std::string appMetricaDeviceID = co_await appMetrica.task();

        // Replaces the whole map, so nothing gathered at an earlier start is left in it.
        trackersInfo = {
            {"firebaseInstanceId", firebaseInstanceId}, {"kochavaInstallId", kochavaInstallId},
            {"tenjinInstallId", tenjinInstallId},       {"kochavaAttributed", Format("{0}", kochavaAttributed)},
            {"advertisingIdClient", advertisingId},     {"appMetricaDeviceID", appMetricaDeviceID}};
        AddAttempts(trackersInfo, "metrix", co_await MetrixManager::instance()->GetAttributionInfoAsync());
        // Sent before Tenjin is asked for its attribution, so the bundle need not wait for that
        // answer to get the ids.
        co_await JsScript::Analytics::SendTrackersInfo(trackersInfo);
        AddAttempts(trackersInfo, "tenjin", co_await TenjinManager::instance()->GetAttributionInfoAsync());
        // Comes after the last addition, because the bundle judges by the whole map, and before
        // the final send, so that isAttributed is settled by then.
        co_await SetAttributedState();
        SendTrackersInfo();
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("AnalyticManager/SendTrackerInfo failed to send trackers info with error ") +
                            error.what());
    }
}

// A desktop has no advertising id.
Task<std::string> AnalyticController::GetAdvertisingId() {
    co_return std::string();
}

// An answer that is no boolean, or a failure, leaves isAttributed as it was, which is false at
// first. Since the failure ends here, the caller goes on to send the info.
Task<> AnalyticController::SetAttributedState() {
    try {
        const JsValue answer = co_await JsScript::Analytics::IsAttributed(trackersInfo);
        if (answer.IsBoolean())
            isAttributed = answer.AsBoolean();
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("An exception occured in AnalyticManager while trying to get isAttributed data "
                                        "from JS.\n") +
                            error.what());
    }
}

// Starts the sending and returns without waiting for it; the task reports its own failures.
void AnalyticController::SendTrackersInfo() {
    SendTrackersInfoTask();
}

Task<> AnalyticController::SendTrackersInfoTask() {
    try {
        // The bundle gets the completed map first and is then asked, with the same map, whether
        // the server should have it.
        co_await JsScript::Analytics::SendTrackersInfo(trackersInfo);
        if ((co_await JsScript::Analytics::ShouldSendAttributionInfoToServer(trackersInfo)).AsBoolean())
            SendAttributionInfoToServer(trackersInfo);
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("AnalyticManager/SendTrackerInfo failed to send trackers info with error ") +
                            error.what());
    }
}

void AnalyticController::SendAttributionInfoToServer(StringMap attributionInfo) {
    // The map is moved into the coroutine, which owns it from then on. A reference could outlive
    // the caller's map, as nobody waits for the post to end.
    PostAttribution(std::move(attributionInfo));
}

Task<> AnalyticController::PostAttribution(StringMap attributionInfo) {
    try {
        const NetworkResult result = co_await NetworkManager::SendAPIRequestAsync(
            {.url = AppController::baseURL() + AppConfig::DEF_SET_ATTRIBUTION_INFO,
             .content = Toolbox::ConvertDicToKeyValueStringWithEscape(attributionInfo)});
        // Only 200 counts as success; another code, even 204, is logged as a warning. The post is
        // not repeated in either case.
        if (result.response == 200)
            Ulvlogger::Log("SendAttributionInfo: attribution info has been sent to the server successfully.");
        else
            Ulvlogger::LogWarning("SendAttributionInfo: Failed to send attribution info to server response is " +
                                  HttpStatus::Name(result.response) + " status is: " + EnumName(result.status));
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("SendAttributionInfo: failed to send attribution info to server with error ") +
                            error.what());
    }
}

} // namespace marnavo
