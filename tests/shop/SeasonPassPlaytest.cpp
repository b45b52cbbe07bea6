#include "base/Format.h"
#include "core/time/TimeManagerCore.h"
#include "engine/render/Display.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/UiRect.h"
#include "hud/ToastManager.h"
#include "model/Player.h"
#include "model/ProfileKeyValueManager.h"
#include "model/StorePack.h"
#include "progress/seasonpass/PassRoadController.h"
#include "progress/seasonpass/SeasonPassController.h"
#include "shop/SeasonPassFixture.h"
#include "shop/seasonpass/SeasonPassRenderers.h"
#include "shop/seasonpass/SeasonPassViews.h"
#include "shop/ui/PurchaseBundlesView.h"
#include "ui/lists/ListUI.h"

namespace marnavo {
namespace {

using testing::SizeIs;

// The screen waits for the registration and then shows the quests. Once it is closed, the season's lesson takes the
// player to the road, with the help a second later.
TEST_F(SeasonPassPlaytest, ATapEnrolsThePlayerWhomTheLessonThenTakesToTheRoadAndItsHelp) {
    Start();
    WaitFor(button);
    Tap(button);
    WaitFor(At("waiting"));
    EXPECT_FALSE(Shows(At("close"))) << "no way out while it waits";
    WaitUntilGone(At("waiting"));
    EXPECT_TRUE(Shows(At("questPanel")));
    EXPECT_EQ(Stored("seasonpass.version"), "2");
    Close();
    WaitFor("mentor_Popup/dismiss");
    Shot("seasonPassLesson");
    Tap("mentor_Popup/dismiss");
    WaitFor(At("passRoadPanel"));
    EXPECT_FALSE(Shows("seasonPassInfo_Popup"));
    Play(0.5s);
    EXPECT_FALSE(Shows("seasonPassInfo_Popup")) << "not before a second has passed";
    WaitFor("seasonPassInfo_Popup/walkthrough");
    Tap("seasonPassInfo_Popup/close");
    Close();

    Restart();
    EXPECT_EQ(SeasonPassController::instance()->GetSeasonPassVersion(), 2);
    OpenPass();
    EXPECT_TRUE(Shows(At("questPanel")));
    EXPECT_FALSE(Shows("mentor_Popup")) << "the lesson is given once";
    EXPECT_EQ(TextOf(At("header/time/description")), "Quests end in");
    EXPECT_THAT(TextOf(At("header/time/remaining")), testing::HasSubstr("29"));
    Shot("seasonPassQuests");
    ExpectSameAfterRestart();
}

TEST_F(SeasonPassPlaytest, PastTheFirstGoalTheFreeRewardIsCollectedOnce) {
    Start();
    Enrol();
    SetCurrency(25);
    OpenRoad();
    Shot("seasonPassRoad");
    EXPECT_TRUE(Shows(At("road/item_1/free/collect")));
    EXPECT_FALSE(Shows(At("road/item_2/free/collect"))) << "its goal is 50";
    EXPECT_TRUE(Shows(At("road/item_1/paid/premium")));

    const int money = player().money();
    Tap(At("road/item_1/free"));
    Tap(At("road/item_1/free"));
    WaitUntil("the coins", [&] { return player().money() == money + 300; });
    Play(1s);
    EXPECT_TRUE(Shows(At("road/item_1/free/claimed")));
    Tap(At("road/item_1/free"));
    Play(1s);
    EXPECT_EQ(player().money(), money + 300);
    EXPECT_THAT(Sent("OnPassRoadRewardCollected"), SizeIs(1));
    EXPECT_EQ(Stored("sandbox.seasonpass.2.claimed.packPassRoad1.free"), "1");
    ExpectSameAfterRestart();
    OpenRoad();
    EXPECT_TRUE(Shows(At("road/item_1/free/claimed")));
}

// A player who finishes every quest of the season earns the whole road: each free reward is taken, to the last goal.
TEST_F(SeasonPassPlaytest, EveryQuestFinishedPaysForTheWholeRoadWhoseFreeRewardsAreTakenToItsEnd) {
    Start();
    Enrol();
    // The city's work done, as the server counts it; the fourth quest counts the collections of the others.
    const std::vector<std::string> quests = {"bakeBread", "harvestWheat", "serveOrders", "collectQuests"};
    EditCity([&](sandbox::City& city) {
        for (const std::string& quest : quests)
            if (quest != "collectQuests")
                city.profile().Set("sandbox.quests.2." + quest + ".progress",
                                   ToString(city.Attribute(quest, "target").AsInt()));
    });
    Restart();
    OpenPass();
    const auto currency = [] { return ProfileKeyValueManager::instance()->passCurrency(); };
    for (const std::string& quest : quests) {
        WaitFor(At("quests/" + quest + "/collect"));
        Play(0.5s);
        const int had = currency();
        Tap(At("quests/" + quest + "/collect"));
        WaitUntil(quest + "'s reward", [&] { return currency() > had; });
        Play(1s);
    }
    EXPECT_GE(currency(), PassRoadController::instance()->LastPassRoadPackGoal());
    Close();

    OpenRoad();
    ListUI& road = *World::current().FindAll<PassRoadView>().front()->bundlesItemsList;
    const int packs = CountOf(PassRoadController::instance()->AllPassRoadPacksCache);
    for (int pack = 1; pack < packs; ++pack) {
        road.scrollTo(pack, 0s);
        Play(0.5s);
        const std::string reward = At(Format("road/item_{0}/free", pack));
        ASSERT_TRUE(Shows(reward + "/collect")) << "the goal of pack " << pack << " is out of reach";
        Tap(reward);
        WaitFor(reward + "/claimed");
    }
    Shot("seasonPassRoadTaken");
    const std::string last = std::prev(PassRoadController::instance()->AllPassRoadPacksCache.end())->first;
    EXPECT_EQ(Stored("sandbox.seasonpass.2.claimed." + last + ".free"), "1");
    ExpectSameAfterRestart();
}

TEST_F(SeasonPassPlaytest, TheBoughtPassEndsOnTheRoadOpensItsRewardsAndRaisesTheWarehouse) {
    Start();
    Enrol();
    SetCurrency(25);
    const int capacity = server().OpenCity(player().id()).stockCapacity();
    OpenPass();
    const float listsBefore = RectOf(WaitFor(At("middle/views"))).worldRect().width;
    Buy();
    EXPECT_TRUE(Shows(At("passRoadPanel")));
    Shot("seasonPassConfirmation");
    Tap("confirmList_Popup/buttons/item_0");
    WaitUntilGone("confirmList_Popup");
    Play(1s);
    EXPECT_FALSE(Shows(At("road/item_1/paid/premium")));
    EXPECT_FALSE(Shows(At("offer/purchase")));
    EXPECT_GT(RectOf(WaitFor(At("middle/views"))).worldRect().width, listsBefore) << "the lists take the offer's room";

    const int gems = player().pearl();
    Tap(At("road/item_1/paid"));
    WaitUntil("the gems", [&] { return player().pearl() == gems + 10; });
    Close();

    Tap(Element("storage"));
    WaitFor("storage_Screen/goldenTicket");
    EXPECT_EQ(server().OpenCity(player().id()).stockCapacity(), capacity + 50);
    Shot("seasonPassStorage");
    ExpectSameAfterRestart();
    EXPECT_EQ(server().OpenCity(player().id()).stockCapacity(), capacity + 50);
}

// The shop's bundles tab sells the pass when its own popup would: while the player takes part in the season and has
// not bought it. Bought there, it lands on the road as from the popup, and the tab no longer offers it.
TEST_F(SeasonPassPlaytest, TheBundlesTabSellsThePassOnlyWhileThePlayerTakesPartAndHasNotBoughtIt) {
    const auto bundleKeys = [&] {
        Tap("GemIndicator");
        Tap("new_purchase_Screen/tabs/item_1");
        WaitFor("new_purchase_Screen/bundles/item_0");
        Play(0.6s);
        std::vector<std::string> keys;
        for (const Any& row : *World::current().FindAll<PurchaseBundlesView>().front()->bundlesItemsList->data())
            keys.push_back(row.GetOr<std::shared_ptr<StorePack>>()->key);
        return keys;
    };
    const auto closeShop = [&] {
        Tap("new_purchase_Screen/close");
        WaitUntilGone("new_purchase_Screen");
    };
    Start();
    EXPECT_THAT(bundleKeys(), testing::Not(testing::Contains("season_pass")));
    closeShop();

    Enrol();
    const auto offered = bundleKeys();
    ASSERT_THAT(offered, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(offered.front(), "season_pass");
    // Its counters give way to what it gives.
    EXPECT_EQ(TextOf("bundles/item_0/contents"),
              "Every goal's pass reward on the road, and the perks until the season ends");
    EXPECT_FALSE(Shows("bundles/item_1/contents"));
    Shot("bundlesWithThePass");
    Tap("new_purchase_Screen/bundles/item_0");
    WaitFor("storeSheet_Popup/buy");
    Tap("storeSheet_Popup/buy");
    WaitFor("confirmList_Popup/buttons/item_0");
    EXPECT_EQ(Stored("sandbox.seasonpass.purchased"), "2");
    Tap("confirmList_Popup/buttons/item_0");
    WaitUntilGone("confirmList_Popup");
    EXPECT_TRUE(Shows(At("passRoadPanel")));
    Close();

    EXPECT_THAT(bundleKeys(), testing::Not(testing::Contains("season_pass")));
    closeShop();
    ExpectSameAfterRestart();
    EXPECT_THAT(bundleKeys(), testing::Not(testing::Contains("season_pass")));
}

// The sample's seasons have quests to their last day, and the next one follows at once.
TEST_F(SeasonPassPlaytest, TheQuestsRunToTheSeasonsEndWhereItsScreenClosesAndTheNextSeasonBegins) {
    Start();
    Enrol();
    OpenPass();
    EXPECT_TRUE(Shows(At("questPanel")));
    Skip(30 * day - 1h);
    Play(1.5s);
    EXPECT_TRUE(Shows(At("questPanel"))) << "quests on the season's last day";
    EXPECT_FALSE(SeasonPassController::instance()->isQuestTimePassed);
    Shot("seasonPassLastDay");

    Skip(2h);
    WaitUntilGone(screen);
    ExpectSameAfterRestart();
    WaitFor(button);
    EXPECT_FALSE(SeasonPassController::instance()->isQuestTimePassed);
}

// Each step tells of one line, and both lines show the first goal's reward as the road does.
TEST_F(SeasonPassPlaytest, TheHelpPopupWalksThroughTheRoadsTwoLines) {
    Start();
    Enrol();
    OpenRoad();
    Tap(At("header/help"));
    const std::string lanes = "seasonPassInfo_Popup/walkthrough/lanes/";
    WaitFor(lanes + "free/words/text");
    Play(0.5s);
    const auto expectBothRewards = [&] {
        EXPECT_EQ(TextOf("seasonPassInfo_Popup/walkthrough/goal/value"), TextOf(At("road/item_1/goal/badge/value")));
        for (const std::string line : {"free", "paid"}) {
            const std::string onTheRoad = At("road/item_1/" + std::string(line == "free" ? "free" : "paid/pricy"));
            EXPECT_TRUE(Shows(lanes + line + "/reward/icon")) << line;
            EXPECT_EQ(TextOf(lanes + line + "/reward/count"), TextOf(onTheRoad + "/reward/count")) << line;
            EXPECT_TRUE(Shows(lanes + line + "/words/caption")) << line;
        }
    };
    expectBothRewards();
    EXPECT_FALSE(Shows(lanes + "paid/words/text"));
    Shot("seasonPassHelpFree");
    Tap("seasonPassInfo_Popup/next");
    Play(0.5s);
    EXPECT_TRUE(Shows(lanes + "paid/words/text"));
    EXPECT_FALSE(Shows(lanes + "free/words/text"));
    expectBothRewards();
    Shot("seasonPassHelpPaid");
    Tap("seasonPassInfo_Popup/next");
    WaitFor("seasonPassInfo_Popup/general");
    EXPECT_FALSE(Shows("seasonPassInfo_Popup/walkthrough"));
    // Nothing follows the general page: its button closes the popup.
    EXPECT_FALSE(Shows("seasonPassInfo_Popup/next"));
    Shot("seasonPassHelp");
    Tap("seasonPassInfo_Popup/okay");
    WaitUntilGone("seasonPassInfo_Popup");

    // Opened again from the road, it starts over.
    Tap(At("header/help"));
    WaitFor(lanes + "free/words/text");
    EXPECT_FALSE(Shows("seasonPassInfo_Popup/okay"));
    Tap("seasonPassInfo_Popup/next");
    Play(0.5s);
    EXPECT_TRUE(Shows(lanes + "paid/words/text"));
    Tap("seasonPassInfo_Popup/close");
    WaitUntilGone("seasonPassInfo_Popup");
    ExpectSameAfterRestart();
}

// A window taller than 16:9 makes the screen taller: its lists take that height, and its tabs stay under the title,
// where they are in a wide window.
TEST_F(SeasonPassPlaytest, InAFourToThreeWindowTheListsTakeTheExtraHeight) {
    options().width = 1024;
    options().height = 768;
    Start();
    Enrol();
    OpenRoad();
    Shot("seasonPassRoadFourToThree");
    const float unit = 1024.0f / 1920;
    const Rect frame = RectOf(WaitFor(At("content"))).worldRect();
    const Rect tabs = RectOf(WaitFor(At("tabs"))).worldRect();
    const Rect lists = RectOf(WaitFor(At("middle/views"))).worldRect();
    const float fromEdge = std::min(std::abs(tabs.min().y - frame.min().y), std::abs(tabs.max().y - frame.max().y));
    EXPECT_LT(fromEdge, 300 * unit) << "the tabs have left the title";
    // The 360 units that the canvas gains over 1080.
    EXPECT_GT(lists.height, 800 * unit);
}

class SeasonPassShapes : public SeasonPassPlaytest, public testing::WithParamInterface<std::pair<int, int>> {};

// On the row that the player is heading for, the currency stands under the goal's badge and its bar, clear of both and
// inside the row, however the window is shaped.
TEST_P(SeasonPassShapes, TheCurrencyStandsClearOfTheGoalsBadge) {
    std::tie(options().width, options().height) = GetParam();
    Start();
    Enrol();
    SetCurrency(10);
    OpenRoad();
    int shown = 0;
    for (int item = 0; item < 5; ++item) {
        const std::string row = At("road/item_" + std::to_string(item));
        const auto cell = WaitFor(row).GetInChildren<PassRoadItemRenderer>();
        if (!cell || !cell->currencyGO->activeInTree())
            continue;
        const PassRoadItemRenderer& renderer = *cell;
        ++shown;
        const Rect pill = RectOf(*renderer.currencyGO).worldRect();
        EXPECT_FALSE(pill.Overlaps(RectOf(renderer.passRoadGoalBackground->node()).worldRect())) << row;
        EXPECT_FALSE(pill.Overlaps(RectOf(*renderer.barSilderGO).worldRect())) << row;
        const Rect face = RectOf(renderer.node()).worldRect();
        EXPECT_EQ(face.Intersection(pill), pill) << row;
    }
    EXPECT_EQ(shown, 1) << "the row of the first goal, which 10 heads for";
    Shot("seasonPassRoadCurrency");
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, SeasonPassShapes,
                         testing::Values(std::pair(1024, 768), std::pair(1280, 720), std::pair(1920, 1080)));

class SeasonPassFacesPlaytest : public InEachLanguage<SeasonPassPlaytest> {};

TEST_P(SeasonPassFacesPlaytest, EveryTabAndPopupOfTheSeasonPass) {
    Start();
    Shot("seasonPassButton");
    Enrol();
    SetCurrency(60);
    OpenRoad();
    Shot("seasonPassRoadTab");
    // The help from the road tells its two rewards of a goal as the road shows them.
    Tap(At("header/help"));
    WaitFor("seasonPassInfo_Popup/walkthrough");
    Play(0.5s);
    Shot("seasonPassHelpFreeLine");
    Tap("seasonPassInfo_Popup/next");
    Play(0.5s);
    Shot("seasonPassHelpPaidLine");
    Tap("seasonPassInfo_Popup/close");
    WaitUntilGone("seasonPassInfo_Popup");
    Tap(At("tabs/item_2"));
    WaitFor(At("perks/item_0"));
    Play(0.5s);
    Shot("seasonPassPerksTab");
    Tap(At("tabs/item_0"));
    Play(0.5s);
    Shot("seasonPassQuestsTab");
    Tap(At("header/help"));
    WaitFor("seasonPassInfo_Popup/general");
    Play(0.5s);
    EXPECT_FALSE(Shows("seasonPassInfo_Popup/next"));
    Shot("seasonPassHelpPopup");
    Tap("seasonPassInfo_Popup/okay");
    WaitUntilGone("seasonPassInfo_Popup");
    Tap(At("tabs/item_1"));
    Play(1s);
    Tap(At("road/item_1/paid"));
    Play(0.3s);
    Shot("seasonPassPaidLocked");
    // Until its alert has faded, which would stand over the purchase popup's shot.
    Play(2.6s);
    Buy();
    Shot("seasonPassConfirmation");
    Tap("confirmList_Popup/buttons/item_0");
    WaitUntilGone("confirmList_Popup");
    Play(1s);
    Shot("seasonPassRoadBought");
    Close();
    Shot("seasonPassButtonBadge");
    Tap(Element("storage"));
    WaitFor("storage_Screen/goldenTicket");
    Play(0.5s);
    Shot("seasonPassGoldenStorage");
}

// A toast that comes while the pass is open stands clear of the buttons of its quests and its road, and of the price
// of the paid pass, in the window.
TEST_P(SeasonPassFacesPlaytest, AToastStandsClearOfThePassesButtons) {
    Start();
    Enrol();
    SetCurrency(60);
    const auto expectClear = [&](const std::vector<std::string>& parts) {
        ToastManager::instance()->AddToQueue({ToastType::simple, AnyMap{{"text", "cate_0"}, {"icon", "gem"}}, {}});
        Play(1s);
        const Rect toast = RectOf(ToastManager::instance()->liveToast()->node()).worldRect();
        for (const std::string& part : parts)
            EXPECT_FALSE(toast.Overlaps(RectOf(WaitFor(part)).worldRect())) << part;
        EXPECT_TRUE(toast.y >= 0 && toast.max().y <= static_cast<float>(Display::height())) << "in the window";
        Shot("seasonPassToast");
        WaitUntil("the toast gone", [] { return !ToastManager::instance()->liveToast(); });
    };
    OpenPass();
    expectClear({At("quests/bakeBread/collect"), At("quests/harvestWheat/collect"), At("offer/price")});
    Tap(At("tabs/item_1"));
    WaitFor(At("road/item_1/free/collect"));
    Play(1s);
    expectClear({At("road/item_1/free/collect"), At("offer/price")});
}

INSTANTIATE_TEST_SUITE_P(Languages, SeasonPassFacesPlaytest, Languages());

} // namespace
} // namespace marnavo
