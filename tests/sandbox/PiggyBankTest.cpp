/*
 * Drives the bank through a client of a sandbox server: exchanges spend gems and so fill the bank,
 * and purchases try to pay it out. The helpers that read load the city again first, so a check
 * sees what the server stored. The clock is moved by hand past the bank's deadlines.
 */
#include "net/thrift/EventRecords.h"
#include "sandbox/SandboxFixture.h"

namespace marnavo::sandbox {
namespace {

// The grown city is past the bank's level, with 400 gems. Each exchange of coins_small pays 20 of them.
class PiggyBankTest : public SandboxTest {
protected:
    int Buy(const std::string& orderId) {
        return player.Post("shop/purchase", "sku=piggy_bank_sale&orderId=" + orderId).code;
    }
    void Exchange(int times) {
        for (int exchange = 0; exchange < times; ++exchange)
            player.Add("OnExchange", {{"key", "coins_small"}, {"gems", "20"}});
        ASSERT_EQ(player.Fire(), 200);
    }
    std::string Bank() {
        player.Load();
        const StringMap& profile = player.city->settingsData->settingsData;
        return Format("{0} {1} {2}", profile.GetOr("sandbox.piggybank.state"),
                      profile.GetOr("sandbox.piggybank.amount"), profile.GetOr("sandbox.piggybank.end"));
    }
    int Gems() {
        player.Load();
        return player.city->pearl;
    }
};

TEST_F(PiggyBankTest, SpentGemsFillTheBankWhichIsSoldOnlyOnceItIsHalfFull) {
    // Each new attempt has an order id of its own, since a repeated id counts as the same order.
    EXPECT_EQ(Buy("empty"), 409) << "an empty bank";
    Exchange(9);
    // Nine exchanges spend 180 gems and the bank holds twice that; the tenth brings it to 400 of
    // 800.
    EXPECT_EQ(Bank(), "filling 360 0");
    EXPECT_EQ(Buy("filling"), 409);
    Exchange(1);
    EXPECT_EQ(Bank(), "purchasable 400 0");
    EXPECT_EQ(player.Post("shop/purchase", "sku=piggy_bank&orderId=full-price").code, 409)
        << "the bank is always sold for less";

    const int gems = Gems();
    EXPECT_EQ(Buy("bought"), 200);
    EXPECT_EQ(Gems(), gems + 400);
    EXPECT_EQ(Bank(), "filling 0 0");
    EXPECT_EQ(Buy("bought"), 200) << "a second report of the order";
    EXPECT_EQ(Gems(), gems + 400);
}

TEST_F(PiggyBankTest, AFullBankWaitsItsHoursThenLosesItsGemsAndANewOneFillsAfterARest) {
    {
        // The test spends 23 * 20 = 460 gems, more than the city starts with.
        City city = server.OpenCity(player.city->id);
        city.data().pearl = 1000;
        server.players().Save(city.data());
    }
    const int start = Now();
    Exchange(19);
    EXPECT_EQ(Bank(), "purchasable 760 0");
    // 21 exchanges would make 840, so the amount stops at 800 and the end is set.
    Exchange(2);
    const int end = start + 48 * 3600;
    EXPECT_EQ(Bank(), Format("full 800 {0}", end)) << "a full bank takes no more";

    clock.Advance(48h);
    EXPECT_EQ(Buy("late"), 409);
    Exchange(1);
    EXPECT_EQ(Bank(), Format("full 800 {0}", end)) << "a lost bank fills no more, and is stored as it was";
    clock.Advance(24h);
    Exchange(1);
    EXPECT_EQ(Bank(), "filling 40 0");
}

} // namespace
} // namespace marnavo::sandbox
