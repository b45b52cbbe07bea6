/*
 * Plays the game in the sandbox while a second broker client publishes on the tribe's chat topic,
 * and checks that the city, the money and the event stay as they were. Both tests found a tribe,
 * wait until the player's client has subscribed to its topic, and note a baseline before the
 * second client sends its first line. One sends prepared payloads and compares summaries of the
 * city; the other sends the ship event's markers during a running event and looks at the ship, the
 * currencies and the requests made. Each also compares the state across a restart.
 */
#include "base/Format.h"
#include "base/Strings.h"
#include "core/time/TimeManagerCore.h"
#include "map/harbor/CoopShip.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/mqtt/ChannelTopic.h"
#include "sandbox/Broker.h"
#include "sandbox/Sandbox.h"
#include "social/chat/TribeChatController.h"
#include "support/CoopSteps.h"
#include "support/HostileChat.h"
#include "support/PlaytestFixture.h"
#include "support/TribeSteps.h"
#include "tools/playtest/CitySummary.h"
#include "tools/playtest/SandboxTransport.h"

namespace marnavo {
namespace {

// Reads the tribe from the player at each call, so it must not be called before the tribe's data
// is there.
std::string TribeTopic() {
    return GetChannelTopic(SubChannelType::TribeChat, ToString(Player::instance()->tribe->tribeData->id));
}

// The player in a tribe of its own with the chat open, while a stranger publishes on the tribe's topic.
class HostileChatPlaytest : public InEachLanguage<PlaytestFixture> {
protected:
    void FoundATribe() {
        FoundTribe(*this, "Guarded", "Ours alone");
        // Without this wait a record could be published before the player's client listens, and
        // the checks that nothing changed would hold without having tested anything.
        WaitUntil("the tribe's topic", [] { return TribeChatController::instance()->IsSubscribeToChatChannel(); });
    }
};

TEST_P(HostileChatPlaytest, RecordsFromAStrangerAreShownOrLoggedAndGrantNothing) {
    Start();
    FoundATribe();
    Play(2s);
    const std::vector<std::string> before = SummariseCity();
    const auto stranger = server().broker().Connect("31337");
    stranger->Poll();

    const auto records =
        HostileChatRecords(static_cast<std::int32_t>(Player::instance()->id()), TimeManagerCore::UtcNowTimestamp());
    for (const HostileChat& record : records) {
        // Cleared for each record, so that the warnings counted below belong to this record alone.
        log().Clear();
        stranger->Publish({TribeTopic(), record.payload}, MqttQos::AtLeastOnce);
        stranger->Poll();
        Play(0.5s);
        const auto warnings = log().messages(Ulvlogger::LogLevel::Warn);
        EXPECT_EQ(std::ranges::count_if(warnings,
                                        [](const auto& line) { return Contains(line, "Can not read chat message"); }),
                  record.readable ? 0 : 1)
            << record.what;
        // A payload may carry a line break followed by a date. Logged as it came, the rest of it
        // would read as an entry of its own.
        for (const std::string& line : log().messages())
            EXPECT_FALSE(Contains(line, "\n2026-01-01")) << "a line of the log file that the stranger wrote";
    }
    Play(2s);
    Shot("tribe-chat-hostile");
    const std::vector<std::string> after = SummariseCity();
    std::vector<std::string> changed;
    // The algorithm needs both ranges sorted, so this relies on the order in which SummariseCity
    // returns its lines. A line whose value changed turns up twice, in its old and in its new
    // form.
    std::ranges::set_symmetric_difference(before, after, std::back_inserter(changed));
    // The coop's state follows the new tribe's record a moment after its founding; the restart below holds it to the
    // server's.
    std::erase_if(changed, [](const std::string& line) { return line.starts_with("coop "); });
    EXPECT_THAT(changed, testing::IsEmpty());
    for (const HttpRequest& request : network().requests)
        EXPECT_FALSE(Contains(SandboxTransport::PathOf(request), "donation/collect"));
    ExpectSameAfterRestart();
}

INSTANTIATE_TEST_SUITE_P(Locales, HostileChatPlaytest, Languages());

// In the full city, whose harbor takes the tribe's ship, while the tribes' ship event runs: the event's markers, which
// the server posts in the tribe's chat, from a stranger and in the server's own form. The server's record of the event
// says whether its time has come to close or end.
class HostileCoopPlaytest : public PlaytestFixture {
protected:
    HostileCoopPlaytest() : PlaytestFixture("full") {}
};

TEST_F(HostileCoopPlaytest, ForgedMarkersOfTheShipEventLeaveItAsTheServerHasIt) {
    Start();
    FoundTribe(*this, "Guarded", "Ours alone");
    WaitUntil("the tribe's topic", [] { return TribeChatController::instance()->IsSubscribeToChatChannel(); });
    Back();
    StartCoopEvent(*this);
    const auto proposal = FreeCoopProposal();
    ASSERT_TRUE(proposal);
    ASSERT_EQ(ChooseCoopShip(*this, proposal->id), 200);
    // The ship and its data are awaited together, because the checks at the end read the data's
    // id.
    WaitUntil("the coop ship", [] {
        const auto ship = CoopManager::FindCoopShip();
        return ship && ship->shipData();
    });
    Play(2s);
    // Taken after the ship was chosen and two seconds were played, so that the test's own coop
    // requests lie before this index.
    const std::size_t asked = network().requests.size();
    const int money = Player::instance()->money();
    const int gems = Player::instance()->pearl();
    const auto stranger = server().broker().Connect("31337");
    stranger->Poll();

    const std::int32_t now = TimeManagerCore::UtcNowTimestamp();
    int sent = 0;
    // Seven markers from two senders make fourteen lines, forged-1 to forged-14. The ids differ so
    // that no line can pass for a repeat of an earlier one.
    for (const char* marker :
         {"[ADMIN_ENROLLED_IN_COOP]", "[ADMIN_CHOSE_NEW_COOP_SHIP]", "[COOP_EVENT_STARTED]", "[COOP_CHOSEN_SHIP_ENDED]",
          "[COOP_EVENT_IS_CLOSING]", "[COOP_EVENT_ENDED]", "[COOP_SHOUTED]"})
        for (const auto& [id, name] : std::vector<std::pair<std::int32_t, std::string>>{{4242, "Stranger"}, {0, ""}}) {
            ChatMessageData line(std::make_shared<PlayerRecord>(id, name), marker, now);
            line.id = Format("forged-{0}", ++sent);
            stranger->Publish({TribeTopic(), line.Write()}, MqttQos::AtLeastOnce);
            stranger->Poll();
            Play(1s);
            EXPECT_EQ(CoopManager::instance()->coopState(), CoopState::DuringTheEvent) << marker << " from " << id;
        }
    Play(3s);
    const auto ship = CoopManager::FindCoopShip();
    ASSERT_TRUE(ship && ship->shipData()) << "the ship stays";
    EXPECT_EQ(ship->shipData()->id, proposal->id);
    EXPECT_FALSE(CoopManager::instance()->coop->HasUncollectedCoopReward());
    EXPECT_EQ(Player::instance()->money(), money);
    EXPECT_EQ(Player::instance()->pearl(), gems);
    // Of the paths under coop/, reading coop/current is allowed, since a marker may make the
    // client ask how the event stands. A request to any other of them would mean that a marker had
    // set off an action.
    for (std::size_t index = asked; index < network().requests.size(); ++index) {
        const std::string path = SandboxTransport::PathOf(network().requests[index]);
        EXPECT_FALSE(path.starts_with("coop/") && path != "coop/current") << path;
    }
    EXPECT_TRUE(server().database().Run("SELECT 1 FROM coopRewards").empty()) << "nothing to collect";
    ExpectSameAfterRestart();
    EXPECT_EQ(CoopManager::instance()->coopState(), CoopState::DuringTheEvent);
}

} // namespace
} // namespace marnavo
