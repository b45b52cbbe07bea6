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

} // namespace
} // namespace marnavo
