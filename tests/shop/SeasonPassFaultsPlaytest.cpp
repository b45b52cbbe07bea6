#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "jshost/JsScriptClientEvents.h"
#include "jshost/JsScriptEngine.h"
#include "model/Player.h"
#include "model/ProfileKeyValueManager.h"
#include "progress/quests/QuestController.h"
#include "progress/seasonpass/PassRoadController.h"
#include "progress/seasonpass/SeasonPassController.h"
#include "progress/seasonpass/SeasonPassIndicator.h"
#include "progress/seasonpass/SeasonPassPerkController.h"
#include "shop/PurchaseManager.h"
#include "shop/SeasonPassFixture.h"
#include "shop/seasonpass/SeasonPassPopups.h"
#include "shop/seasonpass/SeasonPassRenderers.h"
#include "shop/seasonpass/SeasonPassScreen.h"
#include "ui/lists/ListUI.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The season pass where it went wrong before: each test shows one fault, and the behaviour that replaced it.
class SeasonPassFaultsPlaytest : public SeasonPassPlaytest {
protected:
    static PassRoadController& road() { return *PassRoadController::instance(); }

    template <class T>
    T Await(Task<T> task) {
        WaitUntil("the task", [&] { return task.done(); });
        return task.result();
    }

    Ref<SeasonPassScreen> Screen() { return WaitFor("seasonpass_Screen").Get<SeasonPassScreen>(); }

    PassRoadItemRenderer& Row(int index) {
        Node& row = WaitFor("seasonpass_Screen/road/item_" + ToString(index));
        const auto own = row.Get<PassRoadItemRenderer>();
        return own ? *own : *row.GetInChildren<PassRoadItemRenderer>();
    }
};

// The registration is handled once the bundle has the profile that says so, so the perks are on at once.
TEST_F(SeasonPassFaultsPlaytest, AnEnrolmentIsHandledAfterTheProfileAndTheBundleKnowOfIt) {
    Start();
    WaitFor(button);
    OpenPass();
    EXPECT_TRUE(SeasonPassController::instance()->perkController().IsPerkEnabled("storagePerk"));
    EXPECT_EQ(SeasonPassController::instance()->GetSeasonPassVersion(), 2);
}

// A refused collection plays no sound, flies nothing and reports nothing.
TEST_F(SeasonPassFaultsPlaytest, ARewardThatIsNotReadyIsNotCollectedNorCelebrated) {
    Start();
    Enrol();
    RefreshCurrency(25);
    AllowError("Trying to collect reward for reward that is not in RewardReady state: packPassRoad2.free");
    Await(road().RewardCollected("packPassRoad2.free", {}));
    EXPECT_FALSE(Logged("Log event PassRoadController:CollectReward"));
    EXPECT_THAT(Sent("OnPassRoadRewardCollected"), IsEmpty());
}

// A pack whose reading fails half-way is not cached: the next lookup reads it whole.
TEST_F(SeasonPassFaultsPlaytest, APackThatFailedToBeReadIsReadWholeTheNextTime) {
    Start();
    Enrol();
    for (auto* cache : {&road().AllPricyPassRoadItemsCache, &road().AllFreePassRoadItemsCache})
        cache->clear();
    road().AllPassRoadPacksCache.clear();
    road().AllPassRoadPackGoalCache.clear();
    JsScriptEngine::ExecuteRawJsSync("var goal = PassRoadController.getGoal; PassRoadController.getGoal = () => 'far'");
    EXPECT_THROW(Await(road().GetPassRoadPack("packPassRoad3")), JsError);
    JsScriptEngine::ExecuteRawJsSync("PassRoadController.getGoal = goal");
    const auto pack = Await(road().GetPassRoadPack("packPassRoad3"));
    EXPECT_EQ(road().GetPassRoadPackGoalbyPackID(pack->id), 90);
    EXPECT_NE(road().GetFreePassRoadItembyPackID(pack->id), nullptr);
    EXPECT_NE(road().GetPricyPassRoadItembyPackID(pack->id), nullptr);
}

