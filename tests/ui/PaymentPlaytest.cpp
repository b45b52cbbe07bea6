/*
 * Plays the popups that take gems for goods, from the tap on a button to the player's changed
 * stock. Ask opens a popup and collects its acceptances in `answers`, so a test can compare what
 * the popup reported with what the player really lost or gained. Balances are read after Start and
 * before the popup is used, because the expectations are differences from them. Double taps, too
 * few gems, broken-off videos and wrongly typed bundles must not pay twice or pay at all.
 */
#include "model/Player.h"
#include "model/Requirements.h"
#include "support/PlaytestFixture.h"
#include "ui/popups/BaseConfirmPopup.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PaymentPlaytest : public PlaytestFixture, public Object {
protected:
    static int Stock(ResourceType type) { return player().GetResourceCount(type); }

    // Six wheat more than the player has, and a coin, which is there.
    static Requirements Costly() {
        // Counted from the present stock, so the shortfall is six whatever the player starts with.
        return {{ResourceType::wheat, Stock(ResourceType::wheat) + 6}, {ResourceType::money, 1}};
    }
    // The coin is in stock and adds nothing, so the six wheat alone make the price.
    static int PriceOfCostly() { return Requirement(ResourceType::wheat, 6).ToGems(); }

    // Opens the popup with a title and a button label added to the caller's bundle. An acceptance
    // is kept in `answers` and a cancel fails the test, so a popup that refuses has to close
    // without raising either.
    void Ask(PopupType type, AnyMap bundle) {
        bundle.Set("title", "gem_use_header");
        bundle.Set("buttonText", type == PopupType::confirmRequirements ? "ok" : "consume_gem_button");
        const auto popup = PopupManager::instance()->Add<BaseConfirmPopup>(type, bundle);
        // The data holds the gems paid. A payload without video gems counts as 0.
        popup->OnAccept.Add(this, [this](const BaseConfirmPopup::BasePopupArgs& args) {
            answers.emplace_back(args.data.As<int>(), args.payload["videoGemsGained"].GetOr(0));
        });
        popup->OnCancel.Add(this, [] { ADD_FAILURE() << "nobody cancelled"; });
    }

    void TapTwice(const std::string& path) {
        // Looked up once: after the first tap the popup may be closing, and the second tap has to
        // hit the same place.
        const Vec2 point = PointOf(path);
        Tap(point);
        Tap(point);
        Play(0.5s);
    }

    // The gems paid, and those that a video stood for.
    std::vector<std::pair<int, int>> answers;
};

TEST_F(PaymentPlaytest, MissingGoodsAreBoughtOnTheWayAndPaidOnce) {
    for (const char* locale : {"fa_IR", "en_US"}) {
        options().locale = locale;
        Start();
        // The list lives through both locales, so the first round's answer must go.
        answers.clear();
        const int gems = player().pearl();
        const int wheat = Stock(ResourceType::wheat);
        Ask(PopupType::confirmRequirements, {{"message", "gem_use_info"}, {"requirements", Costly()}});
        PointOf("confirmRequirements_Popup/item_1");
        Shot("confirmRequirements");

        Tap("confirmRequirements_Popup/accept");
        PointOf("buyRequirements_Popup/item_0");
        EXPECT_FALSE(Shows("buyRequirements_Popup/item_1")) << "only what is missing is listed";
        Shot("buyRequirements");
        TapTwice("buyRequirements_Popup/accept");

        // Ask listened to the first popup alone, so the answer has to come from there, with the
        // price that was paid in the second.
        EXPECT_THAT(answers, ElementsAre(std::pair(PriceOfCostly(), 0)));
        EXPECT_EQ(player().pearl(), gems - PriceOfCostly());
        // The missing six are added, but the requirements themselves are not spent: the whole
        // amount is still in stock.
        EXPECT_EQ(Stock(ResourceType::wheat), wheat + 6);
        EXPECT_THAT(PopupManager::instance()->openPopups(), IsEmpty());
    }
}

TEST_F(PaymentPlaytest, AGoodTellsWhereItIsMadeAndACoinOnlyItsName) {
    Start();
    Ask(PopupType::confirmRequirements, {{"message", "gem_use_info"}, {"requirements", Costly()}});
    const std::string tooltip = "ResourceTooltip";
    Press(PointOf("confirmRequirements_Popup/item_0"));
    Play(0.3s);
    EXPECT_THAT(TextOf(tooltip), HasSubstr("Wheat"));
    EXPECT_TRUE(Shows(tooltip + "/time"));
    Release();

    Press(PointOf("confirmRequirements_Popup/item_1"));
    Play(0.3s);
    Shot("tooltip-coin");
    // An exact match, whereas the wheat above is looked for within a longer text.
    EXPECT_EQ(TextOf(tooltip), "Coins");
    EXPECT_FALSE(Shows(tooltip + "/time"));
    EXPECT_FALSE(Shows(tooltip + "/body"));
    Release();
    EXPECT_FALSE(Shows(tooltip));
}

