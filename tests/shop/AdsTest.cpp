/*
 * Checks the rewarded videos from the choice of a network to the limits on watching. Two recording
 * networks stand in for the real ones: a test loads a video into one, lets a frame pass, asks
 * AdsManager to show it and ends it through Finish. Server replies are set with Answer before the
 * call that asks for them. The clock is moved by hand for the rules that depend on the day or on a
 * time from the server.
 */
#include "core/AppController.h"
#include "core/time/TimeManagerCore.h"
#include "shop/ads/AdsManager.h"
#include "support/PlaytestFixture.h"

namespace marnavo {
namespace {

constexpr AdZone rewarded = AdZone::rewardedVideoAdDeafult;

// The sample rules allow five videos a day, each worth up to three gems, and ask the mediation network first.
class AdsTest : public PlaytestFixture {
protected:
    static AdsManager& ads() { return *AdsManager::instance(); }

    // Replaces any earlier answer. Path, code and body are captured by value, since the
    // interceptor outlives this call, and requests for other paths get nullopt.
    void Answer(const std::string& path, int code, const std::string& body = {}) {
        network().intercept = [=](const HttpRequest& request) {
            const bool asked = SandboxTransport::PathOf(request) == path;
            return asked ? std::optional(HttpResponse{.code = code, .body = body}) : std::nullopt;
        };
    }

    // What has been asked for is there on the next frame.
    static void Load(RecordingAds& network) { network.LoadVideo(); }
    void Loaded(RecordingAds& network) {
        Load(network);
        Play(0.1s);
    }
    // FinishVideo needs a playing video, so this waits for one first. The short play afterwards
    // lets the result reach its callback.
    void Finish(RecordingAds& network, bool completed) {
        WaitUntil("the video plays", [&] { return network.playing(); });
        network.FinishVideo(completed);
        Play(0.1s);
    }

    // Members are initialized in this order, so the network that is asked second is registered
    // first. The order of asking thus can't come from the order of registration.
    RecordingAds& second = platform().AddAdsService("AdiveryAdsService");
    RecordingAds& first = platform().AddAdsService("TapsellMidationService");
};

TEST_F(AdsTest, TheFirstNetworkThatHasAVideoShowsIt) {
    Start();
    std::vector<bool> results;
    const auto note = [&](bool completed) { results.push_back(completed); };
    ads().ShowRewardVideo(note, rewarded);
    Play(0.1s);
    EXPECT_FALSE(first.playing() || second.playing());

    // The second network is loaded first, yet the first one has to play.
    Load(second);
    Loaded(first);
    ads().ShowRewardVideo(note, rewarded);
    ASSERT_TRUE(first.playing());
    Finish(first, false);
    // The first network's video is used up, so the second gets its turn.
    ads().ShowRewardVideo(note, rewarded);
    ASSERT_TRUE(second.playing());
    Finish(second, true);

    // The request made while nothing was loaded has left no result, and a video broken off is
    // noted as false.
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
    EXPECT_TRUE(second.configured());
    EXPECT_GE(std::ranges::count(second.requests(), AppController::appConfig().adId("adivery_native")), 1);

    Loaded(second);
    // The first argument is compared with the three gems a video may be worth, so 4 is refused
    // even with a video loaded.
    EXPECT_TRUE(ads().CanShowRewardVideoAd(3, rewarded));
    EXPECT_FALSE(ads().CanShowRewardVideoAd(4, rewarded));
}

TEST_F(AdsTest, TheDailyLimitOutlastsARestartButNotTheDay) {
    Start();
    Loaded(first);
    for (int watched = 0; watched < 5; ++watched) {
        ASSERT_TRUE(ads().CanShowRewardVideoAd(1, rewarded));
        // Counts a view without playing one, so a single loaded video serves for all five rounds.
        ads().RewardVideoAdDisplayComplete();
    }
    Restart();
    EXPECT_FALSE(ads().CanShowRewardVideoAd(1, rewarded));

    Quit();
    // The day passes while the game is closed, so the new start has to notice it.
    clock().Advance(24h);
    Start();
    Loaded(first);
    EXPECT_TRUE(ads().CanShowRewardVideoAd(1, rewarded));
}

TEST_F(AdsTest, TheServersRefusalEndsTheVideosForTheDay) {
    Start();
    Loaded(first);
    Answer("ads/canWatchAnyMoreVideoAdsToday", 403);
    const Task<bool> allowed = ads().CanWatchAnyMoreRewardVideosToday();
    WaitForText("No more videos today");
    EXPECT_FALSE(allowed.result());
    // The refusal is remembered on the client: the loaded video is still there but may not be
    // shown.
    EXPECT_FALSE(ads().CanShowRewardVideoAd(1, rewarded));
}

TEST_F(AdsTest, OnlyANumberFromTheServerSwitchesTimeSkipsOn) {
    Start();
    Loaded(first);
    const int later = TimeManagerCore::UtcNowTimestamp() + 60;
    // The replies are, in order, no JSON, JSON without the field, a field that is no number, and a
    // number in quotes, which counts.
    const std::pair<std::string, bool> replies[] = {{"junk", false},
                                                    {"[]", false},
                                                    {R"({"nextVideoAt":"soon"})", false},
                                                    {R"({"nextVideoAt":")" + std::to_string(later) + R"("})", true}};
    for (const auto& [body, switchedOn] : replies) {
        // Switched off before each reply, so that no round passes on what the previous one left.
        ads().disableNextTimeSkipVideoAdsTime();
        Answer("ads/getNextTimeSkipVideoAdsTime", 200, body);
        ads().SetNextTimeSkipVideoAdsTime();
        Play(0.2s);
        EXPECT_NE(ads().getIsNextTimeSkipVideoAdsTimeDisable(), switchedOn) << body;
    }
    EXPECT_FALSE(ads().CanShowTimeSkipVideoAds());
    // The accepted time lies 60 seconds ahead, so 61 seconds take the clock just past it.
    Skip(61s);
    EXPECT_TRUE(ads().CanShowTimeSkipVideoAds());
}

// Asked for again and again, one loaded video is announced once.
TEST_F(AdsTest, OneLoadIsAnnouncedOnce) {
    first.broken = true;
    AllowError("out of order");
    Start();
    IAdsService& adivery = *ads().provider("AdiveryAdsService");
    int announced = 0;
    ads().OnRewardVideoBecomeAvailable.Add(&ads(), [&] { ++announced; });
    for (int ask = 0; ask < 3; ++ask)
        adivery.RequestForRewardVideoAd(rewarded);
    Loaded(second);
    // Three requests for one zone add one announcement, and the other zone's video adds the
    // second.
    EXPECT_EQ(announced, 2) << "one for the video of each zone";
}

} // namespace
} // namespace marnavo
