/*
 * Plays the shop as a player would: taps on the HUD's counters, the tabs and the store's sheet,
 * then checks of gems, coins, drawn texts and logs. A purchase goes from a pack or the offer's
 * popup to the sheet, whose buy, cancel or fail button decides how it ends, and the HUD counters'
 * waiting flags are set meanwhile. Locale and width go into the options before Start, so that the
 * game comes up with them. Purchases and exchanges are followed by a restart that must give back
 * the same state. The parameterised suites further down go through the screens in several
 * languages and widths.
 */
#include "core/time/TimeManagerCore.h"
#include "engine/widgets/GraphicGroup.h"
#include "engine/widgets/Text.h"
#include "hud/indicators/GemIndicator.h"
#include "hud/indicators/MoneyIndicator.h"
#include "model/Player.h"
#include "model/StorePack.h"
#include "shop/PurchaseManager.h"
#include "shop/ui/renderers/BundleRenderers.h"
#include "support/PlaytestFixture.h"
#include "ui/alerts/LogManager.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

class ShopPlaytest : public PlaytestFixture {
protected:
    // Here and on the server alike.
    void SetGems(int gems) {
        // What the player has done so far goes to the server first, so that it is not applied on
        // top of the amount written below.
        SendEvents();
        sandbox::City city = server().OpenCity(player().id());
        city.data().pearl = gems;
        server().players().Save(city.data());
        // The local amount is moved by the difference, which may be negative: from 480 to 10 it
        // adds -470.
        player().AddPearl(gems - player().pearl(), Player::Reason::Unknown);
    }

    // True while either counter waits, so a wait for !Waiting() ends when both are free.
    bool Waiting() { return GemIndicator::instance()->waiting() || MoneyIndicator::instance()->waiting(); }
    // Turns the counter's alpha around: 1 is wholly hidden, 0 is in full view.
    static float Hidden(const Component& counter) { return 1 - counter.node().Get<GraphicGroup>()->alpha(); }

    // A minute after the daily sale has begun.
    void StartDuringTheSale() {
        // The game runs once to read the time, and the clock is moved while it is stopped, so the
        // second Start finds the sale already on.
        Start();
        constexpr int day = 86400;
        constexpr int saleStart = 12 * 3600;
        const int now = TimeManagerCore::UtcNowTimestamp();
        SendEvents();
        Quit();
        // Seconds to the next 12:00 UTC, plus a minute. A C++ remainder keeps its sign, hence the
        // added day and the second remainder. At 10:00 it is 43200 - 36000 = 7200, plus 60. At
        // 15:00 it is 43200 - 54000 = -10800, which becomes 75600, plus 60: 12:01 on the next day.
        clock().JumpWallClock(Seconds(((saleStart - now % day) % day + day) % day + 60));
        Start();
    }

    void OpenShop() {
        Tap("GemIndicator");
        WaitFor("new_purchase_Screen/packs/item_0");
        // Gives the screen time to settle before it is tapped or pictured.
        Play(0.6s);
    }
};

TEST_F(ShopPlaytest, AGemPackIsBoughtOnTheStoresSheetAndKept) {
    Start();
    const int gems = player().pearl();
    OpenShop();
    // Shows has to tell this name from new_purchase_Screen, which is open now and ends in the same
    // words.
    EXPECT_FALSE(Shows("purchase_Screen"));
    EXPECT_EQ(TextOf("packs/item_0/price"), "US$ 0.99");
    Shot("shop-packs");

    Tap("packs/item_0");
    WaitFor("storeSheet_Popup/buy");
    EXPECT_TRUE(Waiting());
    // The counters need a moment to fade: the checks below ask for an alpha of exactly 0.
    Play(0.5s);
    EXPECT_EQ(Hidden(*GemIndicator::instance()), 1) << "the HUD's counters stay hidden while the store is busy";
    EXPECT_EQ(Hidden(*MoneyIndicator::instance()), 1);
    EXPECT_TRUE(Shows("new_purchase_Screen/packs")) << "the shop waits behind the sheet";
    // Nothing is paid yet, so the shop's own counter still reads the old amount.
    EXPECT_EQ(TextOf("new_purchase_Screen/ScreenGemIndicator"), Format("{0:n0}", gems));
    Shot("store-sheet-over-shop");
    Tap("storeSheet_Popup/buy");
    // Three separate waits, as the gems, the release of the buttons and the counter's new text
    // need not come in the same frame.
    WaitUntil("the gems", [&] { return player().pearl() == gems + 80; });
    WaitUntil("the buttons", [&] { return !Waiting(); });
    WaitUntilTextOf("new_purchase_Screen/ScreenGemIndicator", Format("{0:n0}", gems + 80));
    EXPECT_TRUE(Logged("Consumed gems_1 and added 80 gems"));
    Tap("new_purchase_Screen/close");
    WaitUntilGone("new_purchase_Screen");
    ExpectSameAfterRestart();
    // The restart compares the state with itself; this pins it to the amount that was paid for.
    EXPECT_EQ(player().pearl(), gems + 80);
}

