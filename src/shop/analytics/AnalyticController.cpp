/*
 * Turns what the game reports into calls on the analytics services and entries in the log.
 * Initialize starts the clock for loading times, fills the shared tracker record and waits for the
 * game to load; the state handler then starts Tenjin, reports the player and has the tracker info
 * gathered, and unsubscribes until the next start. Events go through LogEvent to an EventFanOut,
 * which picks the services by name, while resource flows, revenue and custom dimensions go
 * straight to AnalyticsServices. Steps that may throw run inside Shielded or, in the coroutine,
 * inside a try of its own.
 */
#include "shop/analytics/AnalyticController.h"

#include "base/Loom.h"
#include "base/ProcessState.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/device/FirebaseManager.h"
#include "jshost/JsScript.h"
#include "model/Player.h"
#include "platform/Platform.h"
#include "session/UserManager.h"
#include "shop/analytics/EventFanOut.h"
#include "shop/analytics/Trackers.h"

namespace marnavo {
namespace {

// One record for the whole process. Its references are empty until Initialize fills them, so an
// event that needs a tracker before that throws in the fan-out, and LogEvent's shield logs it.
AttributionTrackers& trackers() {
    return ProcessState<AttributionTrackers>();
}

// Analytics must never disturb the game.
void Shielded(const std::string& failureText, const std::function<void()>& steps) {
    // Steps that ran before the throw stay done, and the rest are skipped. A coroutine started in
    // here and not awaited is covered only up to what it throws into this call, which is why the
    // coroutines catch their own failures.
    try {
        steps();
    } catch (const std::exception& error) {
        Ulvlogger::LogError(failureText + "\n" + Describe(error));
    }
}

void ReportLoadingTime(const std::string& name, int seconds) {
    Ulvlogger::LogFormat("Analytics: {0}, {1} seconds after initialize.", name, seconds);
    // Without a Firebase instance the loading time is in the log alone.
    if (const auto firebase = FirebaseManager::instance())
        firebase->LogEvent(name, "SecondsAfterInit", ToString(seconds));
}

// Dimensions are numbered from 1 and sent in two digits, so 1 goes as "01". The text "null" stands
// for no value: the call then carries an empty map instead of the word.
void SetCustomDimension(int number, const std::string& value) {
    Ulvlogger::LogFormat("Setting custom dimension {0} to {1}", number, value);
    AnalyticsServices::Send({AnalyticsService::GameAnalytics, "dimension", Format("{0:00}", number),
                             value == "null" ? StringMap() : StringMap{{"value", value}}});
}

// The comma expression exists for its side effect: Serve runs while the statics of this file are
// initialised, and the bool just gives it a place to run. Passing a function instead of the
// instance means that this line does not itself make the controller.
const bool serves = (Analytics::Serve([]() -> Analytics& { return *AnalyticController::Instance(); }), true);

} // namespace

Ref<AnalyticController> AnalyticController::Instance() {
    return ProcessState<AnalyticController>();
}

// "occured" and the other slips are in the texts that the logs have always carried.
void AnalyticController::Initialize() {
    Shielded("An exception occured in Analytic Manager while trying to initialization:", [this] {
        // Set first, so that loading states can be reported even if a later step here throws.
        initializeTime = Clock::Now();
        trackers() = {SingularManager::instance(), KochavaManager::instance(), TenjinManager::instance(),
                      MetrixManager::instance()};
        AnalyticsServices::Send({AnalyticsService::GameAnalytics, "initialize"});
        // Initialize runs at each start on the same instance, and a start that ended before the
        // game had loaded leaves its handler subscribed. AddIfAbsent keeps such a handler from
        // being there twice.
        AppController::instance()->StateChanged.AddIfAbsent(this, &AnalyticController::AppController_StateChanged);
        if (AppController::isDorvanaVersion())
            AnalyticsServices::Send(
                {AnalyticsService::Smartlook, "record", AppController::appConfig().smartlook_appId});
    });
}

// Runs at state changes until the game is loaded, does its work once and then unsubscribes. If
// Tenjin's initialisation throws, the unsubscribing is not reached, so the next state change tries
// again.
void AnalyticController::AppController_StateChanged() {
    if (!AppController::isGameLoaded())
        return;
    Shielded("An exception occured in Analytic Manager on AppController_StateChanged:", [this] {
        TenjinManager::instance()->Initialize();
        // Has a shield of its own, so a failure in it does not keep the lines below from
        // unsubscribing and reporting the player.
        InitializeAfterUserLoad();
        AppController::instance()->StateChanged.RemoveAll(this);
        const auto player = Player::instance();
        Ulvlogger::LogFormat("GameAnalytics: Setting player level for the recently loaded player in GameAnalytics "
                             "(which is level {0})",
                             player->level());
        // The task is dropped here, so the player id below does not wait for the bundle's answer.
        SetGameAnalyticsInfo();
        Ulvlogger::LogFormat("GameAnalytics: Setting player id to 'marnavo_{0}'", player->id());
        AnalyticsServices::Send({AnalyticsService::GameAnalytics, "user", Format("marnavo_{0}", player->id())});
    });
}

void AnalyticController::InitializeAfterUserLoad() {
    Shielded("An exception occured in AnalyticManager.InitializeAfterUserLoad():", [this] {
        // Leaves only this lambda. The caller still unsubscribes, so a start that loads into map
        // visit mode gathers no tracker info later either.
        if (UserManager::isMapVisitMode())
            return;
        if (AppController::isDorvanaVersion()) {
            const std::string id = ToString(Player::instance()->id());
            AnalyticsServices::Send({AnalyticsService::Smartlook, "user", id});
            Ulvlogger::Log("Smartlook UserID is: " + id);
        }
        Ulvlogger::Log("AnalyticManager: Setting player trackers info");
        // Not awaited: the trackers may take long to answer, and the coroutine logs its own
        // failures.
        GetAndSendTrackerInfo();
    });
}

// The entry in the log comes first, so an event is on record even when the fan-out throws, for
// instance at a missing parameter.
void AnalyticController::LogEvent(const std::string& eventName, const StringMap& parameters) {
    Shielded("An exception occured in AnalyticManager while trying to log event : " + eventName + ".", [&] {
        std::vector<std::string> entries;
        for (const auto& [key, value] : parameters)
            entries.push_back(key + "=" + value);
        Ulvlogger::Log("Analytic Manager: Log event " + eventName + ": " + Join(entries, ", "));

        const auto firebase = FirebaseManager::instance();
        // Send stands first in the condition, so the services get the event whatever the state of
        // Firebase. The message appears only if no service took the name and Firebase is absent or
        // not ready; it is a warning on a phone and mere information elsewhere.
        if (!EventFanOut(trackers(), eventName, parameters).Send() && !(firebase && firebase->IsFireBaseReady()))
            Ulvlogger::Log(Platform::instance().device().isPhone() ? Ulvlogger::LogLevel::Warn
                                                                   : Ulvlogger::LogLevel::Info,
                           "FireBase is not enabled, so " + eventName + " has not been sent to any analytics service!");
    });
}

void AnalyticController::LogAppLoadingState(LoadingStates loadingState) {
    AnalyticController& self = *Instance();
    // Without a start time there is nothing to measure from, so the state is dropped.
    if (!self.initializeTime)
        return;
    Shielded(Format("An exception occurred in AnalyticManager while trying to log event : {0}.", loadingState), [&] {
        const int seconds = RoundToInt(Seconds(Clock::Now() - *self.initializeTime).count());
        ReportLoadingTime(Format("AppLoadingState:{0}", loadingState), seconds);
        const std::string firstTimeName = Format("SessionStartAppLoadingState:{0}", loadingState);
        // insert tells whether the name is new. The first "AppLoadingState:X" is therefore
        // followed by "SessionStartAppLoadingState:X" with the same seconds, and later ones go
        // alone. Initialize restarts the clock but does not empty this set, so a restart of the
        // game does not bring the second name back.
        if (self.oneTimePerSessionLogsSent.insert(firstTimeName).second)
            ReportLoadingTime(firstTimeName, seconds);
    });
}

void AnalyticController::LogResourceFlow(const std::string& resourceName, int change, const std::string& reason,
                                         const std::string& reasonId) {
    // A blank reason id goes as "---", so that the item id is never empty.
    const std::string itemId = Trim(reasonId).empty() ? "---" : reasonId;
    Ulvlogger::LogFormat("Increasing {0} by '{1}', for '{2}', '{3}'", resourceName, change, reason, itemId);
    // The sign goes into "flow" and the size into "amount": a change of -50 becomes Sink with 50,
    // and 0 becomes Sink with 0. Widening to 64 bits before abs matters for the lowest int, whose
    // positive counterpart does not fit an int.
    const AnalyticsCall call{AnalyticsService::GameAnalytics,
                             "resource",
                             resourceName,
                             {{"flow", change > 0 ? "Source" : "Sink"},
                              {"amount", ToString(std::abs(std::int64_t{change}))},
                              {"itemType", reason},
                              {"itemId", itemId}}};
    // The call is captured by value, because the dispatched function may run after this method has
    // returned.
    Loom::DispatchToMainThread([call] { AnalyticsServices::Send(call); });
}

// Asks the bundle for the values and sends at most three. Five values set dimensions 1 to 3 and
// drop the rest; two values set 1 and 2 and leave 3 as it was. The callers after loading and after
// a level-up drop the task, so failures have to end in the catch here.
Task<> AnalyticController::SetGameAnalyticsInfo() {
    constexpr int dimensionCount = 3;
    try {
        Ulvlogger::Log("About to send custom dimensions to GameAnalytics");
        const auto answer = co_await JsScript::Analytics::GetGameAnalyticsCustomDimensionValues();
        if (!answer.IsArray())
            co_return Ulvlogger::LogWarning("Custom dimensions data from js script is null or not an array");
        const auto values = answer.AsArray();
        for (int index = 0; index < std::min(CountOf(values), dimensionCount); ++index)
            SetCustomDimension(index + 1, values[index].ToString());
    } catch (const std::exception& error) {
        Ulvlogger::LogFormat("An error occurred in sending Game Analytics custom dimension with error message: {0}",
                             error.what());
    }
}

void AnalyticController::StartAttribution() {
    AnalyticsServices::Send({AnalyticsService::Adjust,
                             "start",
                             AppController::appConfig().attributionToken(),
                             {{"environment", "production"}}});
}

void AnalyticController::TrackRevenueByAdjust(int price, const std::string& currency) {
    Shielded("An exception occured in AnalyticManager while trying to Track Revenue By Adjust.", [&] {
        AnalyticsServices::Send({AnalyticsService::Adjust,
                                 "revenue",
                                 AppController::appConfig().revenueToken(),
                                 {{"amount", ToString(price)}, {"currency", currency}}});
    });
}

// The event goes out twice. The name with the market matches no branch of the fan-out, so it is
// only logged; the plain name reaches AppMetrica and GameAnalytics. The map is a copy, so adding
// to it leaves the caller's alone.
void AnalyticController::PurchaseFailedLogEvent(StringMap parameters, const std::string& market) {
    LogEvent("PurchaseFailed_" + market, parameters);
    // Has to come before the second event, whose GameAnalytics identifier reads "Market".
    parameters.Add("Market", market);
    LogEvent("PurchaseFailed", parameters);
    Ulvlogger::LogFormat("AnalyticManager purchase failed: Market{0}, PackageName{1}, IsMyCountry{2}, Reasons{3}",
                         market, parameters.at("PackageName"), parameters.at("IsMyCountryTimeZone"),
                         parameters.at("Reasons"));
}

} // namespace marnavo
