#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "jshost/JsScriptEngine.h"
#include "model/Player.h"
#include "net/thrift/LoadRecords.h"
#include "sandbox/City.h"
#include "shop/ui/PurchaseDailyRewardsView.h"
#include "support/PlaytestFixture.h"
#include "ui/GuiScene.h"

namespace marnavo {
namespace {

using testing::SizeIs;

// The sample cycle has seven days: coins on the odd ones, gems on the even ones, and the days start over after the
// seventh. A new player's first reward is due at once, but the playtests' server makes it due a day after the city
// was founded, unless a test clears that with FirstRewardDueAtOnce().
class DailyRewardsPlaytest : public PlaytestFixture {
protected:
    void FirstRewardDueAtOnce() { server().options().firstDailyRewardNextDay = false; }

    // The tab, as the shop shows it.
    PurchaseDailyRewardsView& Open() {
        // The fifth and fifteenth starts ask for an e-mail address.
        Play(0.5s);
        if (Shows("mentorConfirm_Popup/content/body/speaker/words/buttons/cancel"))
            Tap("mentorConfirm_Popup/content/body/speaker/words/buttons/cancel");
        if (const Ref<Node> old = World::current().FindByName("DailyRewardsHost"))
            old->DestroyImmediately();
        Node& canvas = AddCanvas(*World::current().FindByName("main"), "DailyRewardsHost", GuiLayer::screens);
        auto& view = Template::Find("shop", "PurchaseDailyRewardsView")->Instantiate<PurchaseDailyRewardsView>(canvas);
        view.Open();
        Play(0.5s);
        return view;
    }

