#include "map/buildings/Ports.h"
#include "map/caravans/CaravansaryController.h"
#include "map/caravans/PortLine.h"
#include "model/Player.h"
#include "support/PlaytestFixture.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

using testing::SizeIs;
using State = PortOrder::State;

class CaravansPlaytest : public PlaytestFixture {
protected:
    static Player& player() { return *Player::instance(); }
    static CaravansaryController& caravans() { return *CaravansaryController::instance(); }
    static PortLine& line(int position) { return *caravans().lines.at(position - 1); }

    static std::string Wagon(int line, int wagon) {
        return Format("caravansary_Screen/wagons#{0}/cell#{1}", line - 1, wagon - 1);
    }

    void OpenCaravansary() {
        Tap(Element("caravansary"));
        WaitFor("caravansary_Screen/lines");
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
    Shot("lines");

    const PortOrder& wagon = *line(1).orders.front();
    const int money = player().money();
    const int xp = player().xp();
    Load(1, 1);
    Shot("loaded");
    EXPECT_EQ(wagon.state(), State::loaded);
    EXPECT_EQ(player().money(), money + wagon.money);
    EXPECT_EQ(player().xp() >= xp + wagon.xp || player().level() > 20, true);
    const auto sent = Sent("OnLoadCargo");
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent.front().at("lineIndex"), "1");
    EXPECT_EQ(sent.front().at("wagonIndex"), "1");

    ExpectSameAfterRestart();
    EXPECT_EQ(line(1).orders.front()->state(), State::loaded);
}

TEST_F(CaravansPlaytest, ACaravanLeavesWithItsLastLoadAndComesBackWithARewardOnEachWagon) {
    Start();
    OpenCaravansary();
    const int wagons = CountOf(line(1).orders);
    for (int wagon = 1; wagon <= wagons; ++wagon)
        Load(1, wagon);
    EXPECT_THAT(Sent("OnLoadCargo"), SizeIs(wagons));

    // The donkeys walk off, and the journey's countdown shows its price.
    Play(22s);
    EXPECT_TRUE(line(1).waiting());
    Shot("travelling");
    const int gems = player().pearl();
    const int price = std::stoi(TextOf("caravansary_Screen/finish"));
    ASSERT_GT(price, 0);
    Tap("caravansary_Screen/finish");
    Tap("consumeGem_Popup/accept");
    EXPECT_FALSE(line(1).waiting());
    EXPECT_EQ(player().pearl(), gems - price);
    EXPECT_THAT(Sent("OnCargoForcedArrival"), SizeIs(1));

    // They come back, each wagon with its reward.
    Play(1s);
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
        rewards += line(1).orders.at(wagon - 1)->rewards.sum();
        Tap(Wagon(1, wagon));
        Play(0.2s);
    }
    EXPECT_EQ(player().storage.sum(), stock + rewards);
    EXPECT_THAT(Sent("OnCargoRewardCollect"), SizeIs(wagons));
    EXPECT_EQ(player().pearl(), gems - price) << "the price is paid once";
    Play(1s);
    Shot("new-orders");
    ExpectSameAfterRestart();
}

} // namespace
} // namespace marnavo
