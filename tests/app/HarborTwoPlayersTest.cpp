#include "core/time/TimeManagerCore.h"
#include "map/buildings/Ports.h"
#include "map/harbor/Ship.h"
#include "model/Player.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "rules/ExecutionContext.h"
#include "rules/ScriptEngine.h"
#include "sandbox/OtherPlayers.h"
#include "social/harbor/HarborChatController.h"
#include "support/SecondGame.h"
#include "tools/playtest/Playtest.h"
#include "ui/social/harbor/ShipScreen.h"

#include <gmock/gmock.h>

namespace marnavo {
namespace {

using State = ShipState;

constexpr char secondLine[] = "سلام ناخدا، من هم آمدم";

Harbor& OwnHarbor() {
    return dynamic_cast<Harbor&>(Playtest::Element("harbor"));
}

HarborShip& OwnShip() {
    return *OwnHarbor().harborShip;
}

std::shared_ptr<HarborShipData> ShipData() {
    return OwnShip().shipData();
}

// The member of the ship who is neither this player nor one of the sandbox's own.
std::shared_ptr<PlayerRecord> OtherRealMember() {
    const auto data = ShipData();
    return data ? SecondPlayerAmong(data->leaderBoard->topPlayers) : nullptr;
}

int SecondsTo(int time) {
    return std::max(time - TimeManagerCore::UtcNowTimestamp(), 0);
}

// Whether a city as full as this one has what the line asks for, or must buy the rest.
bool Stocked(const ShipOrderLine& line) {
    const Requirement good(*line.productType, line.productCount);
    return Player::instance()->storage.Count(good.type()) >= good.count;
}

// Both players are real clients of one sandbox and one broker: this one in the test, in English, and the other in a
// program of its own, in Persian. They enrol on one ship, the other's loads fill the slots that this one sees and its
// line reaches this one's chat, and after the deadline each collects the rewards of its rank once. The ships come at
// the fast pace, in real time: a little over five minutes.
TEST(HarborTwoPlayersTest, TwoRealClientsLoadOneShipTogetherAndEachCollectsOnce) {
    const RealServers servers("--city full --social-pace fast");
    SecondGame second(servers.address, servers.folder);
    second.Play({"tap building harbor", "wait harbor_Popup/finishReach", "play 1", "tap harbor_Popup/finishReach",
                 "tap consumeGem_Popup/accept", "wait harbor_Screen/products", "play 1",
                 "shot harbor-two-players-coming-fa_IR"});

    Playtest game(RealClient(servers.address));
    game.Start();
    game.Tap(OwnHarbor());
    game.WaitFor("harbor_Popup/finishReach");
    game.Play(1s);
    game.Tap("harbor_Popup/finishReach");
    game.Tap("consumeGem_Popup/accept");
    game.WaitFor("harbor_Screen/products");

    // Whichever enrolled first, the other sails on its ship; the coming screen's refreshes bring the other aboard.
    game.WaitUntil("the other player aboard", [] { return OtherRealMember() != nullptr; }, 120s);
    const std::int32_t otherId = OtherRealMember()->id;
    ASSERT_EQ(OwnShip().state, State::enrolledShipComing);
    game.Play(1s);
    Shot(game, "harbor-two-players-coming");

    // Once the ship is in, the other fills a slot of each of two lines, buying what its city lacks, and says hello.
    const int first = 0;
    const int other = 1;
    std::vector<std::string> lines{Format("play {0}", SecondsTo(ShipData()->arrivalTime) + 3),
                                   "wait harbor_Screen/lines"};
    for (const int line : {first, other}) {
        lines.insert(lines.end(), {Format("tap harbor_Screen/lines/cell#{0}/load", line), "play 1"});
        if (!Stocked(*ShipData()->shipOrderLines.at(line)))
            lines.insert(lines.end(), {"tap buyRequirements_Popup/accept", "play 2"});
    }
    lines.push_back("tap harbor_Screen/chat");
    std::ranges::copy(SayLines("harbor_Screen/chatPanel", secondLine), std::back_inserter(lines));
    lines.push_back("shot harbor-two-players-chat-fa_IR");
    second.Play(lines);
    game.WaitUntil("the ship in", [] { return OwnShip().state == State::haveShipLoading; }, 120s);
    const auto freeOf = [](int line) { return ShipData()->shipOrderLines.at(line)->availableSlots; };
    const int freeBefore[] = {freeOf(first), freeOf(other)};
    const int loaded =
        ShipData()->shipOrderLines.at(first)->productCount + ShipData()->shipOrderLines.at(other)->productCount;

    // This player fills a slot of a third line, so that it has a score of its own.
    const int own = 2;
    const int ownFree = freeOf(own);
    game.Tap(Format("harbor_Screen/lines/cell#{0}/load", own));
    game.Play(0.5s);
    if (game.Shows("buyRequirements_Popup/accept"))
        game.Tap("buyRequirements_Popup/accept");
    game.WaitUntil("this player's load", [&] { return freeOf(own) <= ownFree - 1; });

    // The other's loads reach this screen at its next refreshes: its score, and the slots that it filled.
    game.WaitUntil(
        "the other player's loads", [&] { return OtherRealMember() && *OtherRealMember()->score == loaded; }, 90s);
    EXPECT_LE(freeOf(first), freeBefore[0] - 1);
    EXPECT_LE(freeOf(other), freeBefore[1] - 1);
    game.Tap("harbor_Screen/chat");
    game.WaitUntil(
        "the other player's line",
        [&] {
            for (const auto& line : HarborChatController::instance()->GetChatList())
                if (line->player && line->player->id == otherId && *line->message == secondLine)
                    return true;
            return false;
        },
        60s);
    game.WaitForText(secondLine);
    game.Play(1s);
    Shot(game, "harbor-two-players-chat");
    game.Tap("harbor_Screen/chat");

    // After the deadline both see the results, and each collects once.
    second.Play({Format("play {0}", SecondsTo(ShipData()->deadline) + 8), "wait harbor_Screen/collect", "play 1",
                 "shot harbor-two-players-results-fa_IR", "tap harbor_Screen/collect", "gone harbor_Screen", "play 2",
                 "restart", "tap building harbor", "wait harbor_Popup", "play 1",
                 "shot harbor-two-players-after-fa_IR"});
    game.WaitUntil(
        "the deadline", [] { return OwnShip().state == State::shipDeadlinePassed; },
        Seconds(SecondsTo(ShipData()->deadline) + 60));
    game.WaitFor("harbor_Screen/collect");
    game.Play(1s);
    Shot(game, "harbor-two-players-results");
    const auto data = ShipData();
    ASSERT_TRUE(data->leaderBoard->topPlayers.size() >= 3u);
    auto& screen = *game.WaitFor("harbor_Screen").Get<HarborScreen>();
    ExecutionContext context("harbor", &OwnHarbor());
    context.Arguments = {
        {"localRank", data->localRank}, {"totalShipMembers", data->members}, {"localLeaguePoint", screen.gainedScore}};
    const Requirements granted(ScriptEngine::instance()->GetVariable("@finalLeaguePointReward", context).AsMap());
    int points = 0;
    for (const Requirement& reward : granted)
        if (reward.type() == ResourceType::leaguePoint)
            points += reward.count;
    const int leaguePoints = Player::instance()->leaguePoints();
    game.Tap("harbor_Screen/collect");
    game.WaitUntilGone("harbor_Screen");
    game.WaitUntil("the next enrolment's wait", [] { return OwnShip().state == State::noShipWaiting; }, 30s);
    EXPECT_EQ(Player::instance()->leaguePoints(), leaguePoints + points);
    const int nextEnrolment = OwnShip().data()->nextHarborEnrollAt;
    EXPECT_EQ(second.Finish(), 0) << second.log();

    // After a restart the harbor waits for the same next enrolment, or offers it once its time has come (a minute at
    // the fast pace, which a slow machine can spend on the second client and the restart), and the rewards are kept.
    game.Restart();
    game.Tap(OwnHarbor());
    game.WaitFor("harbor_Popup");
    EXPECT_FALSE(OwnShip().data()->harborData);
    EXPECT_EQ(OwnShip().data()->nextHarborEnrollAt, nextEnrolment);
    EXPECT_EQ(OwnShip().state,
              TimeManagerCore::UtcNowTimestamp() < nextEnrolment ? State::noShipWaiting : State::noShipCanEnroll);
    EXPECT_EQ(Player::instance()->leaguePoints(), leaguePoints + points);
    EXPECT_THAT(game.log().messages(Ulvlogger::LogLevel::Error), testing::ElementsAre());
}

} // namespace
} // namespace marnavo
