/*
 * Checks how the client follows the tribes' shared event: which state it settles in, how it orders
 * and colours the tribes, and what it does when an answer, a tribe or the harbor is absent. The
 * fixture answers the tribe and event requests from its own fields and reads them again at each
 * request, so a field changed in mid-test shows in the next answer. A changed event record reaches
 * the manager through AskForCurrent, and the state is read after that. Each test starts the game
 * before it touches the manager or the player.
 */
#include "social/coop/Coop.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/time/TimeManagerCore.h"
#include "model/MapElementType.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/LoadRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/City.h"
#include "social/coop/CoopDataChatController.h"
#include "social/coop/CoopManager.h"
#include "support/PlaytestFixture.h"
#include "tools/playtest/SandboxTransport.h"
#include "ui/GUIUtils.h"

namespace marnavo {
namespace {

using State = CoopState;

// The scores are all equal, so an order seen in a test cannot come from one tribe outscoring
// another.
std::shared_ptr<LightTribeRecord> Involved(std::int64_t id, const std::string& name) {
    auto tribe = std::make_shared<LightTribeRecord>();
    tribe->id = id;
    tribe->name = name;
    tribe->score = 0;
    return tribe;
}

// The player in tribe 12, which has not enrolled; the server answers "coop/current" with the test's record.
class CoopTest : public PlaytestFixture {
protected:
    void SetUp() override {
        tribe.id = 12;
        tribe.name = "Simorgh";
        tribe.description = "";
        tribe.members = {};
        tribe.hasEnrolledForCoop = 0;
        // An hour ahead, beyond the longest wait of a test (120 seconds), so the enrolment does
        // not open while one runs.
        tribe.nextCoopEnrollAt = TimeManagerCore::UtcNowTimestamp() + 3600;
        // Id 0 with no times stands for no event; a test that needs a running one sets an id and a
        // window around the present.
        current.id = 0;
        current.startTime = 0;
        current.endTime = 0;
        network().intercept = [this](const HttpRequest& request) -> std::optional<HttpResponse> {
            const std::string path = SandboxTransport::PathOf(request);
            if (path == "tribe/getmytribe") {
                // Being without a tribe (404) is kept apart from a failing server (500). It is
                // checked first, so tribeAnswers has no effect while inTribe is false.
                if (!inTribe)
                    return HttpResponse{.code = 404};
                return HttpResponse{.code = tribeAnswers ? 200 : 500, .body = tribe.Write()};
            }
            if (path == "coop/current")
                return HttpResponse{.code = currentCode, .body = current.Write()};
            return std::nullopt;
        };
    }

    static CoopManager& coop() { return *CoopManager::instance(); }

    // What a server failure logs.
    void AllowServerFailures() {
        for (const char* text : {"Server error", "retries for url", "ServerErrorCode"})
            AllowError(text);
    }

    // The call just starts the request; the half second of play lets the answer arrive and the
    // state follow before the test reads it.
    void AskForCurrent() {
        coop().GetCurrentCoop();
        Play(0.5s);
    }