TEST_F(ShopPlaytest, DuringTheDailySaleTheGemCounterSaysSoAndPacksSellForLess) {
    StartDuringTheSale();
    WaitFor("GemIndicator/sale");
    Play(1.5s);
    EXPECT_THAT(TextOf("GemIndicator/sale"), testing::HasSubstr("30% more"));
    Shot("hud-sale");

    const int gems = player().pearl();
    OpenShop();
    // As drawn: a text that the language shapes would have Persian digits in the opposite order.
    const auto drawn = [&](const std::string& path) { return WaitFor(path).Get<Text>()->text(); };
    // 3.59 is 4.49 less a fifth: 4.49 * 0.8 = 3.592.
    EXPECT_EQ(drawn("packs/item_1/price/label"), "US$ 3.59");
    EXPECT_EQ(drawn("packs/item_1/formerPrice/label"), "US$ 4.49");
    Shot("shop-sale");
    Tap("packs/item_1");
    Tap("storeSheet_Popup/buy");
    // The lower price still brings the pack's whole 500 gems.
    WaitUntil("the gems", [&] { return player().pearl() == gems + 500; });
    ExpectSameAfterRestart();
}

// The store's price texts are its own, in its own digits, the former as the present one.
TEST_F(ShopPlaytest, InPersianTheFormerPriceReadsAsTheStoreWritesIt) {
    options().locale = "fa_IR";
    StartDuringTheSale();
    OpenShop();
    // As drawn: a text that the language shapes would have Persian digits in the opposite order.
    const auto drawn = [&](const std::string& path) { return WaitFor(path).Get<Text>()->text(); };
    // The same strings as in the English test: the game must not turn the store's digits into
    // Persian ones.
    EXPECT_EQ(drawn("packs/item_1/price/label"), "US$ 3.59");
    EXPECT_EQ(drawn("packs/item_1/formerPrice/label"), "US$ 4.49");
    Shot("shop-sale");
}

// A sale's badge stands in the corner of its pack or bundle without hiding any of its title.
TEST_F(ShopPlaytest, ASalesBadgeLeavesItsCardsTitleInSight) {
    options().locale = "fa_IR";
    StartDuringTheSale();
    for (const std::string list : {"packs", "bundles"}) {
        // Two ways into one screen: the gem counter leads to the packs, the coin counter to the
        // bundles.
        if (list == "packs")
            OpenShop();
        else {
            Tap("MoneyIndicator");
            WaitFor("bundles/item_0");
            Play(0.6s);
        }
        // Counted because cells without a badge are skipped: with no badge at all, the loop would
        // check nothing and still pass.
        int badges = 0;
        for (int item = 0; item < 4; ++item) {
            const std::string cell = Format("new_purchase_Screen/{0}/item_{1}/", list, item);
            if (!Shows(cell + "sale"))
                continue;
            ++badges;
            // World rectangles put badge and title, which may have different parents, into one
            // space where they can be compared.
            const Rect badge = RectOf(WaitFor(cell + "sale")).worldRect();
            EXPECT_FALSE(badge.Overlaps(RectOf(WaitFor(cell + "title")).worldRect())) << cell;
        }
        EXPECT_GT(badges, 0) << list;
        Shot("shop-sale-badge-" + list);
        // The next round enters through a HUD counter again, so the shop has to be closed first.
        Tap("new_purchase_Screen/close");
        WaitUntilGone("new_purchase_Screen");
    }
}

