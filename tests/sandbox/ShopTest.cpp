/*
 * Buys packs and exchanges goods as one client, and compares the answers' codes with what the
 * player's gems and coins become. Real-money packs go through the purchase post with an order id,
 * while exchanges for gems are fired as events. The tests read the balance before and after, so
 * they do not depend on what the player starts with.
 */
#include "net/thrift/EventRecords.h"
#include "net/thrift/ServiceRecords.h"
#include "sandbox/SandboxFixture.h"

namespace marnavo::sandbox {
namespace {

class ShopTest : public SandboxTest {
protected:
    Response Buy(const std::string& sku, const std::string& orderId) {
        return player.Post("shop/purchase", Format("sku={0}&orderId={1}", sku, orderId));
    }
    // Refreshes player.city as well, so a test may read its money or settings right after this
    // call.
    int Gems() {
        player.Load();
        return player.city->pearl;
    }
    // Midnight, far from the daily sale.
    void BeforeTheSale() { clock.JumpWallClock(Seconds((day - Now() % day) % day)); }

    static constexpr int day = 86400;
};

TEST_F(ShopTest, AnOrderIsGrantedOnceHoweverOftenItIsReported) {
    const int gems = Gems();
    const Response first = Buy("gems_1", "order-1");
    ASSERT_EQ(first.code, 200);
    EXPECT_EQ(Decode<NetworkResultData>(first.body)->currentGemCount, gems + 80);
    // The same order for the same pack is answered as a success without a second grant. A new
    // order id pays again: 80, then 160.
    EXPECT_EQ(Buy("gems_1", "order-1").code, 200);
    EXPECT_EQ(Gems(), gems + 80);
    EXPECT_EQ(Buy("gems_2", "order-1").code, 409) << "an order is for one pack";
    EXPECT_EQ(Buy("gems_1", "order-2").code, 200);
    EXPECT_EQ(Gems(), gems + 160);
}

TEST_F(ShopTest, WhatCannotBeBoughtNowIsRefusedAndGrantsNothing) {
    BeforeTheSale();
    const int gems = Gems();
    const struct {
        const char* sku;
        int code;
    } cases[] = {
        {"no_such_pack", 404}, {"piggy_bank", 409},         {"season_pass", 409},   {"coins_small", 409},
        {"gems_2_sale", 409},  {"harvest_offer_sale", 409}, {"harvest_offer", 409},
    };
    // Each sku has its own order id, so no refusal can come from an order used before.
    for (const auto& [sku, code] : cases)
        EXPECT_EQ(Buy(sku, std::string("order-") + sku).code, code) << sku;
    EXPECT_EQ(Gems(), gems);
}

TEST_F(ShopTest, TheSpecialOfferIsSoldDiscountedOnceItHasBeenSeen) {
    // The seen key holds the time of the first sight; without it, the same sku is refused with
    // 409.
    player.Post("player/profile", Format("key=specialoffer.harvest_offer.seen&value={0}", Now()));
    const int gems = Gems();
    EXPECT_EQ(Buy("harvest_offer_sale", "offer-1").code, 200);
    EXPECT_EQ(Gems(), gems + 400);
    EXPECT_EQ(player.city->settingsData->settingsData.GetOr("sandbox.specialoffer.harvest_offer"), "bought");
    EXPECT_EQ(Buy("harvest_offer_sale", "offer-2").code, 409) << "it is sold once";
}

TEST_F(ShopTest, TellingALaterFirstSightDoesNotLengthenTheOffer) {
    player.Post("player/profile", Format("key=specialoffer.harvest_offer.seen&value={0}", Now()));
    player.Add("OnSpecialOfferSeen", {{"sku", "harvest_offer_sale"}});
    EXPECT_EQ(player.Fire(), 200);
    // 49 hours after the first sight the offer is over, and writing the present time as a new
    // sight does not reopen it.
    clock.JumpWallClock(49h);
    player.Post("player/profile", Format("key=specialoffer.harvest_offer.seen&value={0}", Now()));
    const int gems = Gems();
    EXPECT_EQ(Buy("harvest_offer_sale", "late").code, 409);
    EXPECT_EQ(Gems(), gems);
}

TEST_F(ShopTest, AnExchangeTakesItsPriceFromTheRulesAndNeedsIt) {
    const int gems = Gems();
    const int coins = player.city->money;
    // cgem is the gem count that the client expects after paying: its gems less the price of 20.
    player.Add("OnExchange", {{"key", "coins_small"}, {"gems", "20"}, {"cgem", ToString(gems - 20)}});
    EXPECT_EQ(player.Fire(), 200);
    player.Load();
    EXPECT_EQ(player.city->pearl, gems - 20);
    EXPECT_EQ(player.city->money, coins + 2000);

    player.Add("OnExchange", {{"key", "gems_1"}});
    player.Fire();
    player.Load();
    EXPECT_EQ(player.city->pearl, gems - 20) << "a gem pack is no exchange";
}

TEST_F(ShopTest, TheStoreKnowsThePricesOfWhatItSells) {
    // coins_small is paid in gems and "nothing" is unknown, so neither gets a line in the reply.
    const Response prices = player.Post("shop/prices", "skus=gems_1 gems_2_sale coins_small nothing");
    EXPECT_EQ(prices.body, "gems_1\tUS$ 0.99\ngems_2_sale\tUS$ 3.59\n");
}

} // namespace
} // namespace marnavo::sandbox
