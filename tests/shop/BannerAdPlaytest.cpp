#include "core/AppController.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/World.h"
#include "map/balloons/OrderBalloon.h"
#include "map/walkers/Character.h"
#include "model/Player.h"
#include "shop/ads/AdsManager.h"
#include "shop/ads/IAdsService.h"
#include "support/PlaytestFixture.h"

namespace marnavo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

// The grown city is past the ad customers' first level. The sample rules pay 40 coins for one, and call the next
// five minutes after one is served.
class BannerAdPlaytest : public PlaytestFixture {
protected:
    static Ref<CustomerCharacter> AdCustomer() {
        for (CustomerCharacter* each : World::current().FindAll<CustomerCharacter>())
            if (each->isAdsOrder && each->charState() == CharState::standing)
                return each;
        return nullptr;
    }

    static std::string BalloonIcon(CustomerCharacter& customer) {
        const auto balloon = customer.node().GetInChildren<AdsOrderBalloon>();
        return balloon && balloon->icon->sprite ? balloon->icon->sprite->name : "";
    }

    // A banner loads, and after `wait` a customer who carries it stands waiting.
    CustomerCharacter& Arrives(RecordingAds& network, Seconds wait = 0s) {
        network.LoadVideo();
        Play(0.5s);
        Skip(wait);
        WaitUntil("an ad customer waits", [] { return AdCustomer() != nullptr; }, 30s);
        return *AdCustomer();
    }

    void Serve(CustomerCharacter& customer) {
        Tap(customer);
        WaitFor("adsOrder_Screen/banner");
        WaitForText("Collect");
        Tap("adsOrder_Screen/reward");
        WaitUntilGone("adsOrder_Screen/reward");
    }
};

TEST_F(BannerAdPlaytest, AServedCustomerPaysItsCoinsAndTheServerAgrees) {
    RecordingAds& network = platform().AddAdsService("TapsellMidationService");
    Start();
    CustomerCharacter& customer = Arrives(network);
    EXPECT_EQ(BalloonIcon(customer), "ad-native-icon");
    Shot("adCustomer");

    const int money = Player::instance()->money();
    Tap(customer);
    WaitFor("adsOrder_Screen/banner");
    Shot("adCustomerBanner");
    Tap("adsOrder_Screen/banner");
    const std::string zone = AppController::appConfig().adId("tapsell_native");
    EXPECT_EQ(network.clicks(zone), 1);
    EXPECT_EQ(network.impressions(zone), 1) << "the balloon's icon and the screen's banner are one ad";
    WaitForText("Collect");
    Tap("adsOrder_Screen/reward");
    Play(1s);
    EXPECT_EQ(Player::instance()->money(), money + 40);
    EXPECT_THAT(Sent("OnRewardedAdViewed"), ElementsAre(Contains(Pair("type", "banner_screen_tapsell"))));
    ExpectSameAfterRestart();
    EXPECT_EQ(Player::instance()->money(), money + 40);
}

// The screen is kept for the next customer, and its banner button with it: a click on the second banner is
// still one click.
TEST_F(BannerAdPlaytest, ABannerShownAgainInTheSameButtonCountsOneClick) {
    AllowError("out of order");
    platform().AddAdsService("TapsellMidationService").broken = true;
    RecordingAds& network = platform().AddAdsService("AdiveryAdsService");
    Start();
    Serve(Arrives(network));
    CustomerCharacter& second = Arrives(network, 5min);

    Tap(second);
    WaitFor("adsOrder_Screen/banner");
    const std::string placement = AppController::appConfig().adId("adivery_native");
    const int before = network.clicks(placement);
    Tap("adsOrder_Screen/banner");
    EXPECT_EQ(network.clicks(placement), before + 1);
    EXPECT_EQ(network.impressions(placement), 2) << "one for each customer's banner";
}

} // namespace
} // namespace marnavo
