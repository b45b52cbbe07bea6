/*
 * Plays the caravansary screen and its controller in a running game: loading wagons, the caravan's
 * journey, paying to end it, collecting rewards, and how the controller rebuilds its lines from a
 * server record or at a level-up. An order goes from loading to loaded, the line waits once its
 * last wagon is loaded, and the orders then come back with rewards. Some tests tap through the
 * screen, others hand the controller a changed copy of its record. The last ones check how the
 * line parameters are read.
 */
#include "core/training/Training.h"
#include "map/buildings/Ports.h"
#include "map/caravans/CaravansaryController.h"
#include "map/caravans/PortLine.h"
#include "model/Player.h"
#include "net/NetworkManager.h"
#include "net/thrift/EventRecords.h"
#include "net/thrift/HarborRecords.h"
#include "rules/ScriptEngine.h"
#include "support/PlaytestFixture.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

using testing::SizeIs;
using State = PortOrder::State;

class CaravansPlaytest : public PlaytestFixture {
protected:
    static CaravansaryController& caravans() { return *CaravansaryController::instance(); }
    // Positions count from 1 and the vector from 0, so line(1) is lines.at(0). A position that is
    // not there makes at() throw instead of reading past the end.
    static PortLine& line(int position) { return *caravans().lines.at(position - 1); }

    static std::string Wagon(int line, int wagon) {
        // Both numbers drop by one for the screen's path: Wagon(1, 2) gives
        // caravansary_Screen/wagons#0/cell#1.
        return Format("caravansary_Screen/wagons#{0}/cell#{1}", line - 1, wagon - 1);
    }

    void OpenCaravansary() {
        Tap(Element("caravansary"));
        WaitFor("caravansary_Screen/lines");
        Play(1s);
    }

    void LoadTheFirstLine() {
        for (int wagon = 1; wagon <= CountOf(line(1).orders); ++wagon)
            Load(1, wagon);
    }

    // The caravansary's record as the server last sent it, for a copy to change.
    static std::shared_ptr<PortData> CopyOfPort() { return Decode<PortData>(caravans().portData->Write()); }

    static void Receive(std::shared_ptr<PortData> port) {
        NetworkResultData result;
        result.ports = {std::move(port)};
        NetworkManager::instance()->EventsReceived.Raise(nullptr,
                                                         {std::make_shared<NetworkResultData>(std::move(result))});
    }

    static std::vector<int> Positions() {
        std::vector<int> positions;
        for (const auto& each : caravans().lines)
            positions.push_back(each->position);
        return positions;
    }

    // Through the popup, and through the purchase of what is missing when the player lacks some of it.
    void Load(int lineNumber, int wagon) {
        Tap(Wagon(lineNumber, wagon));
        Tap("portConfirm_Popup/accept");
        Play(0.3s);
        if (Shows("buyRequirements_Popup/accept"))
            Tap("buyRequirements_Popup/accept");
        WaitUntil("the wagon to be loaded",
                  [&] { return line(lineNumber).orders.at(wagon - 1)->state() != State::loading; });
    }
};

TEST_F(CaravansPlaytest, TheOpenLinesAndTheNextLockedOneAreShownAndALoadIsKept) {
    Start();
    OpenCaravansary();
    // Level 20: the lines from levels 11 and 14 are open, and the one from 24 names its level.
    ASSERT_THAT(caravans().lines, SizeIs(4));
    WaitForText("level 24");

    const PortOrder& wagon = *line(1).orders.front();
    const int money = player().money();
    const int xp = player().xp();
    Load(1, 1);
    Shot("loaded");
    EXPECT_EQ(wagon.state(), State::loaded);
    EXPECT_EQ(player().money(), money + wagon.money);
    // A level-up can lower the experience shown, so a smaller value also passes if the level has
    // gone above the 20 it started at.
    EXPECT_EQ(player().xp() >= xp + wagon.xp || player().level() > 20, true);
    const auto sent = Sent("OnLoadCargo");
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent.front().at("lineIndex"), "1");
    EXPECT_EQ(sent.front().at("wagonIndex"), "1");

    ExpectSameAfterRestart();
    EXPECT_EQ(line(1).orders.front()->state(), State::loaded);
}

class CaravanJourney : public InEachLanguage<CaravansPlaytest> {};