    // Collects today's reward by its button, and says how much it brought.
    int Collect(PurchaseDailyRewardsView& view) {
        const int before = player().pearl() + player().money();
        const int day = view.dailyRewardIteration;
        Tap("DailyRewardsHost/day" + std::to_string(day) + "/collect");
        Play(1s);
        EXPECT_EQ(player().dailyRewardIteration, day + 1);
        return player().pearl() + player().money() - before;
    }
};

TEST_F(DailyRewardsPlaytest, TwoCyclesOfDaysAreCollectedOneADay) {
    Start();
    Skip(24h);
    const int rewards[] = {100, 2, 250, 4, 500, 6, 10, 100, 2};
    for (int day = 1; day <= 9; ++day) {
        PurchaseDailyRewardsView& view = Open();
        ASSERT_TRUE(view.canPlayerCollectDailyReward) << "day " << day;
        ASSERT_THAT(*view.rewardDataList(), SizeIs(7));
        EXPECT_EQ(view.originOfDailyRewardList, day <= 7 ? 1 : 8) << "day " << day;
        if (day == 7)
            Shot("dailyRewardsLastDay");
        EXPECT_EQ(Collect(view), rewards[day - 1]) << "day " << day;

        Restart();
        PurchaseDailyRewardsView& waiting = Open();
        EXPECT_FALSE(waiting.canPlayerCollectDailyReward);
        EXPECT_TRUE(Shows("DailyRewardsHost/description"));
        if (day == 8)
            Shot("dailyRewardsCountdown");
        EXPECT_THAT(TextOf("DailyRewardsHost/description"), testing::HasSubstr("23:59"));
        Skip(24h);
    }
    EXPECT_THAT(Sent("OnDailyRewardCollect"), SizeIs(9));
    ExpectSameAfterRestart();
}

// Also when the tab has been opened twice, each day is listed once.
TEST_F(DailyRewardsPlaytest, ATapWhileTheCollectionIsAwaitedCollectsNothingMore) {
    Start();
    Skip(24h);
    PurchaseDailyRewardsView& view = Open();
    // The shop opens its tab twice.
    view.Open();
    Play(0.5s);
    Shot("dailyRewards");
    const Vec2 button = PointOf("DailyRewardsHost/day1/collect");
    Tap(button);
    Tap(button);
    Play(1s);
    EXPECT_EQ(player().dailyRewardIteration, 2);
    EXPECT_EQ(view.rewardDataList()->size(), 7u) << "the days are listed once";
    ExpectSameAfterRestart();
}

// A new player's first reward is due at once, and each later one a day after the last; each is taken from the shop
// that opens by itself at the start.
TEST_F(DailyRewardsPlaytest, ADueRewardTakesThePlayerToItsTabAtStart) {
    FirstRewardDueAtOnce();
    Start();
    const int coins[] = {100, 0, 250}, gems[] = {0, 2, 0};
    for (int day = 1; day <= 3; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        if (day > 1) {
            Skip(24h);
            Restart();
        }
        const std::string collect = "new_purchase_Screen/day" + std::to_string(day) + "/collect";
        WaitFor(collect);
        EXPECT_TRUE(Logged("Log event OnShopOpened: From=DailyReward"));
        EXPECT_FALSE(Shows("new_purchase_Screen/description")) << "no wait is told";
        if (day == 1)
            Shot("dailyRewardsInTheShop");

        const int money = player().money(), pearls = player().pearl();
        Tap(collect);
        WaitUntilGone("new_purchase_Screen");
        EXPECT_EQ(player().money(), money + coins[day - 1]);
        EXPECT_EQ(player().pearl(), pearls + gems[day - 1]);
        EXPECT_EQ(player().dailyRewardIteration, day + 1);
        ExpectSameAfterRestart();
        Play(5s);
        EXPECT_FALSE(Shows("new_purchase_Screen")) << "the next reward is a day away";
    }
    EXPECT_THAT(Sent("OnDailyRewardCollect"), SizeIs(3));
}

// The next reward is due a day after the collection as the bundle stamped it, and the server dates the collection by
// its event. Two readings of the clock may fall on either side of a second; here the bundle's reading falls in the
// second before the event's would. With the event dated apart, the server's day ended a second after the game's, and
// a reward collected in that second was refused.
TEST_F(DailyRewardsPlaytest, TheServerDatesACollectionByTheSecondThatTheBundleStamped) {
    Start();
    Skip(24h);
    JsScriptEngine::ExecuteRawJsSync(R"((() => {
        const rewards = Shop.DailyRewardController;
        const collect = rewards.collectDailyReward.bind(rewards);
        rewards.collectDailyReward = () => {
            collect();
            _player.dailyRewardLastCollected -= 1;
        };
    })())");
    Collect(Open());
    SendEvents();
    EXPECT_EQ(*server().OpenCity(player().id()).data().dailyRewardLastCollected, player().dailyRewardLastCollected);
    ExpectSameAfterRestart();
}

class DailyRewardFacesPlaytest : public InEachLanguage<DailyRewardsPlaytest> {};

// The first day's reward in the shop that opens by itself for a new player, and then the wait for the next.
TEST_P(DailyRewardFacesPlaytest, TheTabShowsTodaysRewardAndThenTheWait) {
    FirstRewardDueAtOnce();
    Start();
    WaitFor("new_purchase_Screen/day1/collect");
    Play(0.6s);
    Shot("dailyRewardsTab");
    Tap("new_purchase_Screen/day1/collect");
    WaitUntilGone("new_purchase_Screen");
    Tap("GemIndicator");
    WaitFor("packs/item_0");
    Tap("tabs/item_2");
    WaitFor("new_purchase_Screen/description");
    Play(0.6s);
    EXPECT_FALSE(Shows("new_purchase_Screen/day2/collect"));
    Shot("dailyRewardsWait");
    Tap("new_purchase_Screen/close");
    WaitUntilGone("new_purchase_Screen");
    ExpectSameAfterRestart();
}

INSTANTIATE_TEST_SUITE_P(Languages, DailyRewardFacesPlaytest, Languages());

} // namespace
} // namespace marnavo