    TribeData tribe;
    CoopData current;
    bool inTribe = true;
    bool tribeAnswers = true;
    int currentCode = 200;
};

TEST_F(CoopTest, AFailedRequestForTheEventLetsTheNextOneAsk) {
    AllowServerFailures();
    Start();
    Play(0.5s);
    currentCode = 500;
    // Counted here so that the requests made during the start are not taken for this one.
    const int before = network().CountRequests("coop/current");
    coop().GetCurrentCoop();
    // The flag stays up while the request is still being tried, hence the long patience. The code
    // may return to 200 after that: any earlier, a retry could succeed and there would be no
    // failure to recover from.
    WaitUntil("the request to fail", [&] { return !coop().isRequestedCurrentCoopAPI; }, 120s);
    currentCode = 200;
    // Taken once the retries are over, so they are part of this count and a higher one later can
    // come just from a new request.
    const int failed = network().CountRequests("coop/current");
    EXPECT_GT(failed, before);
    AskForCurrent();
    EXPECT_GT(network().CountRequests("coop/current"), failed) << "asked again after the failure";
}

TEST_F(CoopTest, ARewardThatCameWithTheRecordLeavesNoWaitOnceCollected) {
    auto reward = std::make_shared<CoopRewardData>();
    reward->tribesMembersLevelsSumOnLastReward = 40;
    reward->tribesMembersLevelsAvgOnLastReward = 10;
    reward->uncollectedScore = 120;
    // The fixture's own tribe. The reward names event 4 while the record's own id stays 0, so it
    // is left from an event that is no longer running.
    reward->assignedToTribeId = 12;
    reward->assignedToCoopId = 4;
    current.coopReward = reward;
    Start();
    Play(0.5s);
    // The closing marker came; the reward then arrived through the record rather than the notification.
    coop().SwitchToWaitingMode();
    AskForCurrent();
    EXPECT_EQ(coop().coopState(), State::CollectReward);
    EXPECT_EQ(coop().coop->coopPoint(), 120);

    // The server's record has to lose the reward too, or a later answer would still offer what has
    // been collected.
    current.coopReward = nullptr;
    coop().SetStateAfterRewardCollect();
    EXPECT_EQ(coop().coopState(), State::NotEnrolled);
    EXPECT_FALSE(coop().waitingForPlayerInfo);
}

TEST_F(CoopTest, WithoutATribeRecordOrATribeListTheEndAndTheLookupsHoldBack) {
    inTribe = false;
    current.id = 5;
    // The window spans the present, from a minute ago to ten minutes ahead, so noTribe is not
    // explained by an event that is over: the absent tribe outweighs a running one.
    current.startTime = TimeManagerCore::UtcNowTimestamp() - 60;
    current.endTime = TimeManagerCore::UtcNowTimestamp() + 600;
    Start();
    Play(0.5s);
    AskForCurrent();
    EXPECT_EQ(coop().coopState(), State::noTribe);
    EXPECT_EQ(coop().GetTribeNameById(12), "");
    // A tribe that cannot be found gets the list's colour at index 1 instead of an error.
    EXPECT_EQ(coop().GetTribeTagColorById(12).r, GUIUtils::GetCoopTribeListColor(1).r);
    // Neither call has a tribe or a list to work on; both must return and leave the state as it
    // was.
    coop().SetListOrders();
    coop().EndCurrentCoop();
    EXPECT_EQ(coop().coopState(), State::noTribe);
}

TEST_F(CoopTest, TheOwnTribeComesFirstAndTheOthersTakeTheirColours) {
    current.id = 5;
    current.startTime = TimeManagerCore::UtcNowTimestamp() - 60;
    current.endTime = TimeManagerCore::UtcNowTimestamp() + 600;
    // The own tribe stands third on purpose. Bringing it forward is a swap, not a shift: 30, 31,
    // 12, 33 becomes 12, 31, 30, 33, so 31 keeps index 1.
    current.tribesInvolved = {Involved(30, "Homa"), Involved(31, "Toos"), Involved(12, "Simorgh"),
                              Involved(33, "Rakhsh")};
    auto proposal = std::make_shared<CoopShipProposal>();
    proposal->id = 77;
    proposal->products = {{1, 6}};
    proposal->finishScore = 30;
    current.shipProposals = {proposal};
    Start();
    Play(0.5s);
    AskForCurrent();
    EXPECT_EQ(coop().coopState(), State::DuringTheEvent);
    const auto& tribes = coop().GetCoopData()->tribesInvolved;
    EXPECT_EQ(tribes[0]->id, 12);
    EXPECT_EQ(tribes[2]->id, 30) << "the former first takes the own tribe's place";
    ASSERT_EQ(coop().GetCoopData()->shipProposals.size(), 1);
    EXPECT_EQ(coop().GetCoopData()->shipProposals[0]->id, 77);
    EXPECT_EQ(coop().GetTribeNameById(33), "Rakhsh");
    // Tribe 99 is not in the list and falls back to colour 1, which is also the colour of tribe 31
    // by its index. The own tribe's colour has to differ from it.
    const Color unknown = coop().GetTribeTagColorById(99);
    const Color second = coop().GetTribeTagColorById(31);
    EXPECT_EQ(unknown.g, GUIUtils::GetCoopTribeListColor(1).g);
    EXPECT_EQ(second.g, GUIUtils::GetCoopTribeListColor(1).g);
    EXPECT_NE(coop().GetTribeTagColorById(12).g, second.g);
}

// A city whose record has no harbor. Its lookups of the tribe's ship say so only where the event needs the ship: while
// the tribe takes part, for the ship that it holds, the ship that it chooses and the ship that the closing sends off.
TEST_F(CoopTest, WithoutAHarborOnlyTheStepsOfTheTribesEventLogThatTheShipIsMissing) {
    constexpr const char* missing = "Harbor building could not be found.";
    // Counts over the whole log so far, so the expected 1, 2 and 3 below each mean exactly one new
    // line per step.
    const auto logged = [&] {
        return std::ranges::count_if(log().messages(Ulvlogger::LogLevel::Error),
                                     [&](const std::string& line) { return Contains(line, missing); });
    };
    StartWith([](sandbox::City& city) { city.RemoveBuilding(*city.FindBuilding(MapElementType::harbor)); });
    Play(0.5s);
    ASSERT_FALSE(CoopManager::harbor());
    AskForCurrent();
    EXPECT_EQ(coop().coopState(), State::NotEnrolled);
    // The closing's step outside the tribe's part, and the tribe's change that clears its ship.
    coop().HandleShipFullyDelivered();
    coop().RemoveCoopShipData();
    EXPECT_EQ(logged(), 0) << "no event: the lookups are silent";

    AllowError(missing);
    current.id = 5;
    current.startTime = TimeManagerCore::UtcNowTimestamp() - 60;
    current.endTime = TimeManagerCore::UtcNowTimestamp() + 600;
    current.tribesInvolved = {Involved(12, "Simorgh"), Involved(30, "Homa")};
    auto held = std::make_shared<CoopShipProposal>();
    held->id = 77;
    held->products = {{1, 6}};
    held->finishScore = 30;
    // The assignment to tribe 12 makes this the ship that the tribe holds, which is why the record
    // alone already leads to a lookup of the harbor.
    held->assignedToTribeId = 12;
    held->gainedScore = 0;
    current.shipProposals = {held};
    AskForCurrent();
    ASSERT_EQ(coop().coopState(), State::DuringTheEvent);
    EXPECT_EQ(logged(), 1) << "the record shows the tribe's ship";

    auto chosen = std::make_shared<CoopMQTTNotification>();
    chosen->newChosenShipProposal = held;
    // Handed straight to the controller, so the choice does not depend on a message travelling
    // through the broker.
    coop().dataChatController->ProcessChatMessage(chosen);
    EXPECT_EQ(logged(), 2) << "the tribe's choice";
    // The same call was silent before the event; now that the tribe takes part, it logs.
    coop().HandleShipFullyDelivered();
    EXPECT_EQ(logged(), 3) << "the closing";
}

TEST_F(CoopTest, InTheFirstVersionWithoutARewardRecordTheEventsOwnValuesHold) {
    current.id = 9;
    current.startTime = 100;
    current.endTime = 200;
    current.tribesMembersLevelsSumOnCoopStart = 30;
    current.tribesMembersLevelsAvgOnCoopStart = 10;
    Start();
    Play(0.5s);
    AskForCurrent();
    Coop& model = *coop().coop;
    // Version 1 makes the model take its points from the player's loaded data, which the loop
    // below changes directly.
    model.coopVersion = 1;
    const auto& loaded = Player::instance()->loadedData;
    // Just a positive number counts as uncollected: 0 and -2 do not. The pair with 5 has to come
    // last, because coopPoint() below reads what the loop leaves behind.
    for (const auto& [points, uncollected] : {std::pair{0, false}, {-2, false}, {5, true}}) {
        loaded->uncollectedCoopRewardPoint = points;
        EXPECT_EQ(model.HasUncollectedCoopReward(), uncollected) << points;
    }
    EXPECT_EQ(model.coopPoint(), 5);
    EXPECT_EQ(model.id(), 9);
    // With no reward record to take them from, the sum and the average are those noted at the
    // event's start, 30 and 10.
    EXPECT_EQ(model.tribesMembersLevelsSum(), 30);
    EXPECT_EQ(model.tribesMembersLevelsAvg(), 10);
}

TEST_F(CoopTest, TheShipChannelWaitsForTheTribeWithOnePollAtATime) {
    AllowServerFailures();
    tribeAnswers = false;
    Start();
    Play(0.5s);
    ASSERT_FALSE(Player::instance()->tribe->IsTribeDataCatched());
    // Declared before the two tasks and so destroyed after them: a poll that is still suspended
    // never outlives its channel.
    CoopShipDataChatController channel;
    const Task<> first = channel.UpdateChatState();
    // Started while the first poll is suspended, so it finds one running and ends at once instead
    // of polling twice.
    const Task<> second = channel.UpdateChatState();
    Play(0.2s);
    EXPECT_FALSE(first.done()) << "waits for the tribe";
    EXPECT_TRUE(second.done()) << "leaves it to the poll that runs";
    // Set before the request below, which would otherwise fail again and leave the first poll
    // waiting.
    tribeAnswers = true;
    Player::instance()->tribe->RequestTribeData();
    WaitUntil("the poll to end", [&] { return first.done(); });
}

} // namespace
} // namespace marnavo
