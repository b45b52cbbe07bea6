/*
 * These playtests follow the piggy bank through filling, purchasable and full, and back to filling
 * once it is bought, by its button, its popup and the store's sheet. A state is reached in one of
 * two ways: the server's city is edited and the game restarted, or the bundle's functions are
 * replaced and a state event is emitted by hand. Since the controller takes on a state some time
 * after a start or an edit, the tests wait for it before they look at the screen.
 */
#include "base/Format.h"
#include "core/time/TimeManagerCore.h"
#include "engine/widgets/GraphicGroup.h"
#include "jshost/JsScriptEngine.h"
#include "model/Player.h"
#include "progress/piggybank/PiggyBankController.h"
#include "progress/piggybank/PiggyBankIndicator.h"
#include "support/PlaytestFixture.h"

namespace marnavo {
namespace {

using State = PiggyBankController::State;
using testing::HasSubstr;

class PiggyBankPlaytest : public PlaytestFixture {
protected:
    PiggyBankController& bank() { return *PiggyBankController::instance(); }
    void Js(const std::string& code) { JsScriptEngine::ExecuteRawJsSync(code); }

    void StartWithBank(State state) {
        Start();
        WaitUntil("the bank's state", [&] { return bank().currentState() == state; });
    }

    // On the server, for the next start.
    void SetBank(int amount, const std::string& state = "filling", int end = 0) {
        // The running game is not told of this. A caller restarts it and then waits for the state
        // that it expects.
        EditCity([&](sandbox::City& city) {
            city.profile().Set("sandbox.piggybank.amount", ToString(amount));
            city.profile().Set("sandbox.piggybank.state", state);
            city.profile().Set("sandbox.piggybank.end", ToString(end));
        });
    }

    void OpenPopup() {
        Tap("PiggyBankIndicator/button");
        WaitFor("piggyBank_Popup/deal");
        Play(0.6s);
    }
    void ClosePopup() {
        Tap("piggyBank_Popup/close");
        WaitUntilGone("piggyBank_Popup");
    }