// A cancel is the player's own choice and is left unsaid; a failure is told, and reported with its reason.
TEST_F(ShopPlaytest, ACancelledOrFailedPurchaseGrantsNothingAndOnlyAFailureIsToldAndReported) {
    Start();
    const int gems = player().pearl();
    OpenShop();
    // Compares the key and not the text, so the check does not depend on the wording.
    const auto alerted = [] { return LogManager::instance()->textLocalization->localizationKey(); };
    const auto reported = [&] { return Logged("AnalyticManager purchase failed: Market"); };
    // The cancel has to come first: after a failure its alert and its log entry would be there
    // already, and the checks that a cancel leaves none would fail.
    for (const std::string answer : {"cancel", "fail"}) {
        // The shop is where the player left it, ready for another try.
        Tap("packs/item_1");
        Tap("storeSheet_Popup/" + answer);
        WaitUntilGone("storeSheet_Popup");
        WaitUntil("the buttons", [&] { return !Waiting(); });
        EXPECT_EQ(player().pearl(), gems) << answer;
        EXPECT_TRUE(Shows("new_purchase_Screen/packs")) << answer;
        if (answer == "cancel") {
            // Something that must not appear needs time in which it could; without this the checks
            // would pass too early.
            Play(0.5s);
            EXPECT_NE(alerted(), "purchase_failed_message");
            EXPECT_FALSE(reported());
        }
    }
    WaitUntil("the alert", [&] { return alerted() == "purchase_failed_message"; });
    Play(0.5s);
    EXPECT_TRUE(Logged("Log event PurchaseFailed: PackageName=gems_2"));
    // The log writes the field's name and its value without a space between them.
    EXPECT_TRUE(Logged("Reasonsthe payment was declined"));
    Shot("store-purchase-failed");
    // The server's log covers both tries, so neither the cancel nor the failure may have left an
    // order there.
    EXPECT_FALSE(std::ranges::any_of(serverLog(),
                                     [](const std::string& line) { return line.find("bought") != std::string::npos; }));
    ExpectSameAfterRestart();
}

TEST_F(ShopPlaytest, AnExchangeTradesGemsForCoinsAndTooFewGemsAreTold) {
    Start();
    const int gems = player().pearl();
    const int coins = player().money();
    OpenShop();
    Tap("tabs/item_1");
    WaitFor("bundles/item_2/exchange");
    Play(0.6s);
    Shot("shop-bundles");
    EXPECT_EQ(TextOf("new_purchase_Screen/ribbon"), "Bundles");

    Tap("bundles/item_2");
    WaitFor("exchange_Popup/accept");
    Play(0.5s);
    Shot("exchange-popup");
    Tap("exchange_Popup/accept");
    // Both sides of the trade are waited for together: 20 gems gone and 2,000 coins come.
    WaitUntil("the exchange", [&] { return player().pearl() == gems - 20 && player().money() == coins + 2000; });
    // ElementsAre with one matcher asks for exactly one event, while IsSupersetOf lets that event
    // carry further fields.
    EXPECT_THAT(Sent("OnExchange"), testing::ElementsAre(testing::IsSupersetOf(
                                        {testing::Pair("key", "coins_small"), testing::Pair("gems", "20")})));

    // Ten gems are too few for the next exchange. The server gets the same amount, or the
    // comparison after the restart would find two different ones.
    SetGems(10);
    Tap("bundles/item_3");
    WaitForText("enough gems");
    EXPECT_EQ(player().pearl(), 10);
    // The refusal comes in place of the popup, so there is nothing to accept.
    EXPECT_FALSE(Shows("exchange_Popup"));
    Tap("new_purchase_Screen/close");
    WaitUntilGone("new_purchase_Screen");
    ExpectSameAfterRestart();
}

// A bundle's eight counters keep their places; those of the things that it does not give read 0 and are faded.
TEST_F(ShopPlaytest, ABundleFadesTheCountersOfWhatItDoesNotGive) {
    Start();
    Tap("GemIndicator");
    WaitFor("packs/item_0");
    Tap("tabs/item_1");
    const BundleItemRenderer& starter = *WaitFor("bundles/item_0").GetInChildren<BundleItemRenderer>();
    Play(0.6s);
    // The counts below are those of this bundle; with another in first place they would mean
    // nothing, so the test stops here.
    ASSERT_EQ(starter.pack->key, "starter_bundle");
    // The text and the node that fades are held by reference, so the shop must stay open while the
    // table is in use.
    const struct {
        const Ref<Text>& count;
        const Ref<Node>& holder;
        const char* shown;
    } counters[] = {
        {starter.gemOutcomeText, starter.gemOutcomeTextGO, "200"},
        {starter.goldOutcomeText, starter.goldOutcomeTextGO, "5,000"},
        {starter.axeOutcomeText, starter.axeOutcomeTextGO, "3"},
        {starter.ropeOutcomeText, starter.ropeOutcomeTextGO, "0"},
        {starter.brickOutcomeText, starter.brickOutcomeTextGO, "3"},
        {starter.trowelOutcomeText, starter.trowelOutcomeTextGO, "0"},
        {starter.boxOutcomeText, starter.boxOutcomeTextGO, "0"},
        {starter.pinOutcomeText, starter.pinOutcomeTextGO, "0"},
    };
    for (const auto& [count, holder, shown] : counters) {
        SCOPED_TRACE(holder->name);
        // A counter of 0 must still be active, otherwise its neighbours could move into its place.
        EXPECT_TRUE(holder->activeInTree());
        EXPECT_EQ(count->text(), shown);
        // Compares two truths, so it fails both for a faded count above 0 and for a 0 in full
        // strength. The string_view makes it compare characters and not pointers.
        EXPECT_EQ(holder->Get<GraphicGroup>()->alpha() < 1, std::string_view(shown) == "0");
    }
    Shot("shop-bundles-starter");
}

