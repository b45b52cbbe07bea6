#include "model/Player.h"
#include "support/PlaytestFixture.h"

namespace marnavo {
namespace {

using NotOpenYetTest = PlaytestFixture;

// Its repair would take coins and time and then open nothing, so the ruin says so and takes nothing.
struct RuinTest : NotOpenYetTest, testing::WithParamInterface<const char*> {};

TEST_P(RuinTest, TheClubsRuinSaysThatItIsNotOpenAndTakesNothing) {
    options().locale = GetParam();
    Start();
    const int coins = Player::instance()->money();
    const int gems = Player::instance()->pearl();
    Tap(Element("club"));
    WaitFor("club_Screen/message");
    Play(1s);
    Shot("club-ruin");
    if (GetParam() == std::string("en_US"))
        EXPECT_EQ(TextOf("club_Screen/message"), "This part of the game is not open yet.");
    EXPECT_FALSE(Shows("obstacle_Screen"));
    Tap("club_Screen/ok");
    WaitUntilGone("club_Screen");

    EXPECT_EQ(Player::instance()->money(), coins);
    EXPECT_EQ(Player::instance()->pearl(), gems);
    EXPECT_THAT(Sent("OnUpgrade"), testing::IsEmpty());
    ExpectSameAfterRestart();
}

INSTANTIATE_TEST_SUITE_P(Locales, RuinTest, testing::Values("fa_IR", "en_US"));

} // namespace
} // namespace marnavo
