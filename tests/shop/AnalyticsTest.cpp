/*
 * Checks which tracking services an event ends up at and with what text. Events go in by name with
 * their parameters, and RecordingAnalyticsServices keeps the resulting calls for comparison. The
 * first tests use the bare game fixture, while the last runs the whole game and changes the
 * script's check for active trackers.
 */
#include "core/GameManager.h"
#include "jshost/JsScriptEngine.h"
#include "shop/analytics/AnalyticController.h"
#include "shop/analytics/AnalyticsServices.h"
#include "support/BareGameTest.h"
#include "support/PlaytestFixture.h"

namespace marnavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A reason of the test's own, whose name has to turn up in the resource event's text.
MARNAVO_ENUM(Reason, TradeCenter);

class AnalyticsTest : public BareGameTest {
protected:
    // Empties the record as it reads, so calls are returned once. A line holds the service, the
    // event and the values, without their keys.
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> texts;
        for (const AnalyticsCall& call : std::exchange(services.calls, {})) {
            texts.push_back(Format("{0} {1}", call.service, call.name));
            for (const auto& [key, value] : call.values)
                texts.back() += " " + value;
        }
        return texts;
    }

    RecordingAnalyticsServices services;
};

// The game's other folders report through Analytics, which the controller serves.
TEST_F(AnalyticsTest, AnEventReachesTheServicesOfItsName) {
    AnalyticController::LogEvent("Tutorial Steps", {{"StepName", "welcome"}});
    Analytics::LogEvent("DailyReward", {{"day", "3"}});
    AnalyticController::LogEvent("MapElementSelected");
    Analytics::LogResourceEvent("Gem", -5, Reason::TradeCenter, "  ");
    // Four events make three calls, as MapElementSelected leaves none. The amount -5 becomes a
    // Sink of 5, and the blank last argument becomes "---".
    EXPECT_THAT(TakeCalls(), ElementsAre("GameAnalytics tut:welcome", "AppMetrica marnavo_dailyReward_day_3",
                                         "GameAnalytics Gem Sink 5 TradeCenter ---"));
}

TEST_F(AnalyticsTest, AMissingParameterOrTrackerEndsOnlyThatEvent) {
    AnalyticController::LogEvent("PurchaseFlowStarted", {{"Market", "Myket"}});
    AnalyticController::LogEvent("VideoAds", {{"Source", "s"}, {"AdZone", "z"}, {"Completion", "c"}});
    // Both events get one call out before their error, and the first error does not hold up the
    // second event. In the VideoAds text keys and values run together, so Source and s give
    // "Sources".
    EXPECT_THAT(TakeCalls(), ElementsAre("AppMetrica PurchaseFlowStarted Myket",
                                         "GameAnalytics VideoAds:Sources:AdZonez_Completionc"));
    EXPECT_THAT(log.messages(Ulvlogger::LogLevel::Error),
                ElementsAre(HasSubstr("log event : PurchaseFlowStarted."), HasSubstr("log event : VideoAds.")));
}

using AnalyticsPlaytest = PlaytestFixture;

TEST_F(AnalyticsPlaytest, OnlyMilestoneLevelsReachTheTrackersAndTheySurviveARestart) {
    Start();
    GameManager::instance()->Reload(false);
    Step();
    WaitUntilLoaded();
    // Turns on every tracker but kochava, which is why it is absent from the list for level 10.
    JsScriptEngine::ExecuteRawJsSync("Analytics.isTrackerActive = name => name != 'kochava'");

    const auto servicesToldOf = [&](const char* level) {
        // A fresh recorder for each level keeps the calls of one out of the other's result.
        RecordingAnalyticsServices services;
        AnalyticController::LogEvent("levelup", {{"level", level}});
        Play(0.2s);
        // The set drops repeated calls and sorts the names, so the expected lists are
        // alphabetical.
        std::set<std::string> names;
        for (const AnalyticsCall& call : services.calls)
            names.insert(EnumName(call.service));
        return names;
    };
    EXPECT_THAT(servicesToldOf("12"), ElementsAre("GameAnalytics"));
    EXPECT_THAT(servicesToldOf("10"), ElementsAre("AppMetrica", "GameAnalytics", "Metrix", "Singular", "Tenjin"));
}

} // namespace
} // namespace marnavo