TEST_F(ShopPlaytest, TheSpecialOfferCountsDownAndIsBoughtOnce) {
    Start();
    WaitFor("SpecialOfferIndicator/button");
    const int gems = player().pearl();
    const int coins = player().money();
    const int trowels = player().storage.Count(ResourceType::trowel);

    Tap("SpecialOfferIndicator/button");
    WaitFor("specialOfferPurchase_Popup/purchase");
    Play(0.6s);
    Shot("special-offer");
    EXPECT_EQ(TextOf("specialOfferPurchase_Popup/purchase"), "US$ 5.99");
    EXPECT_EQ(TextOf("specialOfferPurchase_Popup/contents/parts/money"), "20,000") << "grouped, as the shop's counts";
    Tap("specialOfferPurchase_Popup/purchase");
    Tap("storeSheet_Popup/buy");
    // Each outcome flies in after the one before it.
    WaitUntil("the offer's contents", [&] {
        // All three have to hold at once, so the wait lasts until the last outcome has landed.
        return player().pearl() == gems + 400 && player().money() == coins + 20000 &&
               player().storage.Count(ResourceType::trowel) == trowels + 5;
    });
    WaitUntil("the button to go", [&] { return !Shows("SpecialOfferIndicator/button"); });
    ExpectSameAfterRestart();
    // Gives the button time to come back, as it would if the restart had forgotten the purchase.
    Play(1s);
    EXPECT_FALSE(Shows("SpecialOfferIndicator/button"));
}

TEST_F(ShopPlaytest, TheSpecialOfferCountsDownAndEndsOnItsSecond) {
    Start();
    WaitFor("SpecialOfferIndicator/button");
    const int left =
        PurchaseManager::instance()->GetValidSpecialOfferPackTimeLimit() - TimeManagerCore::UtcNowTimestamp();
    // The offer lasts 48 hours, 172,800 seconds; the tolerance of 5 allows for the time that the
    // start has taken.
    EXPECT_NEAR(left, 48 * 3600, 5);
    // Stops 90 seconds before the end, which the button must read as 01:30.
    Skip(Seconds(left - 90));
    EXPECT_EQ(TextOf("SpecialOfferIndicator/button"), "01:30");
    Skip(1s);
    EXPECT_EQ(TextOf("SpecialOfferIndicator/button"), "01:29");
    // The second already skipped and these 89 make up the 90 that were left, so the offer ends
    // here and not a second later.
    Skip(89s);
    EXPECT_FALSE(Shows("SpecialOfferIndicator/button"));
    ExpectSameAfterRestart();
    EXPECT_FALSE(Shows("SpecialOfferIndicator/button"));
}

} // namespace
} // namespace marnavo

