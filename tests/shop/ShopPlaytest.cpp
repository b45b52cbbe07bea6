#include "hud/indicators/GemIndicator.h"
#include "hud/indicators/MoneyIndicator.h"
#include "model/Player.h"
#include "shop/PurchaseManager.h"
#include "support/PlaytestFixture.h"

namespace marnavo {
namespace {

class ShopPlaytest : public PlaytestFixture {
protected:
    Player& player() { return *Player::instance(); }

    bool Waiting() { return GemIndicator::instance()->waiting() || MoneyIndicator::instance()->waiting(); }

    void OpenShop() {
        Tap("GemIndicator");
        WaitFor("new_purchase_Screen/packs/item_0");
        Play(0.6s);
    }
};

TEST_F(ShopPlaytest, AGemPackIsBoughtOnTheStoresSheetAndKept) {
    Start();
    const int gems = player().pearl();
    OpenShop();
    EXPECT_FALSE(Shows("purchase_Screen"));
    EXPECT_EQ(TextOf("packs/item_0/price"), "US$ 0.99");
    Shot("shop-packs");

    Tap("packs/item_0");
    WaitFor("storeSheet_Popup/buy");
    EXPECT_TRUE(Waiting());
    WaitUntilGone("new_purchase_Screen");
    Shot("store-sheet");
    Tap("storeSheet_Popup/buy");
    WaitUntil("the gems", [&] { return player().pearl() == gems + 80; });
    WaitUntil("the buttons", [&] { return !Waiting(); });
    EXPECT_TRUE(Logged("Consumed gems_1 and added 80 gems"));
    ExpectSameAfterRestart();
    EXPECT_EQ(player().pearl(), gems + 80);
}

TEST_F(ShopPlaytest, ACancelledOrFailedPurchaseGrantsNothingAndBringsTheButtonsBack) {
    Start();
    const int gems = player().pearl();
    for (const std::string answer : {"cancel", "fail"}) {
        OpenShop();
        Tap("packs/item_1");
        Tap("storeSheet_Popup/" + answer);
        WaitUntilGone("storeSheet_Popup");
        WaitUntil("the buttons", [&] { return !Waiting(); });
        EXPECT_EQ(player().pearl(), gems) << answer;
    }
    EXPECT_FALSE(std::ranges::any_of(serverLog(),
                                     [](const std::string& line) { return line.find("bought") != std::string::npos; }));
    ExpectSameAfterRestart();
}

} // namespace
} // namespace marnavo