TEST_P(CaravanJourney, ACaravanLeavesWithItsLastLoadAndComesBackWithARewardOnEachWagon) {
    Start();
    OpenCaravansary();
    Shot("lines");
    // Where the player decides, the load's coins and experience, which it pays at once.
    const PortOrder& first = *line(1).orders.front();
    ASSERT_GT(first.money, 0);
    Tap(Wagon(1, 1));
    WaitFor("portConfirm_Popup/accept");
    EXPECT_EQ(TextOf("portConfirm_Popup/pay/money"), Localization::GetNumbers(first.money));
    EXPECT_EQ(TextOf("portConfirm_Popup/pay/xp"), Localization::GetNumbers(first.xp));
    Play(0.5s);
    Shot("load-popup");
    // Closes the popup without loading. The count of OnLoadCargo below must equal the wagons, so
    // this look must send nothing.
    Back();
    WaitUntilGone("portConfirm_Popup");
    const int wagons = CountOf(line(1).orders);
    LoadTheFirstLine();
    EXPECT_THAT(Sent("OnLoadCargo"), SizeIs(wagons));
    Play(3s);
    Shot("leaving");

    // The donkeys walk off, and the journey's countdown shows its price.
    Play(22s);
    EXPECT_TRUE(line(1).waiting());
    Shot("travelling");
    // Both are read before the tap, since the payment lowers the one and ends the countdown that
    // shows the other.
    const int gems = player().pearl();
    const int price = std::stoi(TextOf("caravansary_Screen/finish"));
    ASSERT_GT(price, 0);
    Tap("caravansary_Screen/finish");
    Tap("consumeGem_Popup/accept");
    EXPECT_FALSE(line(1).waiting());
    EXPECT_EQ(player().pearl(), gems - price);
    EXPECT_THAT(Sent("OnCargoForcedArrival"), SizeIs(1));

    // They come back, each wagon with its reward.
    Play(10s);
    Shot("coming");
    WaitUntil(
        "the caravan to be back",
        [&] {
            return std::ranges::all_of(line(1).orders,
                                       [](const auto& order) { return order->state() == State::hasReward; });
        },
        30s);
    Play(0.5s);
    Shot("rewards");
    const int stock = player().storage.sum();
    int rewards = 0;
    for (int wagon = 1; wagon <= wagons; ++wagon) {
        // Added up before the tap, because the tap collects the reward and a new order may take
        // its place.
        rewards += line(1).orders.at(wagon - 1)->rewards.sum();
        Tap(Wagon(1, wagon));
        Play(0.2s);
    }
    // Compares totals over all goods: rewards of 2, 1 and 3 must raise the stock by 6, whichever
    // goods they are.
    EXPECT_EQ(player().storage.sum(), stock + rewards);
    EXPECT_THAT(Sent("OnCargoRewardCollect"), SizeIs(wagons));
    EXPECT_EQ(player().pearl(), gems - price) << "the price is paid once";
    Play(1s);
    Shot("new-orders");
    ExpectSameAfterRestart();
}

INSTANTIATE_TEST_SUITE_P(Locales, CaravanJourney, Languages());

TEST_F(CaravansPlaytest, AGemPopupThatClosesWithoutPayingLetsTheCountdownGoOn) {
    Start();
    OpenCaravansary();
    LoadTheFirstLine();
    Play(22s);
    Tap("caravansary_Screen/finish");
    WaitFor("consumeGem_Popup");
    Back();
    WaitUntilGone("consumeGem_Popup");
    // Read once the popup is gone, so the change over the next three seconds shows that the
    // countdown runs after it.
    const std::string before = TextOf("caravansary_Screen/time");
    Play(3s);
    EXPECT_NE(TextOf("caravansary_Screen/time"), before);
    EXPECT_TRUE(line(1).waiting());
}

TEST_F(CaravansPlaytest, AWagonWhoseRewardHasNotComeTakesNoTap) {
    Start();
    OpenCaravansary();
    PortOrder& wagon = *line(1).orders.front();
    wagon.rewards.clear();
    wagon.RequestChangeState(State::hasReward);
    Play(0.5s);
    Tap(Wagon(1, 1));
    Play(0.5s);
    EXPECT_EQ(wagon.state(), State::hasReward);
    EXPECT_THAT(Sent("OnCargoRewardCollect"), testing::IsEmpty());
}

