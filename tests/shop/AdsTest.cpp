#include "core/time/TimeManagerCore.h"
#include "shop/ads/AdsManager.h"
#include "support/PlaytestFixture.h"

namespace marnavo {
namespace {

constexpr AdZone rewarded = AdZone::rewardedVideoAdDeafult;
constexpr AdZone timeSkip = AdZone::timeSkipVideoAd;

// The sample rules allow five videos a day, each worth up to three gems.
class AdsTest : public PlaytestFixture {
protected:
    static AdsManager& ads() { return *AdsManager::instance(); }

    void Answer(const std::string& path, int code, const std::string& body = {}) {
        network().intercept = [=](const HttpRequest& request) {
            const bool asked = SandboxTransport::PathOf(request) == path;
            return asked ? std::optional(HttpResponse{.code = code, .body = body}) : std::nullopt;
        };
    }

    RecordingAds& second = platform().AddAdsService("AdiveryAdsService");
    RecordingAds& first = platform().AddAdsService("TapsellMidationService");
};

TEST_F(AdsTest, TheFirstNetworkThatHasAVideoShowsIt) {
    Start();
    std::vector<bool> results;
    const auto note = [&](bool completed) { results.push_back(completed); };
    ads().ShowRewardVideo(note, rewarded);
    EXPECT_FALSE(first.playing() || second.playing());

    second.LoadVideo(rewarded);
    first.LoadVideo(rewarded);
    ads().ShowRewardVideo(note, rewarded);
    ASSERT_TRUE(first.playing());
    first.FinishVideo(false);
    ads().ShowRewardVideo(note, rewarded);
    ASSERT_TRUE(second.playing());
    second.FinishVideo(true);

    EXPECT_THAT(results, testing::ElementsAre(false, true));
    const auto reports = Sent("OnVideoAdWatched");
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0].at("isVideoAdCompleted"), "false");
    EXPECT_EQ(reports[1].at("source"), "AdiveryAdsService");
}

TEST_F(AdsTest, ABrokenNetworkIsPassedOver) {
    AllowError("out of order");
    first.broken = true;
    Start();
    EXPECT_TRUE(second.initialized);
    EXPECT_TRUE(second.bannerRequested);
    EXPECT_THAT(second.requests, testing::ElementsAre(timeSkip, rewarded));

    second.LoadVideo(rewarded);
    EXPECT_TRUE(ads().CanShowRewardVideoAd(3, rewarded));
    EXPECT_FALSE(ads().CanShowRewardVideoAd(4, rewarded));
}

TEST_F(AdsTest, TheDailyLimitOutlastsARestartButNotTheDay) {
    Start();
    first.LoadVideo(rewarded);
    for (int watched = 0; watched < 5; ++watched) {
        ASSERT_TRUE(ads().CanShowRewardVideoAd(1, rewarded));
        ads().RewardVideoAdDisplayComplete();
    }
    Restart();
    EXPECT_FALSE(ads().CanShowRewardVideoAd(1, rewarded));

    Quit();
    clock().Advance(24h);
    Start();
    EXPECT_TRUE(ads().CanShowRewardVideoAd(1, rewarded));
}

TEST_F(AdsTest, TheServersRefusalEndsTheVideosForTheDay) {
    Start();
    first.LoadVideo(rewarded);
    Answer("ads/canWatchAnyMoreVideoAdsToday", 403);
    const Task<bool> allowed = ads().CanWatchAnyMoreRewardVideosToday();
    WaitForText("No more videos today");
    EXPECT_FALSE(allowed.result());
    EXPECT_FALSE(ads().CanShowRewardVideoAd(1, rewarded));
}

TEST_F(AdsTest, OnlyANumberFromTheServerSwitchesTimeSkipsOn) {
    Start();
    first.LoadVideo(timeSkip);
    Play(0.2s);
    const int later = TimeManagerCore::UtcNowTimestamp() + 60;
    const std::pair<std::string, bool> replies[] = {{"junk", false},
                                                    {"[]", false},
                                                    {R"({"nextVideoAt":"soon"})", false},
                                                    {R"({"nextVideoAt":")" + std::to_string(later) + R"("})", true}};
    for (const auto& [body, switchedOn] : replies) {
        ads().disableNextTimeSkipVideoAdsTime();
        Answer("ads/getNextTimeSkipVideoAdsTime", 200, body);
        ads().SetNextTimeSkipVideoAdsTime();
        Play(0.2s);
        EXPECT_NE(ads().getIsNextTimeSkipVideoAdsTimeDisable(), switchedOn) << body;
    }
    EXPECT_FALSE(ads().CanShowTimeSkipVideoAds());
    Skip(61s);
    EXPECT_TRUE(ads().CanShowTimeSkipVideoAds());
}

} // namespace
} // namespace marnavo
