/*
 * A city is seeded just below level 5, one order is filled through the screen, and the season pass
 * and piggy bank buttons must then appear, open and survive a restart. The run repeats in each
 * language. The seed goes in before the game starts, and the level-up popup is closed before the
 * buttons are looked for.
 */
#include "engine/scene/World.h"
#include "map/balloons/OrderBalloon.h"
#include "map/walkers/Character.h"
#include "model/Order.h"
#include "model/Player.h"
#include "net/thrift/LoadRecords.h"
#include "progress/piggybank/PiggyBankController.h"
#include "support/PlaytestFixture.h"

namespace marnavo {
namespace {

constexpr char passButton[] = "SeasonPassIndicator/button";
constexpr char bankButton[] = "PiggyBankIndicator/button";

// A player one order short of level 5, where the season pass and the piggy bank open.
class LevelFivePlaytest : public InEachLanguage<PlaytestFixture> {
protected:
    void BeginAtTheEndOfLevelFour() {
        StartWith([](sandbox::City& city) {
            city.data().level = 4;
            city.data().xp = 199;
        });
    }

    // Fills the order of a customer who can be served, which brings experience.
    void FillAnOrder() {
        // An empty Ref stands for nobody, so the same search serves as the condition of the wait
        // and, once that holds, as the lookup. Both conditions count: a waiting customer whose
        // order is not feasible is passed over.
        const auto waiting = [] {
            for (const auto& customer : World::current().FindByName("Customers")->GetAllInChildren<CustomerCharacter>())
                if (customer->isWaitingToBeServed() && customer->order->feasible())
                    return customer;
            return Ref<CustomerCharacter>();
        };
        WaitUntil("a customer to serve", [&] { return bool(waiting()); });
        const Ref<CustomerCharacter> customer = waiting();
        Tap(PointOnGround(customer->node().GetInChildren<OrderBalloon>()->node().position()));
        WaitFor("order_Screen/fill");
        Tap("order_Screen/fill");
        Tap("order_Screen/fill");
        WaitUntilGone("order_Screen");
    }
};

TEST_P(LevelFivePlaytest, AnOrderThatReachesLevelFiveOpensThePassAndTheBank) {
    BeginAtTheEndOfLevelFour();
    ASSERT_EQ(player().level(), 4);
    Play(2s);
    EXPECT_FALSE(Shows(passButton));
    EXPECT_FALSE(Shows(bankButton));
    Shot("level-four");

    FillAnOrder();
    WaitFor("levelup_Popup/rewards");
    Play(2s);
    EXPECT_EQ(player().level(), 5);
    Shot("level-five");
    // The point is taken while the popup is there, so the second tap needs no button to look up
    // after the first has begun to close it.
    const Vec2 ok = PointOf("levelup_Popup/ok");
    Tap(ok);
    Tap(ok);
    WaitUntilGone("levelup_Popup");

    WaitFor(passButton);
    WaitFor(bankButton);
    // A visible button does not tell the bank's state, so that is awaited separately before the
    // picture.
    WaitUntil("the bank to fill",
              [] { return PiggyBankController::instance()->currentState() == PiggyBankController::State::filling; });
    Play(1s);
    Shot("level-five-hud");

    // Both open for the player.
    Tap(bankButton);
    WaitFor("piggyBank_Popup/deal");
    Play(0.6s);
    Shot("level-five-bank");
    Tap("piggyBank_Popup/close");
    WaitUntilGone("piggyBank_Popup");
    Tap(passButton);
    WaitFor("seasonpass_Screen");
    WaitUntilGone("seasonpass_Screen/waiting");
    WaitFor("seasonpass_Screen/quests/bakeBread");
    Play(1.2s);
    Shot("level-five-pass");
    ExpectSameAfterRestart();
    EXPECT_EQ(player().level(), 5);
    WaitFor(passButton);
    WaitFor(bankButton);
}

// With no prefix, the language itself becomes the end of the test's name, so each must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, LevelFivePlaytest, Languages(), [](const auto& info) { return info.param; });

} // namespace
} // namespace marnavo