namespace marnavo {
namespace {

struct ShopLooksTest : InEachLanguage<PlaytestFixture> {};

// Every tab and popup of the shop, and the store's sheet, in a right-to-left and a left-to-right language.
TEST_P(ShopLooksTest, EveryTabAndPopupOfTheShop) {
    Start();
    WaitFor("SpecialOfferIndicator/button");
    Play(0.5s);
    Shot("hud-offer");
    Tap("GemIndicator");
    WaitFor("packs/item_0");
    Play(0.6s);
    Shot("shop-packs");
    Tap("packs/item_1");
    WaitFor("storeSheet_Popup/cancel");
    Play(0.5s);
    Shot("store-sheet-over-shop");
    Tap("storeSheet_Popup/cancel");
    WaitUntilGone("storeSheet_Popup");
    Tap("tabs/item_1");
    WaitFor("bundles/item_0");
    Play(0.6s);
    Shot("shop-bundles");
    Tap("bundles/item_4");
    WaitFor("exchange_Popup/accept");
    Play(0.5s);
    Shot("exchange-popup");
    // Back closes the popup alone: the shop's tabs are tapped next.
    Back();
    WaitUntilGone("exchange_Popup");
    Tap("tabs/item_2");
    Play(0.6s);
    Shot("shop-daily");
    Tap("new_purchase_Screen/close");
    WaitUntilGone("new_purchase_Screen");

    Tap("SpecialOfferIndicator/button");
    WaitFor("specialOfferPurchase_Popup/purchase");
    Play(0.5s);
    Shot("special-offer");
    // The sheet is pictured a second time because it now stands over the offer's popup and not
    // over the shop.
    Tap("specialOfferPurchase_Popup/purchase");
    WaitFor("storeSheet_Popup/cancel");
    Play(0.5s);
    Shot("store-sheet");
    Tap("storeSheet_Popup/cancel");
    WaitUntilGone("storeSheet_Popup");
}

INSTANTIATE_TEST_SUITE_P(Locales, ShopLooksTest, Languages());

struct ShopTabsTest : PlaytestFixture, testing::WithParamInterface<const char*> {};

// The tabs' titles share one size, in every language: none is shrunk to fit its tab.
TEST_P(ShopTabsTest, EveryTabsTitleHasTheTabsSize) {
    options().locale = GetParam();
    Start();
    Tap("GemIndicator");
    WaitFor("new_purchase_Screen/packs/item_0");
    Play(0.6s);
    for (const std::string tab : {"item_0", "item_1", "item_2"}) {
        // The layout's size is the one drawn and the style's the one asked for; they differ once a
        // text has been shrunk to fit.
        const Text& title = *WaitFor("new_purchase_Screen/tabs/" + tab + "/title").Get<Text>();
        EXPECT_EQ(title.layout().size, title.style().size) << tab << ": " << TextOf("new_purchase_Screen/tabs/" + tab);
    }
}

// The titles of the packs and the bundles read at one size side by side, in every language: a long one takes a second
// line rather than shrinking. So do the counts of what they give.
TEST_P(ShopTabsTest, EveryPacksTitleHasOneSize) {
    options().locale = GetParam();
    Start();
    Tap("GemIndicator");
    for (const std::string tab : {"packs", "bundles"}) {
        Tap(tab == "packs" ? "tabs/item_0" : "tabs/item_1");
        WaitFor("new_purchase_Screen/" + tab + "/item_0");
        Play(0.6s);
        // Both lists must hold at least five items, as WaitFor is called on each path.
        for (int item = 0; item < 5; ++item) {
            const std::string path = Format("new_purchase_Screen/{0}/item_{1}", tab, item);
            for (const Ref<Text>& title : WaitFor(path).GetAllInChildren<Text>()) {
                // Other texts in the cell, such as the price, are not held to this rule.
                if (title->node().name != "title" && title->node().name != "count")
                    continue;
                EXPECT_EQ(title->layout().size, title->style().size) << path << ": " << title->text();
                // The size alone is not enough: a text could keep it and run out of its box.
                EXPECT_TRUE(title->layout().fits) << path << ": " << title->text();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ShopTabsTest, testing::Values("fa_IR", "en_US", "ar_SA", "tr_TR", "ru_RU"));

class ShopShapes : public PlaytestFixture, public testing::WithParamInterface<std::tuple<int, const char*>> {};

// However tall the window, the tabs stand in one row under the title, level with the wallet and clear of it, and
// the pages take the height that is left.
TEST_P(ShopShapes, TheTabsStandInOneRowBesideTheWallet) {
    const auto [width, locale] = GetParam();
    options().width = width;
    options().locale = locale;
    Start();
    Tap("GemIndicator");
    WaitFor("new_purchase_Screen/packs/item_0");
    Play(0.6s);
    const Rect wallet = RectOf(WaitFor("new_purchase_Screen/wallet")).worldRect();
    for (const std::string tab : {"tabs/item_0", "tabs/item_1", "tabs/item_2"}) {
        const Rect rect = RectOf(WaitFor("new_purchase_Screen/" + tab)).worldRect();
        // Level means that the centres lie less than half the wallet's height apart: with a wallet
        // 60 high, less than 30.
        EXPECT_LT(std::abs(rect.center().y - wallet.center().y), wallet.height / 2) << tab;
        EXPECT_FALSE(rect.Overlaps(wallet)) << tab;
    }
    const Rect pages = RectOf(WaitFor("new_purchase_Screen/views")).worldRect();
    // World y grows upwards, so the pages' top edge must lie below the wallet's bottom edge.
    EXPECT_LT(pages.max().y, wallet.min().y);
    // The width in the name keeps the three runs from sharing one picture.
    Shot("shop-" + std::to_string(width));
}

// At a height of 720, these widths are 4:3, 16:9 and 21:9.
INSTANTIATE_TEST_SUITE_P(FromFourToThreeUpToUltrawide, ShopShapes,
                         testing::Values(std::tuple(960, "en_US"), std::tuple(1280, "fa_IR"),
                                         std::tuple(1680, "en_US")));

} // namespace
} // namespace marnavo
