/*
 * Sells, upgrades and buys through the screens of the warehouse and the trade center, and compares
 * the player's stock and balance, the events sent and, where something was changed, the state
 * after a restart. The accessors look the building up at each call, so they can be used again once
 * the game has restarted.
 */
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "hud/HudFixture.h"
#include "map/buildings/TradeCenter.h"

namespace marnavo {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class TradePlaytest : public HudFixture {
protected:
    static Building& warehouse() { return Element<Building>("storage"); }
    static TradeCenter& tradeCenter() { return Element<TradeCenter>("tradeCenter"); }

    // The point is looked up once, because the first tap may close the popup that holds the
    // button. The second tap then tests that the action does not happen twice.
    void DoubleTap(const std::string& path) {
        const Vec2 point = PointOf(path);
        Tap(point);
        Tap(point);
    }
};

TEST_F(TradePlaytest, TheWarehouseSellsOnceAndGrows) {
    Start();
    const int money = player().money();
    Tap(warehouse());
    Tap("storage_Screen/wheat");
    Tap("systemSell_Popup/plus");
    Shot("sell");
    DoubleTap("systemSell_Popup/accept");
    EXPECT_EQ(player().storage.Count(ResourceType::wheat), 9);
    EXPECT_EQ(player().money(), money + 55);
    EXPECT_THAT(Sent("OnSystemSell"), SizeIs(1));

    const int capacity = player().storageMaxCapacity();
    Tap("storage_Screen/upgrade");
    Tap("confirmRequirements_Popup/accept");
    // The expected text comes from the capacity before the upgrade: 50 would have to become 75.
    // Afterwards the screen goes without a tap or back key from the test.
    WaitUntilTextOf("storage_Screen/max", std::to_string(capacity + 25));
    Shot("warehouse");
    EXPECT_EQ(player().storage.Count(ResourceType::box), 1);
    WaitUntilGone("storage_Screen");
    ExpectSameAfterRestart();
}

TEST_F(TradePlaytest, OffersAreBoughtOnceKeptOverARestartAndReplacedForGems) {
    Start();
    // A copy, because buying marks the pack itself as collected while its outcome is still needed
    // for the comparison.
    const StorePack offer = *tradeCenter().packs.front();
    const ResourceType good = offer.outcomes.front().type();
    const int stock = player().storage.Count(good);
    Tap(tradeCenter());
    DoubleTap("tradecenter_Screen/buy#0");
    Shot("offers");
    EXPECT_EQ(player().storage.Count(good), stock + offer.outcomes.front().count);
    EXPECT_THAT(Sent("OnSystemBuy"), SizeIs(1));
    ExpectSameAfterRestart();
    EXPECT_EQ(tradeCenter().packs.front()->key, StorePack::collectedKey);

    // Goes two seconds past the end of the offers, so that the trade center is waiting for new
    // ones rather than still selling.
    Skip(Seconds(tradeCenter().remainingTime() + 2));
    ASSERT_EQ(tradeCenter().sellingState(), TradeCenter::SellingState::waiting);
    const int gems = player().pearl();
    Tap(tradeCenter());
    const int price = std::stoi(TextOf("tradecenter_Screen/finish"));
    EXPECT_GT(price, 0) << "the price is there before the first tick";
    Tap("tradecenter_Screen/finish");
    Tap("consumeGem_Popup/accept");
    EXPECT_EQ(tradeCenter().sellingState(), TradeCenter::SellingState::selling);
    EXPECT_EQ(player().pearl(), gems - price);
    WaitFor("tradecenter_Screen/buy");
    ExpectSameAfterRestart();
}

TEST_F(TradePlaytest, AFullWarehouseOrTooFewGemsBuyNothing) {
    Start();
    // Fills the warehouse to the brim: with 40 of 50 taken, room is 10, and no purchase fits.
    const int room = player().storageMaxCapacity() - player().storage.sum();
    player().storage.Increase(ResourceType::wheat, room);
    Tap(tradeCenter());
    Tap("tradecenter_Screen/buy#0");
    WaitForText("full");

    // Takes out the same amount again, so that the second refusal can only be due to the price,
    // which is set one gem above the balance.
    player().storage.Reduce(ResourceType::wheat, room);
    tradeCenter().packs.front()->cost = {ResourceType::gem, player().pearl() + 1};
    Tap("tradecenter_Screen/buy#0");
    WaitFor("new_purchase_Screen/packs");
    EXPECT_THAT(Sent("OnSystemBuy"), IsEmpty());
}

TEST_F(TradePlaytest, AVisitLeavesTheOwnOffersAlone) {
    server().AddPlayer("grown", "Shiraz");
    Start();
    // With the key gone beforehand, finding it after the visit would mean that the visit wrote
    // offers.
    UserPrefs::DeleteKey(UserPrefs::prefKey::system_offers);
    GameManager::instance()->VisitMap("Shiraz", true);
    Play(0.2s); // for the restart to begin
    WaitUntilLoaded();
    // Makes sure that the visit took place; without it the missing key would prove nothing.
    ASSERT_EQ(player().playerName(), "Shiraz");
    EXPECT_FALSE(UserPrefs::HasKey(UserPrefs::prefKey::system_offers));
}

} // namespace
} // namespace marnavo
