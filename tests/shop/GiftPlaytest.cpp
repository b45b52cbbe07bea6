#include "model/Player.h"
#include "support/PlaytestFixture.h"

namespace marnavo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

// The grown city is inside the gift button's level window. The sample rules pay three gems a video, five a day.
class GiftPlaytest : public PlaytestFixture {
protected:
    static int gems() { return Player::instance()->pearl(); }

    // A video loads, and the button is offered.
    void Offered() {
        network.LoadVideo();
        WaitFor("GiftIndicator/button");
    }

    void Watch() {
        Tap("GiftIndicator/button");
        WaitFor("AdVideo/skip");
        Play(network.videoLength() + 1s);
        Tap("AdVideo/close");
        WaitUntilGone("AdVideo/close");
        Play(1s);
    }

    RecordingAds& network = platform().AddAdsService("TapsellMidationService");
};

TEST_F(GiftPlaytest, AWatchedVideoPaysItsGemsAndASkippedOneNothing) {
    Start();
    Offered();
    Shot("giftButton");
    const int before = gems();

    Tap("GiftIndicator/button");
    WaitFor("AdVideo/skip");
    Shot("adVideo");
    Tap("AdVideo/skip");
    Play(1s);
    EXPECT_EQ(gems(), before);
    EXPECT_TRUE(Sent("OnRewardedAdViewed").empty());
    EXPECT_TRUE(Shows("GiftIndicator/button")) << "a skip leaves the button as it was";

    // A new video is offered only two minutes after the last tap.
    network.LoadVideo();
    Play(1s);
    EXPECT_FALSE(Shows("GiftIndicator/button"));
    Skip(2min);
    WaitFor("GiftIndicator/button");
    Watch();
    EXPECT_EQ(gems(), before + 3);
    EXPECT_THAT(Sent("OnRewardedAdViewed"), ElementsAre(Contains(Pair("type", "rewarded_video_button"))));
    EXPECT_FALSE(Shows("GiftIndicator/button")) << "hidden for a while after a video";

    network.LoadVideo();
    Skip(11s);
    WaitFor("GiftIndicator/button");
    ExpectSameAfterRestart();
    EXPECT_EQ(gems(), before + 3);
}

// The videos of every placement load together, and one question to the server answers them all.
TEST_F(GiftPlaytest, VideosThatLoadTogetherAskTheServerOnce) {
    Start();
    const auto asked = [this] { return PlaytestFixture::network().CountRequests("player/rewardedAdRemainingCount"); };
    Play(2s);
    const auto before = asked();
    Offered();
    Play(2s);
    EXPECT_EQ(asked(), before + 1);
    EXPECT_TRUE(Shows("GiftIndicator/button"));
}

TEST_F(GiftPlaytest, WhenTheDaysVideosAreSpentTheButtonStaysHidden) {
    Start();
    const int before = gems();
    for (int video = 0; video < 5; ++video) {
        Offered();
        Watch();
        Skip(11s);
    }
    EXPECT_EQ(gems(), before + 15);
    network.LoadVideo();
    Skip(11s);
    EXPECT_FALSE(Shows("GiftIndicator/button"));

    Restart();
    network.LoadVideo();
    Skip(11s);
    EXPECT_FALSE(Shows("GiftIndicator/button"));
    EXPECT_EQ(gems(), before + 15);
}

} // namespace
} // namespace marnavo