TEST_F(SeasonPassFaultsPlaytest, TheGoalsAroundTheCurrencyAndARoadTooShortToHaveAny) {
    Start();
    Enrol();
    const struct {
        int currency;
        GoalData expected;
    } cases[] = {
        {10, {"packPassRoad1", 0, 20}},     {30, {"packPassRoad2", 20, 50}},    {90, {"packPassRoad4", 90, 140}},
        {280, {"packPassRoad6", 280, 280}}, {400, {"packPassRoad6", 280, 280}},
    };
    for (const auto& [currency, expected] : cases) {
        ProfileKeyValueManager::instance()->SetPassCurrency(currency);
        GoalData found;
        road().FindGoalData(found);
        EXPECT_EQ(std::tie(found.key, found.current, found.next),
                  std::tie(expected.key, expected.current, expected.next))
            << currency;
    }
    road().AllPassRoadPackGoalCache.clear();
    road().AllPassRoadPackGoalCache.Set(PassRoadController::startPackId, 0);
    GoalData given{"given", 3, 4};
    road().FindGoalData(given);
    EXPECT_EQ(std::tie(given.key, given.current, given.next), std::tuple("given", 3, 4));
}

// The quests' screen may be left while it waits; the registration that comes later leaves it alone.
TEST_F(SeasonPassFaultsPlaytest, AScreenLeftWhileItWaitedIgnoresTheLaterRegistration) {
    Start();
    WaitFor(button);
    Tap(button);
    WaitFor("seasonpass_Screen/waiting");
    const Ref<SeasonPassScreen> screen = Screen();
    Back();
    WaitUntilGone("seasonpass_Screen");
    WaitUntil("the registration", [] { return SeasonPassController::instance()->GetSeasonPassVersion() == 2; });
    Play(2s);
    EXPECT_EQ(screen->questTime, 0);
    EXPECT_FALSE(screen->closeButton->node().switchedOn());
}

// At the season's end only its own screen closes.
TEST_F(SeasonPassFaultsPlaytest, TheSeasonsEndLeavesAnotherScreenOpen) {
    Start();
    Enrol();
    OpenPass();
    Close();
    Tap(Element("storage"));
    WaitFor("storage_Screen");
    Skip(30 * day);
    Play(2s);
    EXPECT_TRUE(Shows("storage_Screen"));
    EXPECT_FALSE(Shows("seasonpass_Screen"));
}

TEST_F(SeasonPassFaultsPlaytest, ThePurchaseScreenWithoutAPackBuysNothing) {
    Start();
    Navigator::instance()->Push(ScreenType::seasonPassPurchase);
    WaitFor("new_purchase_Screen");
    const auto screen = World::current().FindByName("seasonPassPurchase_Screen")->Get<SeasonPassPurchaseScreen>();
    screen->PurchaseSeasonPassBundel();
    Play(1s);
    EXPECT_FALSE(Shows("storeSheet_Popup"));
}

// Without a season pass among the shop's bundles the purchase popup closes again, and nothing is bought.
TEST_F(SeasonPassFaultsPlaytest, ThePurchasePopupWithoutABundleClosesAndBuysNothing) {
    Start();
    PurchaseManager& shop = *PurchaseManager::instance();
    JsScriptEngine::ExecuteRawJsSync("Shop.ShopController.getBundles = () => [];");
    shop.CreateAndInitPacks();
    WaitUntil("the bundles", [&] { return shop.bundles().empty(); });
    PopupManager::instance()->Add(PopupType::seasonPassPurchase);
    WaitUntilGone("seasonPassPurchase_Popup");
    Play(1s);
    EXPECT_FALSE(Shows("storeSheet_Popup"));
    EXPECT_FALSE(Shows("confirmList_Popup"));
}

