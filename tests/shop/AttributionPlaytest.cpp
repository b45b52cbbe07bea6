/*
 * Checks how the trackers' answers about a player's origin are collected and posted to the server.
 * The fixture copies the posted bodies, and the tests look in them for attempts, response times
 * and sources. Slow or silent trackers are set up through the recording services' replies, and the
 * retry helper is also called directly.
 */
#include "jshost/JsScriptEngine.h"
#include "shop/analytics/RetryHelper.h"
#include "shop/analytics/Trackers.h"
#include "support/PlaytestFixture.h"

namespace marnavo {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The sample bundle runs Tenjin and Metrix, five seconds an attempt, three attempts two seconds apart, and has the
// attribution posted once a tracker has answered.
class AttributionPlaytest : public PlaytestFixture {
protected:
    AttributionPlaytest() {
        // Only listens: nullopt is returned even for the attribution request. It is installed
        // before Start, since the post follows soon after.
        network().intercept = [this](const HttpRequest& request) -> std::optional<HttpResponse> {
            if (SandboxTransport::PathOf(request) == "player/setAttributionInfo")
                posts.push_back(request.body);
            return std::nullopt;
        };
    }

    // Outlives a Restart, so the posts of successive starts add up.
    std::vector<std::string> posts;
};

TEST_F(AttributionPlaytest, TheTrackersAnswersArePostedOnceEachStart) {
    Start();
    Play(1s);
    ASSERT_THAT(posts, SizeIs(1));
    EXPECT_THAT(posts[0], HasSubstr("metrixAttempts=1"));
    EXPECT_THAT(posts[0], HasSubstr("tenjinAttempts=1"));
    EXPECT_THAT(posts[0], HasSubstr("metrix_acquisition_source=organic"));
    EXPECT_THAT(posts[0], HasSubstr("kochavaAttributed=False"));
    EXPECT_TRUE(Logged("attribution info has been sent to the server successfully"));

    Restart();
    Play(1s);
    EXPECT_THAT(posts, SizeIs(2));
}

TEST_F(AttributionPlaytest, NothingIsPostedWhileEveryTrackerIsOff) {
    Start();
    JsScriptEngine::ExecuteRawJsSync("_setMetadataAndSend('analytics.trackers', 'none')");
    // Drops what the first start posted while the trackers were still on. The new setting is
    // tested on the restart.
    posts.clear();
    Restart();
    Play(30s);
    EXPECT_THAT(posts, IsEmpty());
    EXPECT_TRUE(Logged("tenjin tracker is not active. Skipping attribution retrieval."));
}

// Metrix never answers at first, then after half a second: the fetch tries again, and what the abandoned attempt
// might still bring is not its business.
TEST_F(AttributionPlaytest, ATrackerThatAnswersLateOrNeverIsTriedAgain) {
    RecordingAnalyticsServices services;
    services.replies[AnalyticsService::Metrix] = {.timing = RecordingAnalyticsServices::Timing::never};
    Start();
    // Three attempts of five seconds with two pauses of two seconds take 19 seconds, so 30 leave
    // room for the post.
    Play(30s);
    EXPECT_THAT(posts.back(), HasSubstr("metrixAttempts=3"));
    // With no answer there is no time to report, and 0 is sent.
    EXPECT_THAT(posts.back(), HasSubstr("metrixResponseTimeMS=0"));

    // Changes the reply for later requests, and the new fetch below counts its attempts from the
    // start.
    services.replies[AnalyticsService::Metrix] = {.timing = RecordingAnalyticsServices::Timing::later,
                                                  .delay = 0.5s,
                                                  .answer = StringMap{{"attributionStatus", "ATTRIBUTED"}}};
    const Task<AttributionInfo> fetch = MetrixManager::instance()->GetAttributionInfoAsync();
    // Two replies of half a second need about one second, well inside a single attempt.
    Play(2s);
    ASSERT_TRUE(fetch.done());
    EXPECT_EQ(fetch.result().attempts, 1);
    // The wide tolerance, 400 to 1600 ms, allows for time passing in frames.
    EXPECT_NEAR(fetch.result().responseTimeMs, 1000, 600) << "the id and then the attribution, each half a second";
    EXPECT_EQ(fetch.result().result->at("metrix_attribution_status"), "ATTRIBUTED");
}

TEST_F(AttributionPlaytest, NoAttemptsMeansAnEmptyAnswerAtOnce) {
    Start();
    int calls = 0;
    const auto fetch = [&]() -> Task<StringMap> {
        ++calls;
        co_return StringMap{{"a", "b"}};
    };
    // The 0 is the number of attempts.
    const Task<AttributionInfo> none = RetryHelper::RunWithRetry<StringMap>(fetch, 2, 0, 1);
    // No frame is played before this, so the task must finish within the call itself.
    ASSERT_TRUE(none.done());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(none.result().attempts, 0);
    // The result holds an empty map rather than nothing, so it can be dereferenced here.
    EXPECT_TRUE(none.result().result->empty());
}

} // namespace
} // namespace marnavo
