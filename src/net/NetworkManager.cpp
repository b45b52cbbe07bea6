/*
 * Sends calls to the server's API, times and logs their answers, and handles the cool-down after
 * too many of them. Calls with callbacks run through a coroutine that awaits the same function as
 * the others. The cool-down is an end time in the preferences; while it runs, a popup shows the
 * wait, and closing that popup reloads the game.
 */
#include "net/NetworkManager.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "core/analytics/Analytics.h"
#include "core/config/AppConfig.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeManagerCore.h"
#include "jshost/JsScript.h"
#include "net/Request.h"
#include "net/thrift/EventRecords.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

using prefKey = UserPrefs::prefKey;

constexpr int defaultCooldownSeconds = 120;

void SendAnalyticsEventForAPIs(int elapsedMilliseconds, const std::string& url) {
    const StringMap parameters{{"ResponseTime", NetworkManager::FindResponseTimeInterval(elapsedMilliseconds)}};
    // A call that loads the player is logged twice, under its own name and under the general one.
    if (Contains(ToLower(url), AppConfig::DEF_LOAD_URL))
        Analytics::LogEvent("API Request Player Load", parameters);
    Analytics::LogEvent("API Request", parameters);
}

// The arguments are taken by value, as the coroutine outlives the call that starts it. The owner
// comes as a handle, which can still be asked whether the object is alive after it has gone.
Task<> SendAndCallBack(std::optional<Handle> owner, ApiCall call, NetworkManager::CallbackHandler callback,
                       NetworkManager::CallbackHandler failureCallback) {
    NetworkResult result;
    try {
        result = co_await NetworkManager::SendAPIRequestAsync(std::move(call));
    } catch (const NetworkRequestException& error) {
        result = error.networkResult;
        // From here on, the failure callback takes the place of the other, so one check of the
        // owner serves both. If it is empty, the failure passes silently.
        callback = std::move(failureCallback);
    }
    if (callback && (!owner || owner->alive()))
        callback(result);
}

// Exists for its initializer, which hands these functions to ServerLink as the program starts.
const bool serves = (ServerLink::Serve({NetworkManager::SendAPIRequestAsync, NetworkManager::SendAPIRequest}), true);

} // namespace

NetworkManager::NetworkManager() : sentList(std::make_shared<NetworkEventBatch>(EventList())) {}

void NetworkManager::OnCreated() {
    LoadingStateHandler::OnCreated();
    // The cool-down may have begun before this manager existed, even in an earlier run.
    if (isApiRateLimited())
        OpenRateLimitPopup();
}

Task<> NetworkManager::OnLoaderKilled() {
    // None of these is awaited, so a slow reply about the settings does not hold up the caller.
    SendTestEventsPeriodicallyIfEnabled();
    ScheduleFlush();
    GetApiRateLimitSettingsAndSaveInUserPrefs();
    return {};
}

Task<NetworkResult> NetworkManager::SendAPIRequestAsync(ApiCall call) {
    const Seconds start = Clock::Monotonic();
    // Copied because the call is moved away below, while the log still needs its url.
    const std::string url = call.url;
    NetworkResult result = co_await Request::SendRequestAsync(std::move(call));

    // Reached only with an answer: a request that throws is neither logged nor timed here.
    const int elapsed = MillisecondsSince(start);
    Ulvlogger::LogFormat("{0} NetworkResult, URL: {1}, ResponseTime: {2}", HttpStatus::Name(result.response), url,
                         elapsed);
    SendAnalyticsEventForAPIs(elapsed, url);
    co_return result;
}

void NetworkManager::SendAPIRequest(const Object* owner, ApiCall call, CallbackHandler callback,
                                    CallbackHandler failureCallback) {
    SendAndCallBack(owner ? std::optional(owner->handle()) : std::nullopt, std::move(call), std::move(callback),
                    std::move(failureCallback));
}

std::string NetworkManager::FindResponseTimeInterval(int elapsedMilliseconds) {
    // The thresholds fall, so the first one passed is the highest: 1700 gives "moreThan1500". The
    // comparison is strict, so exactly 500 gives "moreThan250".
    for (const int threshold : {30000, 20000, 15000, 10000, 8000, 5000, 4000, 3000, 2000, 1500, 1000, 500, 250})
        if (threshold < elapsedMilliseconds)
            return "moreThan" + ToString(threshold);
    return "LessThan250";
}

int NetworkManager::rateLimitRemainingTime() {
    return TimeManager::GetRemaining(UserPrefs::GetInt(prefKey::api_rate_limit_timestamp));
}

void NetworkManager::ApplyRateLimitForAPIRequests() {
    const int cooldown = UserPrefs::GetInt(prefKey::api_rate_limit_cooldown_amount, defaultCooldownSeconds);
    // The end is stored, not the length, so time spent with the game closed counts too: 120
    // seconds from 1000 end at 1120.
    UserPrefs::SetInt(prefKey::api_rate_limit_timestamp, WrappingAdd(TimeManagerCore::UtcNowTimestamp(), cooldown));
    // A manager that does not exist yet opens the popup when it is created.
    if (instance())
        instance()->OpenRateLimitPopup();
}

void NetworkManager::OpenRateLimitPopup() {
    // Tests and sets the flag in one step, so several refused calls in a row open one popup.
    if (std::exchange(rateLimitPopupOpen, true))
        return;
    const AnyMap bundle{{"title", "popup_api_rate_limit_title"},
                        {"message", "popup_api_rate_limit_description"},
                        {"waitAmount", rateLimitRemainingTime()}};
    const auto popup = _popupManager()->Add(PopupType::waitedConfirm, bundle);
    popup->OnClosed.AddIfAbsent(this, &NetworkManager::RateLimitPopup_SelectHandler);
}

void NetworkManager::RateLimitPopup_SelectHandler() {
    After(500ms, [] { _gameManager()->Reload(true); });
}

Task<> NetworkManager::GetApiRateLimitSettingsAndSaveInUserPrefs() {
    const int seconds = (co_await JsScript::Player::getApiRateLimitCooldownAmount()).AsInt();
    // Zero or less keeps the amount saved before, or the default. A new amount applies from the
    // next cool-down, since a running one has its end fixed.
    if (seconds > 0)
        UserPrefs::SetInt(prefKey::api_rate_limit_cooldown_amount, seconds);
}

} // namespace marnavo