// Before the player takes part the HUD's bar reads "0/0", not nothing; a road without goals leaves the bar empty
// instead of dividing by nothing.
TEST_F(SeasonPassFaultsPlaytest, TheHudsBarReadsNoneOfNoneBeforeTheRegistrationAndIsEmptyWhenTheRoadHasNoGoal) {
    Start();
    const std::string label = std::string(button) + "/slider/label";
    WaitFor(button);
    WaitUntilTextOf(label, "0/0");
    Enrol();
    WaitUntilTextOf(label, "0/280");
    RefreshCurrency(25);
    player().UpdatePassCurrencyGUI(false);
    WaitUntilTextOf(label, "25/280");
    const Ref<Slider> bar = SeasonPassIndicator::instance()->slider;
    EXPECT_NEAR(bar->value(), 25.0f / 280, 1e-4);

    road().AllPassRoadPackGoalCache.clear();
    player().UpdatePassCurrencyGUI(false);
    WaitUntilTextOf(label, "25/0");
    EXPECT_EQ(bar->value(), 0);
}

// Five updates of a shown quest in a burst, while the screen is closed, queue one notification: one pulse.
TEST_F(SeasonPassFaultsPlaytest, ABurstOfQuestUpdatesQueuesOneNotification) {
    Start();
    Enrol();
    const auto count = [&](std::string_view text) {
        return std::ranges::count_if(log().messages(),
                                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    const Any update =
        OrderedMap<std::string, Any>{{"id", std::string("bakeBread")}, {"newState", std::string("RewardReady")}};
    for (int burst = 0; burst < 5; ++burst)
        JsScriptClientEvents::QuestStateUpdated.Raise(nullptr, update);
    WaitUntil("the five updates", [&] { return count("QuestState RewardReady notification: ") == 5; });
    EXPECT_EQ(count("QuestState RewardReady notification: adding to queue..."), 1);
    EXPECT_EQ(count("QuestState RewardReady notification: already in the queue."), 4);
}

// A row that the list gives another pack shows that pack whole, and drops what it was still filling in.
TEST_F(SeasonPassFaultsPlaytest, AReusedRowShowsItsNewPackAndNothingOfTheOldOne) {
    Start();
    Enrol();
    RefreshCurrency(25);
    OpenRoad();
    const auto start = road().AllPassRoadPacksCache.at(PassRoadController::startPackId);
    const auto first = road().AllPassRoadPacksCache.at("packPassRoad1");

    PassRoadItemRenderer& startRow = Row(0);
    startRow.SetData(first);
    Play(1s);
    EXPECT_TRUE(startRow.barSilderGO->switchedOn());
    EXPECT_TRUE(startRow.freePassRoadButton->node().switchedOn());
    EXPECT_TRUE(startRow.pricyPassRoadButton->node().switchedOn());
    EXPECT_TRUE(startRow.freeCollect->switchedOn()) << "its goal is reached";

    PassRoadItemRenderer& firstRow = Row(1);
    firstRow.SetData(first);
    firstRow.SetData(start);
    Play(1s);
    EXPECT_EQ(firstRow.passRoadGoal->text().text(), Localization::GetNumbers("0"));
    EXPECT_FALSE(firstRow.freeCollect->switchedOn());
    EXPECT_FALSE(firstRow.pricyLock[1]->node().switchedOn());
}

// An item without rewards shows none and is collected all the same.
TEST_F(SeasonPassFaultsPlaytest, AnItemWithoutRewardsIsCollected) {
    Start();
    JsScriptEngine::ExecuteRawJsSync("PASS_ROAD.packPassRoad1.free.length = 0");
    Enrol();
    RefreshCurrency(25);
    OpenRoad();
    EXPECT_FALSE(Shows("seasonpass_Screen/road/item_1/free/reward"));
    Tap("seasonpass_Screen/road/item_1/free");
    WaitFor("seasonpass_Screen/road/item_1/free/claimed");
    EXPECT_THAT(Sent("OnPassRoadRewardCollected"), SizeIs(1));
}

} // namespace
} // namespace marnavo