    // The shop's bundles follow the bank's reports.
    void Report(std::string_view state, std::string_view previous) {
        // The names go between single quotes as they are, so they must hold no quote or backslash.
        Js("_emitEvent('PiggyBankStateUpdated', {state: '" + std::string(state) + "', previousState: '" +
           std::string(previous) + "'});");
        Play(0.3s);
    }
    // The discounted pack's row, in every state: the price stands beside its former price and its badge, whether
    // the purchase button or the okay button ends the row.
    void ExpectPriceRow() {
        EXPECT_TRUE(Shows("piggyBank_Popup/deal/price"));
        // The three texts agree: 4.99 off 9.99 saves 5.00, which is 50 percent when rounded.
        EXPECT_EQ(TextOf("piggyBank_Popup/deal/price"), "US$ 4.99");
        EXPECT_EQ(TextOf("piggyBank_Popup/deal/formerPrice"), "US$ 9.99");
        EXPECT_EQ(TextOf("piggyBank_Popup/deal/discount"), "50 | %");
    }
    void EndIn(int seconds) {
        // The sum is worked out here and put into the script as a number, so the end stays fixed
        // while the clock runs. An expression in the script would move the end along with the
        // clock.
        Js(Format("PiggyBankController.getEndDate = () => {0};", TimeManagerCore::UtcNowTimestamp() + seconds));
    }
};

TEST_F(PiggyBankPlaytest, SpendingGemsFillsTheBankWhichOnceFullIsBoughtAndItsGemsKept) {
    StartWithBank(State::filling);
    EXPECT_EQ(TextOf("PiggyBankIndicator/button/fill/amount"), "0/800");
    Shot("piggy-bank-hud-filling");
    OpenPopup();
    EXPECT_FALSE(Shows("piggyBank_Popup/deal/purchase")) << "a bank that is filling cannot be bought";
    EXPECT_TRUE(Shows("piggyBank_Popup/deal/okay"));
    ExpectPriceRow();
    EXPECT_EQ(TextOf("piggyBank_Popup/savings/facts/milestones/marks"), "400 | 800");
    Shot("piggy-bank-popup-filling");
    Tap("piggyBank_Popup/deal/okay");
    WaitUntilGone("piggyBank_Popup");

    // Nor from the shop's bundles.
    Tap("MoneyIndicator");
    WaitFor("bundles/item_0");
    Play(0.6s);
    EXPECT_THAT(TextOf("new_purchase_Screen/bundles"), testing::Not(HasSubstr("Piggy bank")));
    Tap("new_purchase_Screen/close");
    WaitUntilGone("new_purchase_Screen");

    // 760 lies past the first mark of 400 and 40 short of the 800 that fill the bank. SetBank
    // still stores "filling", so the wait for purchasable below shows that the game works out the
    // state from the amount.
    SetBank(760);
    Restart();
    WaitUntil("the bank's state", [&] { return bank().currentState() == State::purchasable; });
    WaitUntilTextOf("PiggyBankIndicator/button/fill/amount", "760/800");
    EXPECT_TRUE(Shows("PiggyBankIndicator/button/greenFrame"));
    Shot("piggy-bank-hud-purchasable");
    OpenPopup();
    EXPECT_TRUE(Shows("piggyBank_Popup/deal/purchase"));
    ExpectPriceRow();
    Shot("piggy-bank-popup-purchasable");
    ClosePopup();

    // Twenty gems for coins put forty into the bank, which is then full.
    const int gems = player().pearl();
    Tap("MoneyIndicator");
    WaitFor("bundles/item_2/exchange");
    Play(0.6s);
    Tap("bundles/item_2");
    Tap("exchange_Popup/accept");
    // The gems and the bank's state are awaited apart, as neither tells that the other has been
    // updated.
    WaitUntil("the exchange", [&] { return player().pearl() == gems - 20; });
    WaitUntil("a full bank", [&] { return bank().currentState() == State::full; });
    Tap("new_purchase_Screen/close");
    WaitUntilGone("new_purchase_Screen");
    WaitUntilTextOf("PiggyBankIndicator/button/fill/amount", "800/800");
    Play(1.2s);
    EXPECT_TRUE(Shows("PiggyBankIndicator/button/countdown"));
    // The full bank has just begun its countdown, so a little under two days is left, and the text
    // leaves out the minutes.
    EXPECT_EQ(TextOf("PiggyBankIndicator/button/countdown/time"), "1d 23h");
    Shot("piggy-bank-hud-full");

    OpenPopup();
    ExpectPriceRow();
    EXPECT_EQ(TextOf("piggyBank_Popup/deal/purchase"), "Break it open");
    EXPECT_TRUE(Shows("piggyBank_Popup/time"));
    EXPECT_EQ(TextOf("piggyBank_Popup/savings/facts/saved/amount"), "800");
    Shot("piggy-bank-popup-full");
    Tap("piggyBank_Popup/deal/purchase");
    WaitFor("storeSheet_Popup/buy");
    Play(0.6s);
    EXPECT_EQ(TextOf("storeSheet_Popup/product/facts"), "Piggy bank | US$ 4.99");
    Shot("piggy-bank-store-sheet");
    Tap("storeSheet_Popup/buy");
    // The savings come on top of what the exchange left: twenty gems were spent and 800 came out
    // of the bank.
    WaitUntil("the savings", [&] { return player().pearl() == gems - 20 + 800; });
    WaitUntil("an empty bank", [&] { return bank().currentState() == State::filling; });
    WaitUntilTextOf("PiggyBankIndicator/button/fill/amount", "0/800");
    EXPECT_TRUE(Logged("Consume: added 800 gems."));

    // The button stays, and opens the next bank: empty, filling, not to be bought.
    OpenPopup();
    EXPECT_EQ(TextOf("piggyBank_Popup/savings/facts/saved/amount"), "0");
    EXPECT_TRUE(Shows("piggyBank_Popup/deal/okay"));
    EXPECT_FALSE(Shows("piggyBank_Popup/deal/purchase"));
    ExpectPriceRow();
    Shot("piggy-bank-popup-after-purchase");
    ClosePopup();
    ExpectSameAfterRestart();
    // The same sum after the restart shows that the 800 gems were kept and were granted once.
    EXPECT_EQ(player().pearl(), gems - 20 + 800);
    WaitUntilTextOf("PiggyBankIndicator/button/fill/amount", "0/800");
}

TEST_F(PiggyBankPlaytest, ThePopupCountsDownAgainInALaterFullPeriod) {
    StartWithBank(State::filling);
    // The stub counts the calls and changes nothing, so the end of the countdown cannot move the
    // bank out of full by itself. The test moves it with its own reports.
    Js("PiggyBankController.updateState = () => { globalThis.updates = (globalThis.updates || 0) + 1; };");
    // The end is set before the report, so that whoever reacts to the full state already finds the
    // new date.
    EndIn(2);
    Report("full", "purchasable");
    OpenPopup();
    // The popup stays open until its countdown has run out and asked for an update. That is the
    // used-up countdown from which the second period must start afresh.
    WaitUntil("the countdown's end",
              [] { return JsScriptEngine::ExecuteRawJsSync("globalThis.updates || 0").AsDouble() == 1; });
    ClosePopup();

    // Leaving full and coming back makes a second period, rather than a longer first one.
    Report("purchasable", "full");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The report, the opening and the pause take
    // about 2.4 of them, so the text should read near 01:02:02. The check leaves the last digit
    // open for that reason.
    EndIn(3725);
    Report("full", "purchasable");
    OpenPopup();
    Play(1.5s);
    EXPECT_THAT(TextOf("piggyBank_Popup/time/remaining"), HasSubstr("01:02:0"));
}

// The look of the shop's counters while the store is busy: hidden and deaf to taps, and back once it ends.
TEST_F(PiggyBankPlaytest, WhileWaitingTheBankIsHiddenAndIgnoresTaps) {
    StartWithBank(State::filling);
    PiggyBankIndicator& indicator = *PiggyBankIndicator::instance();
    // The group is looked up at each use, and the assertion below stops the test before a missing
    // one is dereferenced.
    const auto group = [&] { return indicator.node().Get<GraphicGroup>(); };
    indicator.SetWaiting(true);
    ASSERT_TRUE(group());
    EXPECT_EQ(group()->alpha(), 0);
    Tap("PiggyBankIndicator/button");
    Play(1s);
    EXPECT_FALSE(Shows("piggyBank_Popup"));

    indicator.SetWaiting(false);
    EXPECT_EQ(group()->alpha(), 1);
    // Opening the popup shows that taps work again, which the alpha alone would not tell.
    OpenPopup();
}

TEST_F(PiggyBankPlaytest, TheFormerPriceShowsAgainForADiscountedPackAfterOneWithout) {
    StartWithBank(State::filling);
    // The piggy bank's pack is replaced by a copy without discount and former price, and the other
    // packs pass through as they are. The constant "sold" stays known to later scripts, which is
    // how the original function is put back further down.
    Js(R"(const sold = Shop.ShopController.getBundles;
          Shop.ShopController.getBundles = () => sold().map((pack) =>
              pack.purchaseType === "piggyBank" ? { ...pack, discount: 0, oldcost: undefined } : pack);)");
    // The state stays the same. The report is sent so that the packs are read again through the
    // replaced function.
    Report("filling", "filling");
    OpenPopup();
    EXPECT_FALSE(Shows("piggyBank_Popup/deal/formerPrice"));
    EXPECT_FALSE(Shows("piggyBank_Popup/deal/discount"));
    EXPECT_EQ(TextOf("piggyBank_Popup/deal/price"), "US$ 4.99");
    ClosePopup();

    // The order is the point here: the row has just been shown with its former price and badge
    // hidden, and must bring the price back for the discounted pack.
    Js("Shop.ShopController.getBundles = sold;");
    Report("filling", "filling");
    OpenPopup();
    EXPECT_TRUE(Shows("piggyBank_Popup/deal/formerPrice"));
    EXPECT_EQ(TextOf("piggyBank_Popup/deal/formerPrice"), "US$ 9.99");
}

TEST_F(PiggyBankPlaytest, TheInfoPopupWalksThroughItsTwoSteps) {
    StartWithBank(State::filling);
    OpenPopup();
    Tap("piggyBank_Popup/help");
    WaitFor("piggyBankInfo_Popup/next");
    Play(0.6s);
    Shot("piggy-bank-info");
    Tap("piggyBankInfo_Popup/next");
    Play(0.6s);
    EXPECT_TRUE(Shows("piggyBankInfo_Popup/page/pointer"));
    Tap("piggyBankInfo_Popup/next");
    // The pointer belongs to the second step, so its absence shows that the tap left that step,
    // and the check of the page shows that the popup did not simply close.
    EXPECT_FALSE(Shows("piggyBankInfo_Popup/page/pointer"));
    EXPECT_TRUE(Shows("piggyBankInfo_Popup/page"));
}

struct PersianPiggyBankPlaytest : PiggyBankPlaytest {
    // The locale is chosen in the constructor, before the test's body starts the game.
    PersianPiggyBankPlaytest() { options().locale = "fa_IR"; }
};

TEST_F(PersianPiggyBankPlaytest, TheBankAndItsPopupsReadInPersian) {
    StartWithBank(State::filling);
    Shot("piggy-bank-hud-filling");
    OpenPopup();
    // A text without a translation would show its key, and "piggy_bank" is the part looked for.
    EXPECT_THAT(TextOf("piggyBank_Popup"), testing::Not(HasSubstr("piggy_bank")));
    Shot("piggy-bank-popup-filling");
    ClosePopup();

    SetBank(760);
    Restart();
    WaitUntil("a bank to be bought", [&] { return bank().currentState() == State::purchasable; });
    OpenPopup();
    Shot("piggy-bank-popup-purchasable");
    ClosePopup();

    // The full state is stored outright, with an end five hours or 18000 seconds ahead, since a
    // full bank needs an end to count down to.
    SetBank(800, "full", TimeManagerCore::UtcNowTimestamp() + 5 * 3600);
    Restart();
    WaitUntil("a full bank", [&] { return bank().currentState() == State::full; });
    WaitFor("PiggyBankIndicator/button/countdown");
    Play(1.2s);
    Shot("piggy-bank-hud-full");
    OpenPopup();
    EXPECT_TRUE(Shows("piggyBank_Popup/time"));
    // Until the countdown's next second has replaced the opening's "00:00".
    Play(1s);
    Shot("piggy-bank-popup-full");
    Tap("piggyBank_Popup/help");
    WaitFor("piggyBankInfo_Popup/next");
    Play(0.6s);
    EXPECT_THAT(TextOf("piggyBankInfo_Popup"), testing::Not(HasSubstr("piggy_bank")));
    Shot("piggy-bank-info");
    Tap("piggyBankInfo_Popup/close");
    WaitUntilGone("piggyBankInfo_Popup");

    Tap("piggyBank_Popup/deal/purchase");
    WaitFor("storeSheet_Popup/buy");
    Play(0.6s);
    Tap("storeSheet_Popup/buy");
    // The purchase is over when the bank is filling again, so the popup opened next belongs to the
    // new bank.
    WaitUntil("an empty bank", [&] { return bank().currentState() == State::filling; });
    OpenPopup();
    EXPECT_TRUE(Shows("piggyBank_Popup/deal/okay"));
    Shot("piggy-bank-popup-after-purchase");
}

} // namespace
} // namespace marnavo
