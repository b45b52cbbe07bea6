#include "base/Format.h"
#include "base/Strings.h"
#include "core/AppController.h"
#include "core/net/ServerLink.h"
#include "map/harbor/CoopShip.h"
#include "map/harbor/ShipElement.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "rules/ExecutionContext.h"
#include "rules/ScriptEngine.h"
#include "social/coop/Coop.h"
#include "social/coop/CoopManager.h"
#include "support/CoopSteps.h"
#include "support/RunningSandbox.h"
#include "support/SecondGame.h"
#include "tools/playtest/CitySummary.h"
#include "tools/playtest/Playtest.h"
#include "ui/lists/ListUI.h"
#include "ui/social/coop/CoopScreen.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

namespace marnavo {
namespace {

using State = CoopState;

constexpr char tribeName[] = "Twin Sails";
constexpr Seconds patience = 120s;
const std::string eventView = "coop_Screen/event";
const std::string shipLines = "coopship_Screen/lines";

std::shared_ptr<PlayerRecord> OtherRealMember() {
    const auto& player = *Player::instance();
    return player.hasTribe() && player.tribe->tribeData ? SecondPlayerAmong(player.tribe->tribeData->members) : nullptr;
}

std::int64_t OwnTribe() {
    return Player::instance()->tribe->tribeData->id;
}

std::shared_ptr<HarborShipData> ShipData() {
    const auto ship = CoopManager::FindCoopShip();
    return ship ? ship->shipData() : nullptr;
}

const ShipOrderLine& Line(std::size_t row) {
    return *ShipData()->shipOrderLines.at(row);
}

// What the line's bar reads, in the words of a script, whose digits each game writes in its own language.
std::string BarOf(const ShipOrderLine& line, int filled) {
    return Format("{0} / {1}", filled, line.totalSlots);
}

std::string BarPath(std::size_t row) {
    return Format("{0}/item_{1}/middle/slots", shipLines, row);
}

void OpenLighthouse(Playtest& game, const std::string& expected) {
    game.BackToMap();
    game.Tap(TheLighthouse());
    game.WaitFor(expected);
    game.Play(1s);
}

// What the other game showed at its latest look: the texts of its nodes by their paths, with Latin digits.
std::map<std::string, std::string> LatestLook(const SecondGame& second) {
    const std::vector<std::string> lines = Split(second.printed(), "\n");
    // A look prints the screen, then a summary, which flushes it: the screen lies between the last two summaries.
    auto end = lines.size();
    while (end > 0 && !lines[end - 1].starts_with("city: "))
        --end;
    while (end > 0 && lines[end - 1].starts_with("city: "))
        --end;
    std::map<std::string, std::string> shown;
    for (auto line = end; line > 0 && !lines[line - 1].starts_with("city: "); --line) {
        const std::string& entry = lines[line - 1];
        const auto split = entry.find("  \"");
        if (split == std::string::npos || !entry.ends_with('"'))
            continue;
        std::string text = entry.substr(split + 3, entry.size() - split - 4);
        for (int digit = 0; digit < 10; ++digit)
            text = Replace(text, ToUtf8(std::u32string(1, U'\u0660' + digit)), std::string(1, '0' + digit));
        shown[entry.substr(0, split)] = text;
    }
    return shown;
}

// The other game looks at its screen, a second apart, until what it shows meets the condition.
bool OtherSees(Playtest& game, SecondGame& second,
               const std::function<bool(const std::map<std::string, std::string>&)>& condition) {
    for (int look = 0; look < 30; ++look) {
        const std::size_t before = second.Summaries().size();
        second.Play({"play 1", "print", "summary"});
        game.WaitUntil("the other's look", [&] { return second.Summaries().size() > before; }, patience);
        if (condition(LatestLook(second)))
            return true;
    }
    return false;
}

// The score that the ship's board shows next to the player's name, or -1.
int BoardScore(const std::map<std::string, std::string>& shown, const std::string& player) {
    for (const auto& [path, text] : shown)
        if (Contains(path, "coopship_Screen/") && Contains(path, "/ranking/") && path.ends_with("/name") &&
            Trim(text) == player)
            if (const auto point = shown.find(path.substr(0, path.size() - 4) + "point"); point != shown.end())
                return ParseInt(Trim(point->second)).value_or(-1);
    return -1;
}

// The filled slots that the bar of the line's cell shows, or -1.
int BarFilled(const std::map<std::string, std::string>& shown, std::size_t row) {
    for (const auto& [path, text] : shown)
        if (Contains(path, "coopship_Screen/") && Contains(path, Format("/item_{0}/", row)) &&
            Contains(path, "/middle/slots"))
            return ParseInt(Trim(Split(text, "/").front())).value_or(-1);
    return -1;
}

// A press on the line's load cell, paid with gems where the warehouse lacks the good.
void PressLoad(Playtest& game, std::size_t row) {
    game.Tap(Format("{0}/item_{1}/end/load", shipLines, row));
    for (int frame = 0; frame < 10 && !game.Shows("buyRequirements_Popup/accept"); ++frame)
        game.Play(0.05s);
    if (game.Shows("buyRequirements_Popup/accept"))
        game.Tap("buyRequirements_Popup/accept");
    game.Play(0.3s);
}

// The players who collected a reward of the event, as the sandbox logs it: "Player 1001 collected option 0 of coop
// event 3".
std::set<std::string> CollectorsOf(const std::string& log, std::int32_t event) {
    std::set<std::string> players;
    for (const std::string& line : Split(log, "\n"))
        if (const auto start = line.find("Player "); start != std::string::npos &&
                                                     line.ends_with(Format(" of coop event {0}", event)) &&
                                                     Contains(line, " collected option "))
            players.insert(Split(line.substr(start), " ").at(1));
    return players;
}

// Both players are real clients of one sandbox and one broker: this one in the test, in English, the creator of the
// tribe, and the other in a program of its own, in Persian, a plain member of it. The creator enrols the tribe and
// chooses its ship; each one's presses reach the other's ship screen, the full ship raises the tribe's points on both,
// the reward reaches both, and after a restart neither is offered it again. Under the fast pace, with the
// test moving the event's phases on.
TEST(CoopTwoPlayersTest, TwoRealClientsOfOneTribeLoadItsCoopShipTogetherAndEachTakesTheReward) {
    const RealServers servers("--city full --social-pace fast");
    const std::string database = servers.folder + "/server/sandbox.db";
    SecondGame second(servers.address, servers.folder);

    // An open tribe, which the other may join at once.
    Playtest game(RealClient(servers.address));
    game.Start();
    const Task<NetworkResult> created = ServerLink::SendAPIRequestAsync(
        {.url = AppController::baseURL() + "tribe/create",
         .content = Format("name={0}&description=We load together&status=0&gems=0&cgem=0", tribeName)});
    game.WaitUntil("the tribe", [&] { return created.done(); });
    ASSERT_TRUE(created.result().ok());
    ScriptEngine::instance()->FireEvent(ExecutionContext("tribe", nullptr, "OnCreate"));
    game.Restart();
    game.WaitUntil(
        "the tribe", [] { return Player::instance()->hasTribe() && Player::instance()->tribe->tribeData; }, patience);
    second.Play({"tap TribeButton", "wait tribe_Screen/pages/search", "tap tribe_Screen/pages/search/query",
                 Format("type {0}", tribeName), "tap tribe_Screen/pages/search/search",
                 // The search's answer may come as the row is tapped, and close its menu.
                 Format("retry tap text {0} | tap ButtonListTooltip/buttons/item_0", tribeName),
                 // One of the sandbox's members takes the player in, seconds later, as its world goes on.
                 Format("wait {0} tribe_Screen/pages/chat", patience.count()), "clear", "play 2",
                 "tap building lighthouse", "wait coop_Screen/enroll/message", "play 1", "shot coop-two-member-fa_IR",
                 "clear", "summary"});
    game.WaitUntil("the other player in the tribe", [] { return OtherRealMember() != nullptr; }, patience);
    const std::int32_t otherId = OtherRealMember()->id;
    // The other has seen the members' message by its summary; the enrolment then comes.
    game.WaitUntil("the other at the lighthouse", [&] { return !second.Summaries().empty(); }, patience);

    // The creator enrols, and the event starts for both.
    OpenLighthouse(game, "coop_Screen/enroll/enroll");
    game.Tap("coop_Screen/enroll/enroll");
    WaitForCoopState(game, State::WaitingForStart);
    game.Back();
    BringCoopPhaseNow(database, OwnTribe(), false);
    WaitForCoopState(game, State::DuringTheEvent, patience);
    game.Play(3s);

    // It takes a free ship, which then sails in on both.
    OpenLighthouse(game, eventView + "/ships/item_0");
    // A copy: the record is replaced as the event goes on.
    const std::vector<std::shared_ptr<CoopShipProposal>> proposals =
        *CoopManager::instance()->GetCoopData()->shipProposals;
    const auto free =
        std::ranges::find_if(proposals, [](const auto& proposal) { return proposal->assignedToTribeId == 0; });
    ASSERT_NE(free, proposals.end());
    const std::int64_t chosen = (*free)->id;
    const int finishScore = (*free)->finishScore;
    const int row = static_cast<int>(free - proposals.begin());
    game.WaitFor(eventView).GetInChildren<CoopEventView>(true)->shiplist->scrollTo(row, 0s);
    game.Play(0.5s);
    game.Tap(Format("{0}/ships/item_{1}", eventView, row));
    game.Tap("simpleConfirm_Popup/accept");
    // Its record may come with the answer to another request before its notice, which sails it in.
    game.WaitUntil(
        "the tribe's ship to sail in",
        [&] {
            const auto element = CoopShipMovementManager::instance()->CurrentShip();
            return ShipData() && ShipData()->id == chosen && element && element->IsShipInArrivingStates();
        },
        patience);
    // The other's ship may come after its screen has opened, and closes it then, as a new ship does: it begins again.
    second.Play({"play 2",
                 "retry clear | tap building lighthouse | wait " + eventView + "/top/goToShip | play 1 | tap " +
                     eventView + "/top/goToShip | wait " + shipLines + "/item_1/end/load",
                 "play 1", "shot coop-two-ship-fa_IR"});
    OpenLighthouse(game, eventView + "/top/goToShip");
    game.Tap(eventView + "/top/goToShip");
    game.WaitFor(shipLines + "/item_1/end/load");
    ASSERT_GE(ShipData()->shipOrderLines.size(), 2u);
    const int slots0 = Line(0).totalSlots;
    const int slots1 = Line(1).totalSlots;
    ASSERT_GE(slots0, 2);

    // Two presses here reach the other's screen once their batch is in: this player's score on the ship's board, and
    // at least as many filled slots of the first line. The tribe's simulated members load too, now and then.
    const std::string name = Player::instance()->playerName();
    PressLoad(game, 0);
    PressLoad(game, 0);
    EXPECT_LE(Line(0).availableSlots, slots0 - 2);
    const int ownScore = 2 * Line(0).productCount;
    EXPECT_TRUE(
        OtherSees(game, second,
                  [&](const auto& shown) { return BoardScore(shown, name) == ownScore && BarFilled(shown, 0) >= 2; }))
        << "the other's screen:\n"
        << second.printed();
    second.Play({"shot coop-two-loads-fa_IR", "tap " + shipLines + "/item_1/end/load",
                 "tapif buyRequirements_Popup/accept", "play 5"});
    // Its press reaches this one's screen: its score on the board, and the bar of the second line as the ship has it.
    const std::string otherName = *OtherRealMember()->name;
    const auto otherScore = [&] {
        if (!ShipData())
            return -1;
        for (const auto& member : ShipData()->leaderBoard->topPlayers)
            if (member->id == otherId)
                return static_cast<int>(member->score);
        return 0;
    };
    game.WaitUntil("the other's load", [&] { return otherScore() == Line(1).productCount; }, patience);
    EXPECT_LE(Line(1).availableSlots, slots1 - 1);
    game.WaitUntil("the bar of the second line", [&] {
        return game.TextOf(BarPath(1)) == BarOf(Line(1), Line(1).totalSlots - Line(1).availableSlots);
    });
    game.WaitForText(otherName);
    game.Play(1s);
    Shot(game, "coop-two-loads");

    // This one fills the rest: the ship sails out full, and the tribe's points rise on both.
    for (std::size_t line = 0; ShipData() && line < ShipData()->shipOrderLines.size(); ++line)
        while (ShipData() && Line(line).availableSlots > 0 && game.Shows(shipLines))
            PressLoad(game, line);
    game.WaitUntil("the ship to sail out", [&] { return !game.Shows("coopship_Screen"); }, patience);
    game.WaitUntil("the tribe's points", [] { return CoopManager::instance()->coop->coopPoint() > 0; }, patience);
    EXPECT_EQ(CoopManager::instance()->coop->coopPoint(), finishScore);
    const std::size_t looks = second.Summaries().size();
    second.Play({"gone coopship_Screen", "clear", "tap building lighthouse", "wait " + eventView + "/rewardBar",
                 Format("read {0}/rewardBar/slider/score {1}", eventView, finishScore), "play 1",
                 "shot coop-two-points-fa_IR", "clear", "print", "summary"});
    OpenLighthouse(game, eventView + "/rewardBar");
    game.WaitUntilTextOf(eventView + "/rewardBar/slider/score", ToString(finishScore));
    Shot(game, "coop-two-points");
    // Both have seen the points before the event closes.
    game.WaitUntil("the other's points", [&] { return second.Summaries().size() > looks; }, patience);

    // The close: the reward reaches both, and each takes its chest once.
    const std::int32_t event = CoopManager::instance()->GetCoopData()->id;
    game.BackToMap();
    BringCoopPhaseNow(database, OwnTribe(), true);
    WaitForCoopState(game, State::CollectReward, patience);
    second.Play({"play 3", "tap building lighthouse", "wait coopReward_Popup/options/item_0", "play 2",
                 "shot coop-two-reward-fa_IR", "tap coopReward_Popup/options/item_0", "gone coopReward_Popup", "play 6",
                 "print", "summary", "restart", "play 3", "tap building lighthouse", "wait coop_Screen/enroll/message",
                 "play 1", "shot coop-two-after-fa_IR", "clear", "print", "summary"});
    OpenLighthouse(game, "coopReward_Popup/options/item_0");
    game.Play(1s);
    Shot(game, "coop-two-reward");
    const int coins = Player::instance()->money();
    game.Tap("coopReward_Popup/options/item_0");
    game.WaitUntilGone("coopReward_Popup");
    EXPECT_GT(Player::instance()->money(), coins);
    EXPECT_EQ(second.Finish(), 0) << second.log();
    // The other took its chest as this player did: what it was given stays after its restart.
    const auto summaries = second.Summaries();
    ASSERT_GE(summaries.size(), 2u);
    std::vector<std::string> others;
    std::ranges::set_symmetric_difference(summaries.back(), summaries[summaries.size() - 2],
                                          std::back_inserter(others));
    EXPECT_THAT(others, testing::IsEmpty()) << "the other player's state before and after its restart";
    game.SendEvents();
    game.Play(5s);
    const std::vector<std::string> before = SummariseCity();
    game.Restart();
    WaitForCoopState(game, State::NotEnrolled, patience);
    game.Play(2s);
    std::vector<std::string> own;
    std::ranges::set_symmetric_difference(SummariseCity(), before, std::back_inserter(own));
    EXPECT_THAT(own, testing::IsEmpty()) << "this player's state before and after its restart";
    EXPECT_FALSE(game.Shows("coopReward_Popup"));
    const std::string log = ReadFile(servers.folder + "/sandbox.log").value_or("");
    EXPECT_THAT(CollectorsOf(log, event),
                testing::UnorderedElementsAre(ToString(Player::instance()->id()), ToString(otherId)));
    EXPECT_THAT(game.log().messages(Ulvlogger::LogLevel::Error), testing::ElementsAre());
}

} // namespace
} // namespace marnavo
