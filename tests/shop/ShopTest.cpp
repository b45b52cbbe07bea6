/*
 * Checks the shop's logic beneath its screens: the catalog that PurchaseManager builds from the
 * script's Shop.ShopController, the percentage on a sale's badge, and what happens when a list, an
 * outcome or an offer is lacking. The catalog tests start the game, replace one of the script's
 * functions, rebuild and then look at the lists. AllowError comes before the step that logs the
 * expected error.
 */
#include "hud/indicators/GemIndicator.h"
#include "jshost/JsScriptEngine.h"
#include "model/StorePack.h"
#include "platform/StoreService.h"
#include "shop/PurchaseManager.h"
#include "shop/store/StoreManager.h"
#include "shop/ui/renderers/ShopRenderers.h"
#include "support/BareGameTest.h"
#include "support/PlaytestFixture.h"
#include "ui/GUIUtils.h"

namespace marnavo {
namespace {

using BareShopTest = BareGameTest;

// No game is started and CreateAndInitPacks is not called, so the queries must cope with empty
// lists: a lookup gives null and the highest rate is 0.
TEST_F(BareShopTest, ACatalogThatWasNeverBuiltIsEmpty) {
    const PurchaseManager& shop = Create<PurchaseManager>();
    EXPECT_TRUE(shop.packs().empty());
    EXPECT_TRUE(shop.bundles().empty());
    EXPECT_TRUE(shop.specialOffers().empty());
    EXPECT_EQ(shop.GetStorePackBySku("gems_1"), nullptr);
    EXPECT_FALSE(shop.inSpecialSelling());
    EXPECT_FALSE(shop.haveSaleOnPrice());
    EXPECT_EQ(shop.GetHighestBonusRate(), 0);
}

// A discount of 0.25 gives 25 and wins over a bonus of 0.5. Without a discount the first outcome
// counts, not the largest: 0.1 before 0.9 gives 10. An empty list must give 0 and not be read at
// its first element.
TEST(SaleBadge, ShowsTheDiscountOrElseTheFirstBonusAndNothingWithoutOutcomes) {
    const auto pack = [](float discount, Outcomes outcomes) {
        StorePack made("key", StorePack::Type::purchase, "", {ResourceType::currency, 100}, std::move(outcomes));
        made.discount = discount;
        return made;
    };
    EXPECT_FLOAT_EQ(BonusPercentage(pack(0.25f, {{ResourceType::gem, 10, 0.5f}})), 25);
    EXPECT_FLOAT_EQ(BonusPercentage(pack(0, {{ResourceType::gem, 10, 0.1f}, {ResourceType::money, 5, 0.9f}})), 10);
    EXPECT_FLOAT_EQ(BonusPercentage(pack(0, {})), 0);
}

class ShopTest : public PlaytestFixture {
protected:
    PurchaseManager& shop() { return *PurchaseManager::instance(); }

    void Rebuild() {
        // The second of play gives the new lists time to arrive before a test looks at them.
        shop().CreateAndInitPacks();
        Play(1s);
    }
};

TEST_F(ShopTest, AFailedRebuildKeepsTheListsThatItWouldHaveReplaced) {
    Start();
    // Both lists must be filled first, or there would be nothing for a failed rebuild to lose.
    WaitUntil("the catalog", [&] { return !shop().bundles().empty() && !shop().specialOffers().empty(); });
    const std::size_t bundles = shop().bundles().size();
    // One list fails while the others could still be built, so a rebuild that replaced them one at
    // a time would be caught here.
    JsScriptEngine::ExecuteRawJsSync(
        "Shop.ShopController.getSpecialOffers = () => { throw new Error('the offers are away'); };");
    AllowError("the offers are away");
    Rebuild();
    EXPECT_EQ(shop().bundles().size(), bundles);
    EXPECT_FALSE(shop().specialOffers().empty());
    EXPECT_NE(shop().GetStorePackBySku("starter_bundle"), nullptr) << "a purchase finishing now still finds its pack";
}

TEST_F(ShopTest, APackWithoutOutcomesGrantsNothingAndEndsTheWaiting) {
    Start();
    JsScriptEngine::ExecuteRawJsSync(R"(Shop.ShopController.getPacks = () => [{key: "empty", type: "purchase",
        purchaseType: "gem", icon: "pack-gems-1", cost: {type: ITEM_TYPES.currency, value: 100}, outcome: []}];)");
    Rebuild();
    // Shows that the catalog has taken the pack in, so the handler below meets a known pack with
    // no outcomes and not an unknown one.
    ASSERT_NE(shop().GetStorePackBySku("empty"), nullptr);
    const int gems = Player::instance()->pearl();
    AllowError("Pack outcomes is null");
    // Set by hand, as the finished purchase is handed straight to the handler and no tap or sheet
    // has begun the waiting.
    shop().SetShopIndicatorWaiting(true);
    shop().storeManager->IAB_ConsumeFinishedHandler(
        {.productId = "empty", .orderId = "o", .response = 0, .succeeded = true});
    // The buttons must be freed even though nothing is granted, or the shop would stay locked.
    WaitUntil("the buttons", [] { return !GemIndicator::instance()->waiting(); });
    EXPECT_TRUE(Logged("Consumed empty and added no gems."));
    EXPECT_TRUE(Logged("Consume emptyfinished"));
    EXPECT_EQ(Player::instance()->pearl(), gems);
}

struct NewPlayerShopTest : PlaytestFixture {
    NewPlayerShopTest() : PlaytestFixture("new") {}
};

TEST_F(NewPlayerShopTest, TheSpecialOfferPopupClosesWhenThereIsNoOffer) {
    Start();
    // The case rests on this: with a valid offer the popup would have reason to stay open.
    ASSERT_EQ(PurchaseManager::instance()->GetValidSpecialOfferPack(), nullptr);
    EXPECT_FALSE(Shows("SpecialOfferIndicator/button"));
    // The HUD has no button to tap, so a link opens the popup instead.
    GUIUtils::OpenURL("marnavo://?popup=specialOfferPurchase");
    // Lets the link take effect; otherwise the wait below could be over before the popup had
    // opened.
    Play(0.1s);
    WaitUntilGone("specialOfferPurchase_Popup");
    Play(1s);
    // The popup must go without having begun a purchase: no sheet, and no counter left waiting.
    EXPECT_FALSE(Shows("storeSheet_Popup"));
    EXPECT_FALSE(GemIndicator::instance()->waiting());
}

} // namespace
} // namespace marnavo
