/*
 * Plays a tribe's coop event against the sandbox server, from enrolment to the collected reward.
 * The setup founds the tribe, stocks the city and restarts; small steps then start the event,
 * choose a ship and load it. A load changes the ship at once but waits in a batch before it is
 * sent, so the tests look both at the ship and at what was sent. A ship can be loaded only after
 * the event has started, a proposal is chosen and the ship's data has come.
 */
#include "base/Strings.h"
#include "base/SubtractiveRandom.h"
#include "core/AppController.h"
#include "core/UserPrefs.h"
#include "core/net/ServerLink.h"
#include "engine/scene/World.h"
#include "map/buildings/LightHouse.h"
#include "map/buildings/Ports.h"
#include "map/harbor/CoopShip.h"
#include "map/harbor/ShipElement.h"
#include "map/harbor/ShipLineLoadController.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "rules/ExecutionContext.h"
#include "rules/ScriptEngine.h"
#include "sandbox/City.h"
#include "sandbox/features/Features.h"
#include "social/coop/Coop.h"
#include "social/coop/CoopManager.h"
#include "social/coop/CoopRequests.h"
#include "support/CoopSteps.h"
#include "support/PlaytestFixture.h"
#include "ui/screens/Navigator.h"

#include <nlohmann/json.hpp>

namespace marnavo {
namespace {

using State = CoopState;

// The full city, whose harbor is open, as the creator of a new tribe. The sandbox plays the event at the fast pace.
class CoopPlaytest : public PlaytestFixture {
protected:
    CoopPlaytest() : PlaytestFixture("full") {}

    void SetUp() override {
        Launch();
        server().options().socialPace = sandbox::SocialPace::fast;
        WaitUntilLoaded();
        ASSERT_TRUE(Post("tribe/create", "name=Simorgh&description=Friends&status=0&gems=0&cgem=0").ok());
        ScriptEngine::instance()->FireEvent(ExecutionContext("tribe", nullptr, "OnCreate"));
        // Sent before the city is opened below, so the copy that is edited and saved already holds
        // what the waiting events changed.
        SendEvents();
        // Enough of every good that a ship may ask for.
        sandbox::City city = server().OpenCity(Player::instance()->id());
        for (const std::string& good : sandbox::GoodsToAskFor(city))
            city.Add(sandbox::ItemNamed(good), 60);
        // The goods are added on the server's side, where the running game does not see them. The
        // restart makes it load the saved city.
        server().players().Save(city.data());
        Restart();
        WaitUntil("the tribe", [&] { return tribe().tribeData != nullptr; });
    }

    static CoopManager& coop() { return *CoopManager::instance(); }
    static Tribe& tribe() { return *Player::instance()->tribe; }
    static CoopShip& ship() { return *Element<Harbor>("harbor").coopShip; }
    static std::int64_t tribeId() { return tribe().tribeData->id; }

    NetworkResult Post(const std::string& path, const std::string& form = {}) {
        const Task<NetworkResult> sent =
            ServerLink::SendAPIRequestAsync({.url = AppController::baseURL() + path, .content = form});
        WaitUntil(path, [&] { return sent.done(); });
        return sent.result();
    }

    void WaitForState(State state, Seconds patience = 30s) { WaitForCoopState(*this, state, patience); }

    void StartEvent() { StartCoopEvent(*this); }

    int Choose(std::int64_t proposalId) { return ChooseCoopShip(*this, proposalId); }

    static std::shared_ptr<CoopShipProposal> FreeProposal() { return FreeCoopProposal(); }

    // As the load cell does: the rules take the goods, then the ship takes the slot.
    void Load(std::size_t row) {
        const auto line = ship().shipData()->shipOrderLines.at(row);
        line->shipType = 3;
        ExecutionContext check("harbor", nullptr, "OnCoopShipLoadSlot");
        // The count is the goods of one slot. Where a slot takes 3, the rules take 3 goods while
        // the free slots fall by 1. The check comes first, so a load that the rules refuse takes
        // nothing.
        check.Arguments = {{"product", *line->productType}, {"count", line->productCount}};
        ASSERT_TRUE(ScriptEngine::instance()->FireCheck(check));
        ExecutionContext event("harbor", nullptr, "OnCoopShipLoadSlot");
        event.Arguments = check.Arguments;
        ScriptEngine::instance()->FireEvent(event);
        ShipLineLoadController::LoadLine(line, Element<Harbor>("harbor").id, 0, 0, {});
    }

    // Needs a ship: shipData() is null before one is chosen and again once the ship is full and
    // gone.
    static int Free(std::size_t row) { return ship().shipData()->shipOrderLines.at(row)->availableSlots; }
};

// In Persian and in English, for the pictures.
class CoopJourney : public CoopPlaytest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        options().locale = GetParam();
        CoopPlaytest::SetUp();
    }
};