TEST_F(CaravansPlaytest, AnOrderThatAsksForNothingMakesNoWagon) {
    Start();
    const auto port = CopyOfPort();
    const auto& first = port->lines.front();
    // A new id sets the record apart from the one held. Equal records keep the open lines as they
    // are, and the emptied order would then go unnoticed.
    first->id = first->id + 1000;
    first->orders.front()->requirements = {};
    const int wagons = CountOf(first->orders);
    Receive(port);
    EXPECT_THAT(line(1).orders, SizeIs(wagons - 1));
    EXPECT_TRUE(Logged("asks for nothing"));
}

// Lines 2 and 3 both open at level 14.
TEST_F(CaravansPlaytest, ALevelUpOpensEveryLineOfItsLevelInTheirOrder) {
    Start();
    player().SetLevel(13);
    auto port = CopyOfPort();
    std::erase_if(port->lines, [](const auto& each) { return each->position > 1; });
    port->lines.front()->id = port->lines.front()->id + 1000;
    Receive(port);
    ASSERT_THAT(Positions(), testing::ElementsAre(1, 2));
    EXPECT_EQ(line(2).unlockLevel, 14);

    player().SetLevel(14);
    Training::instance()->OnLevelupEnds.Raise();
    EXPECT_THAT(Positions(), testing::ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(line(4).unlockLevel, 24);
}

// Records equal by their identity keep the open lines, and what the player has done with them. The locked line has
// no record to compare, and is made again.
TEST_F(CaravansPlaytest, TheSameRecordAgainKeepsTheOpenLines) {
    Start();
    // The copy shares ownership of the lines, so a line that the controller dropped would stay
    // alive, and a new one could not take its address and pass for it.
    std::vector<std::shared_ptr<PortLine>> before = caravans().lines;
    before.pop_back();
    // The record knows nothing of this load, so the state can last only if the order itself is
    // kept.
    line(1).orders.front()->SetState(State::loaded);
    int updates = 0;
    caravans().LinesUpdated.Add(&caravans(), [&] { ++updates; });
    Receive(CopyOfPort());
    ASSERT_THAT(caravans().lines, SizeIs(4));
    // Compares pointers, not contents: the three open lines must be the same objects.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), caravans().lines.begin()));
    EXPECT_EQ(line(1).orders.front()->state(), State::loaded);
    EXPECT_EQ(updates, 0);
}

// The screen's countdown prices the journey by the rules, and the controller times it by the bundle.
TEST_F(CaravansPlaytest, TheRulesAndTheBundleGiveTheSameLinesInTheSameOrder) {
    Start();
    Caravansary& building = Element<Caravansary>("caravansary");
    const auto fromBundle = CaravansaryController::GetLineParams(building.lineParams());
    const VariantMap fromRules =
        ScriptEngine::instance()->GetVariable("@lineParams", ExecutionContext("caravansary", &building)).AsMap();
    ASSERT_THAT(fromBundle, SizeIs(4));
    ASSERT_EQ(fromRules.size(), fromBundle.size());
    // Pairs the map's entries with the list by their place, so the test also fails if the map
    // gives them in another order.
    std::size_t place = 0;
    for (const auto& [name, params] : fromRules) {
        EXPECT_EQ(params.AsMap().at("arrivalTime").AsInt(), fromBundle[place].GetOr("arrivalTime")) << name;
        EXPECT_EQ(params.AsMap().at("unlockLevel").AsInt(), fromBundle[place].GetOr("unlockLevel")) << name;
        ++place;
    }
}

TEST(LineParams, KeepTheMembersThatReadAsNumbers) {
    const auto params =
        CaravansaryController::GetLineParams(R"([{"unlockLevel": 11, "arrivalTime": "1800", "name": "first"}, {}])");
    // The quoted 1800 reads as a number and is kept, the name does not and is left out. The object
    // without members keeps its place as an empty entry.
    ASSERT_THAT(params, SizeIs(2));
    EXPECT_EQ(params[0].GetOr("unlockLevel"), 11);
    EXPECT_EQ(params[0].GetOr("arrivalTime"), 1800);
    EXPECT_FALSE(params[0].contains("name"));
    EXPECT_TRUE(params[1].empty());
    for (const char* nothing : {"null", "undefined", "", "{}"})
        EXPECT_THAT(CaravansaryController::GetLineParams(nothing), testing::IsEmpty()) << nothing;
}

} // namespace
} // namespace marnavo