TEST_F(PaymentPlaytest, ADoubleTapSpendsTheGemsOnceAndTheConfirmationSpendsNone) {
    Start();
    const int gems = player().pearl();
    Ask(PopupType::consumeGem, {{"gemCount", 3}, {"reasonEvent", Player::Reason::OnUpgrade}});
    EXPECT_THAT(TextOf("consumeGem_Popup/message"), HasSubstr("3"));
    PointOf("consumeGem_Popup/accept");
    Shot("consumeGem");
    TapTwice("consumeGem_Popup/accept");
    // Asks for what is left after the first payment, so a confirmation that spent it would leave
    // 0.
    Ask(PopupType::confirmGem, {{"gemCount", gems - 3}});
    TapTwice("confirmGem_Popup/accept");

    EXPECT_THAT(answers, ElementsAre(std::pair(3, 0), std::pair(gems - 3, 0)));
    EXPECT_EQ(player().pearl(), gems - 3);
}

TEST_F(PaymentPlaytest, TooFewGemsCloseThePopupsAndTakeNothing) {
    Start();
    const int gems = player().pearl();
    // One bundle serves the three kinds: one gem too many for the first two, and for the last so
    // many carpets that their price must be beyond the player.
    const AnyMap bundle{{"gemCount", gems + 1}, {"requirements", Requirements{{ResourceType::carpet, 100'000}}}};
    for (const PopupType type : {PopupType::consumeGem, PopupType::confirmGem, PopupType::buyRequirements}) {
        Ask(type, bundle);
        Tap(EnumName(type) + "_Popup/accept");
        EXPECT_THAT(PopupManager::instance()->openPopups(), IsEmpty());
    }
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(player().pearl(), gems);
}

TEST_F(PaymentPlaytest, OnlyAVideoThatIsWatchedToItsEndPays) {
    RecordingAds& ads = platform().AddAdsService("AdiveryAdsService");
    Start();
    const int gems = player().pearl();
    const int wheat = Stock(ResourceType::wheat);
    const int price = Requirement(ResourceType::wheat, 1).ToGems();
    Ask(PopupType::buyRequirements, {{"requirements", Requirements{{ResourceType::wheat, wheat + 1}}}});
    Play(0.5s);
    // No video has been loaded yet, so the popup offers no button for one.
    EXPECT_FALSE(Shows("buyRequirements_Popup/video"));

    // The same popup serves both rounds. A video that is broken off leaves it open and unanswered,
    // which the check at the head of the second round confirms.
    for (const bool completed : {false, true}) {
        ads.LoadVideo();
        EXPECT_THAT(answers, IsEmpty());
        PointOf("buyRequirements_Popup/video");
        Shot("buyWithVideo");
        Tap("buyRequirements_Popup/video");
        WaitUntil("the video plays", [&] { return ads.playing(); });
        ads.FinishVideo(completed);
        Play(0.5s);
    }
    // No gems are paid, and the price is noted as the video's part; the wheat still arrives.
    EXPECT_THAT(answers, ElementsAre(std::pair(0, price)));
    EXPECT_EQ(player().pearl(), gems);
    EXPECT_EQ(Stock(ResourceType::wheat), wheat + 1);
}

TEST_F(PaymentPlaytest, APopupThatALinkOpensWithoutItsPriceClosesAgain) {
    AllowError("was opened without");
    Start();
    for (const PopupType type : {PopupType::confirmRequirements, PopupType::buyRequirements, PopupType::consumeGem}) {
        // Otherwise the message of the round before could satisfy the wait at once.
        log().Clear();
        // Strings stand where requirements and a number are needed.
        Ask(type, {{"requirements", "wheat"}, {"gemCount", "3"}});
        WaitUntil("the refusal",
                  [&] { return Logged("was opened without") && PopupManager::instance()->openPopups().empty(); });
        EXPECT_THAT(PopupManager::instance()->openPopups(), IsEmpty());
    }
    EXPECT_THAT(answers, IsEmpty());
}

} // namespace

} // namespace marnavo