TEST_P(CoopJourney, EnrolmentStartsTheEventWhoseProposalsKeepTheirOrderAndWhoseShipIsLoadedInBatches) {
    StartEvent();
    Play(0.5s);
    Shot("coop-started-toast");
    const CoopData& held = *coop().GetCoopData();
    EXPECT_EQ(held.tribesInvolved.front()->id, tribeId()) << "the own tribe first";
    EXPECT_GE(held.tribesInvolved.size(), 3);
    EXPECT_EQ(coop().coop->GetRewardCheckpoints(), (std::vector<int>{40, 100, 180}));

    // The order is the one that the event's id gives the server's order.
    const NetworkResult current = Post("coop/current");
    const auto served = Decode<CoopData>(current.data);
    auto expected = *served->shipProposals;
    // Redoes the shuffle with the event's id as its seed. Each place k is swapped with one drawn
    // from k up to the end, the upper bound left out: with 3 proposals the draws are from 0 to 2,
    // from 1 to 2, and 2 alone. The last draw changes nothing.
    SubtractiveRandom random(served->id);
    for (int k = 0; k < CountOf(expected); ++k)
        std::swap(expected[k], expected[random.Next(k, CountOf(expected))]);
    ASSERT_EQ(held.shipProposals.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index)
        EXPECT_EQ(held.shipProposals[index]->id, expected[index]->id) << index;

    // The choice, confirmed over the event's topic, sails the ship in with its lines.
    const auto proposal = FreeProposal();
    ASSERT_TRUE(proposal);
    EXPECT_EQ(Choose(proposal->id), 200);
    // The 200 only says that the server took the choice. The ship's data comes later over the
    // topic, so it is waited for.
    WaitUntil("the coop ship", [&] { return ship().shipData() != nullptr; });
    EXPECT_EQ(ship().shipData()->id, proposal->id);
    WaitUntil("the ship to sail in", [&] {
        const auto element = CoopShipMovementManager::instance()->CurrentShip();
        return element && element->IsShipInArrivingStates();
    });
    EXPECT_EQ(Choose(FreeProposal()->id), 406) << "the tribe has its ship";
    Play(8s);
    Shot("coop-ship-sailing-in");
    WaitUntil(
        "the ship to berth",
        [&] { return CoopShipMovementManager::instance()->CurrentShip()->state == ShipAnimationState::arrived; }, 40s);
    Play(1s);
    Shot("coop-ship-berthed");

    // Each press takes its slot at once; the batch goes a few seconds after the last one, every load one slot, also
    // where a slot takes more than one of its good.
    const auto& lines = ship().shipData()->shipOrderLines;
    const auto many = std::ranges::find_if(lines, [](const auto& line) { return line->productCount > 1; });
    const std::size_t row = many == lines.end() ? 0 : many - lines.begin();
    const std::size_t other = row == 0 ? 1 : 0;
    const int first = Free(row);
    const int second = Free(other);
    Load(row);
    Load(row);
    Load(other);
    EXPECT_EQ(Free(row), first - 2);
    EXPECT_EQ(Free(other), second - 1);
    // One second is shorter than the quiet time before a batch, 3 seconds by the bundle, so
    // nothing may have gone yet.
    Play(1s);
    EXPECT_TRUE(Sent("OnCoopBatchedLoadSlot").empty());
    WaitUntil("the batch", [&] { return !Sent("OnCoopBatchedLoadSlot").empty(); }, 10s);
    const auto batches = Sent("OnCoopBatchedLoadSlot");
    ASSERT_EQ(batches.size(), 1);
    const auto data = nlohmann::json::parse(batches.front().at("data"));
    // Three loads make two entries, one for each line. The amount counts slots and not goods, so
    // two loads of a slot with 3 goods still give 2.
    ASSERT_EQ(data.size(), 2);
    EXPECT_EQ(data[0]["orderLineId"], ToString(ship().shipData()->shipOrderLines[row]->id));
    EXPECT_EQ(data[0]["amount"], "2");
    EXPECT_EQ(data[0]["shipType"], "coop");
    EXPECT_EQ(data[1]["amount"], "1");
    SendEvents();
    ExpectSameAfterRestart();
    EXPECT_LE(Free(row), first - 2) << "the server took the loads";
}

