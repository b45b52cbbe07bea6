#include "model/Player.h"
#include "shop/PurchaseManager.h"
#include "support/PlaytestFixture.h"

namespace marnavo {
namespace {

using NotOpenYetTest = PlaytestFixture;

TEST_F(NotOpenYetTest, TheShopSaysWhyItHasNothingToOffer) {
    Start();
    EXPECT_FALSE(
        PurchaseManager::instance()->TryToConsumeGem(Player::instance()->pearl() + 1, Player::Reason::Unknown));
    WaitForText("not have enough gems");
    Tap("purchase_Screen/ok");
    WaitUntilGone("purchase_Screen");

    Tap("GemIndicator");
    WaitForText("The shop is not open yet");
}

TEST_F(NotOpenYetTest, ARestoredHarborSaysThatItsTradeHasNotBegun) {
    Start();
    Tap(Element("harbor"));
    Tap("obstacle_Screen/upgrade");
    Tap("confirmRequirements_Popup/accept");
    Skip(30min);
    Tap(Element("harbor"));
    Play(7s);

    Tap(Element("harbor"));
    EXPECT_EQ(TextOf("harbor_Screen/message"), "This part of the game is not open yet.");
    Tap("harbor_Screen/ok");
    WaitUntilGone("harbor_Screen");
    ExpectSameAfterRestart();
}

} // namespace
} // namespace marnavo
