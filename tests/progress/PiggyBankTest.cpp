/*
 * Drives the piggy bank's controller with events emitted in the script engine, and checks its
 * state, countdown and reminder and the indicator in the HUD. SetUp starts the game, waits for the
 * bank to be filling and then swaps the script's updateState for a counter. A case first sets the
 * end date with EndIn and then announces a state with Report, as it is on that report that a
 * countdown may start.
 */
#include "base/Format.h"
#include "core/time/TimeManagerCore.h"
#include "engine/scene/World.h"
#include "jshost/JsScriptEngine.h"
#include "progress/piggybank/PiggyBankController.h"
#include "support/PlaytestFixture.h"

namespace marnavo {
namespace {

using State = PiggyBankController::State;

// The bundle's bank is replaced where a case needs another end, and its requests to update are counted.
class PiggyBankTest : public PlaytestFixture {
protected:
    PiggyBankController& bank() { return *PiggyBankController::instance(); }

    void Js(const std::string& code) { JsScriptEngine::ExecuteRawJsSync(code); }
    // The end is fixed as a timestamp at the moment of the call, so time played later eats into
    // it: EndIn(3) and then Play(1s) leave about two seconds.
    void EndIn(int seconds) {
        Js(Format("PiggyBankController.getEndDate = () => {0};", TimeManagerCore::UtcNowTimestamp() + seconds));
    }
    // The state goes between quotes, so even a number arrives as a string, such as '2'. The short
    // play lets the event take effect before the caller checks.
    void Report(std::string_view state, std::string_view previous) {
        Js("_emitEvent('PiggyBankStateUpdated', {state: '" + std::string(state) + "', previousState: '" +
           std::string(previous) + "'});");
        Play(0.2s);
    }
    // So that the few frames of a case fall within one second of the clock that the countdowns read.
    void StartOfASecond() {
        const auto now = TimeManagerCore::UtcNow().time_since_epoch();
        // At 0.3 s past a second this advances 0.72 s: 0.7 s to the boundary and 0.02 s beyond it.
        clock().Advance(1s - (now - std::chrono::floor<std::chrono::seconds>(now)) + 0.02s);
        Step();
    }
    int UpdatesRequested() {
        return static_cast<int>(JsScriptEngine::ExecuteRawJsSync("globalThis.updates || 0").AsDouble());
    }

    void SetUp() override {
        Start();
        WaitUntil("the bank's state", [&] { return bank().currentState() == State::filling; });
        Js("PiggyBankController.updateState = () => { globalThis.updates = (globalThis.updates || 0) + 1; };");
    }
};

TEST_F(PiggyBankTest, StatesAreFollowedByNameOrNumberAndABadOneIsIgnored) {
    EXPECT_EQ(bank().packName(), "piggy_bank_sale");
    EXPECT_EQ(bank().localNotificationReminderTime(), 6 * 3600);
    Report("2", "filling");
    EXPECT_EQ(bank().currentState(), State::purchasable);
    Report("Full", "purchasable");
    EXPECT_EQ(bank().currentState(), State::purchasable) << "names are case-sensitive";
    Report("expired", "nonsense");
    EXPECT_EQ(bank().currentState(), State::expired) << "a bad previous state still sets the state";
}

TEST_F(PiggyBankTest, AFullBankCountsDownOnceToItsEndAndThenAsksTheBundleOnce) {
    EndIn(3);
    Report("full", "purchasable");
    Play(1s);
    // Were a second countdown started, it would run to the later end.
    EndIn(20);
    Report("full", "full");
    // After this play about 5.4 s have passed since the first end was set: beyond that end at 3 s,
    // but short of the later one near 21 s. The next 20 s pass that one too, and the count must
    // still be one.
    Play(4s);
    EXPECT_EQ(UpdatesRequested(), 1);
    Play(20s);
    EXPECT_EQ(UpdatesRequested(), 1);
}

TEST_F(PiggyBankTest, AFullBankWhoseEndHasPassedStartsNothing) {
    EndIn(-5);
    Report("full", "purchasable");
    Play(3s);
    // An end already in the past must not be taken for a countdown that has just run out.
    EXPECT_EQ(UpdatesRequested(), 0);
    EXPECT_EQ(bank().currentState(), State::full);
}

TEST_F(PiggyBankTest, TheReminderOfAFullBankComesItsReminderTimeBeforeTheEnd) {
    const int reminder = bank().localNotificationReminderTime();
    const auto reminders = [&] {
        // Cleared first, so that the list returned holds what this one call has scheduled.
        platform().notifications().CancelAll();
        bank().SetLocalNotificationReminder();
        Play(0.2s);
        return platform().notifications().scheduled;
    };
    EndIn(reminder + 100);
    EXPECT_TRUE(reminders().empty()) << "only a full bank is reminded of";
    Report("full", "purchasable");
    StartOfASecond();
    EndIn(reminder + 100);
    const auto early = reminders();
    ASSERT_EQ(early.size(), 1u);
    // The delay is the time left less the reminder time. With 100 s to spare it is 100, with none
    // it is 0 and the reminder still comes, and with one second too few there is none.
    EXPECT_EQ(early.front().delaySeconds, 100);
    EXPECT_EQ(early.front().text, "Your piggy bank is full, and its time is nearly up. Break it open!");
    StartOfASecond();
    EndIn(reminder);
    const auto atOnce = reminders();
    ASSERT_EQ(atOnce.size(), 1u);
    EXPECT_EQ(atOnce.front().delaySeconds, 0);
    StartOfASecond();
    EndIn(reminder - 1);
    EXPECT_TRUE(reminders().empty());

    // As the game goes to the background.
    EndIn(reminder + 3600);
    platform().notifications().CancelAll();
    World::current().NotifyPause(true);
    Play(0.5s);
    EXPECT_THAT(platform().notifications().scheduled,
                testing::Contains(testing::Field(&LocalNotification::text, testing::HasSubstr("piggy bank is full"))));
}

TEST_F(PiggyBankTest, TheHudCountsDownAgainInALaterFullPeriod) {
    WaitFor("PiggyBankIndicator/button");
    EXPECT_EQ(TextOf("PiggyBankIndicator/button/fill/amount"), "0/800");
    EXPECT_FALSE(Shows("PiggyBankIndicator/button/greenFrame"));
    EndIn(2);
    Report("full", "purchasable");
    WaitUntil("the countdown's end", [&] { return UpdatesRequested() == 1; });
    EXPECT_FALSE(Shows("PiggyBankIndicator/button/countdown/time"));

    // Leaving the full state closes the first period, so the next report of a full bank must start
    // a countdown although one has already run out.
    Report("purchasable", "full");
    EXPECT_TRUE(Shows("PiggyBankIndicator/button/greenFrame"));
    EndIn(3725);
    Report("full", "purchasable");
    Play(1.5s);
    EXPECT_TRUE(Shows("PiggyBankIndicator/button/countdown"));
    // 3725 s are 01:02:05, and the 1.7 s played since then have brought the time down by one shown
    // second.
    EXPECT_EQ(TextOf("PiggyBankIndicator/button/countdown/time"), "01:02:04");
}

} // namespace
} // namespace marnavo