TEST_F(CoopPlaytest, AFullShipSailsOutAndTheClosingBringsTheRewardThatIsCollectedOnce) {
    StartEvent();
    ASSERT_EQ(Choose(FreeProposal()->id), 200);
    WaitUntil("the coop ship", [&] { return ship().shipData() != nullptr; });
    bool delivered = false;
    const Object listener;
    coop().OnCoopShipFullyDelivered.Add(&listener, [&] { delivered = true; });
    // The last slot empties the ship: it goes, and the tribe scores.
    for (std::size_t row = 0; ship().shipData() && row < ship().shipData()->shipOrderLines.size(); ++row)
        while (ship().shipData() && Free(row) > 0)
            Load(row);
    // Nothing is played between the last load and these checks: the full ship must raise its event
    // and drop its data within that load. That is why the loop asks for the data before each read.
    EXPECT_TRUE(delivered);
    EXPECT_FALSE(ship().shipData());
    SendEvents();
    WaitUntil("the tribe's points", [&] { return coop().coop->coopPoint() > 0; });

    // Each advance in this test moves the event one stage on: first to the closing, then to the
    // collecting, then past the end.
    sandbox::AdvanceCoop(server(), tribeId());
    WaitUntil("the closing", [&] { return coop().waitingForPlayerInfo; });
    coop().SetCoopState();
    EXPECT_EQ(coop().coopState(), State::WaitingForCollectReward);
    sandbox::AdvanceCoop(server(), tribeId());
    WaitForState(State::CollectReward);
    sandbox::AdvanceCoop(server(), tribeId());
    Play(1s);
    EXPECT_EQ(coop().coopState(), State::CollectReward) << "the reward waits after the end";

    const int points = coop().coop->coopPoint();
    const auto options = coop().coop->GetCoopReward(points);
    ASSERT_FALSE(options.empty());
    const int money = Player::instance()->money();
    ASSERT_TRUE(Post("coop/collectreward", "chosenRewardType=0").ok());
    EXPECT_EQ(Post("coop/collectreward", "chosenRewardType=0").response, 409) << "once";
    // The request above settles the reward with the server. This event lets the rules hand the
    // same option, the first, to the player in the game, and the money must rise by it.
    ExecutionContext collect("coop", coop().coop.get(), "OnCoopCollectReward");
    // Items are keyed by their place, since the size is read before each is added: two items get
    // the keys 0 and 1.
    VariantMap option;
    for (const Requirement& item : options.front())
        option.Set(ToString(option.size()), VariantMap{{"name", item.product->name}, {"value", item.count}});
    collect.Arguments = {{"reward", option}};
    ScriptEngine::instance()->FireEvent(collect);
    coop().SetStateAfterRewardCollect();
    EXPECT_GT(Player::instance()->money(), money);
    EXPECT_EQ(coop().coopState(), State::NotEnrolled);
    ExpectSameAfterRestart();
    EXPECT_EQ(coop().coopState(), State::NotEnrolled) << "no reward after the restart";
}

TEST_F(CoopPlaytest, LoadsThatWaitGoBeforeTheGamePausesOrQuitsAndAKillThenLosesNothing) {
    StartEvent();
    ASSERT_EQ(Choose(FreeProposal()->id), 200);
    WaitUntil("the coop ship", [&] { return ship().shipData() != nullptr; });
    const int perSlot = ship().shipData()->shipOrderLines[0]->productCount;
    // Gives -1 while there is no ship and 0 while the player is not on the board, so waiting for a
    // positive score cannot end early. The player's id is cut to 32 bits to match the member's.
    const auto ownScore = [&] {
        const auto data = ship().shipData();
        if (!data)
            return -1;
        for (const auto& member : data->leaderBoard->topPlayers)
            if (member->id == static_cast<std::int32_t>(Player::instance()->id()))
                return static_cast<int>(member->score);
        return 0;
    };

    // The game goes to the background right after a press, and is killed there.
    Load(0);
    // The pause has to push the waiting batch into the stored events, because the kill below gives
    // no later chance to save it.
    app().engine().world().NotifyPause(true);
    EXPECT_TRUE(Contains(UserPrefs::GetString(UserPrefs::prefKey::events), "OnCoopBatchedLoadSlot"))
        << "in the recovery copy at the pause";
    Kill();
    Start();
    WaitUntil("the coop ship after the kill", [&] { return ship().shipData() != nullptr; });
    // The score must match exactly: with 3 goods a slot it is 3 here and 6 after the quit.
    WaitUntil("the load before the kill", [&] { return ownScore() == perSlot; });

    // Quitting right after a press sends it too.
    Load(0);
    Quit();
    Start();
    WaitUntil("the load before the quit", [&] { return ownScore() == 2 * perSlot; });
    // One batch for each of the two presses, counted over all three runs.
    EXPECT_EQ(Sent("OnCoopBatchedLoadSlot").size(), 2);
}

TEST_F(CoopPlaytest, ALoadBeforeTheBundleHasToldTheLimitsWaitsWithTheDefaultsAndGoes) {
    StartEvent();
    ASSERT_EQ(Choose(FreeProposal()->id), 200);
    WaitUntil("the coop ship", [&] { return ship().shipData() != nullptr; });
    // As at the harbor's start: the bundle answers a frame later.
    ship().Init(ship().data());
    // No frame is played since Init, so the bundle has not answered and the defaults still stand.
    EXPECT_EQ(ship().coopLoadSlotInActivityMaxDuration, CoopShip::defaultInActivityMaxDuration);
    EXPECT_EQ(ship().coopLoadSlotMaxBufferCount, CoopShip::defaultMaxBufferCount);
    Load(0);
    WaitUntil("the batch", [&] { return !Sent("OnCoopBatchedLoadSlot").empty(); }, 10s);
    EXPECT_EQ(ship().coopLoadSlotInActivityMaxDuration, 3) << "the bundle's value";
}

INSTANTIATE_TEST_SUITE_P(Locales, CoopJourney, testing::Values("fa_IR", "en_US"));

} // namespace
} // namespace marnavo
