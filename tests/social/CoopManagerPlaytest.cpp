#include "base/Strings.h"
#include "base/SubtractiveRandom.h"
#include "core/UserPrefs.h"
#include "engine/scene/World.h"
#include "map/buildings/Ports.h"
#include "map/harbor/CoopShip.h"
#include "map/harbor/ShipElement.h"
#include "model/Player.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/HarborRecords.h"
#include "rules/ExecutionContext.h"
#include "rules/ScriptEngine.h"
#include "sandbox/features/Features.h"
#include "social/coop/Coop.h"
#include "social/coop/CoopManager.h"
#include "support/CoopFixture.h"
#include "ui/social/coop/CoopScreen.h"

#include <nlohmann/json.hpp>

namespace marnavo {
namespace {

using State = CoopState;

// The creator of a new tribe that nobody else is in.
class CoopManagerPlaytest : public CoopFixture {
protected:
    void SetUp() override { StartAsFounder(); }
};

// In Persian and in English, for the pictures.
class CoopJourney : public InEachLanguage<CoopManagerPlaytest> {
protected:
    void SetUp() override { CoopManagerPlaytest::SetUp(); }
};

TEST_P(CoopJourney, EnrolmentStartsTheEventWhoseProposalsKeepTheirOrderAndWhoseShipIsLoadedInBatches) {
    StartEvent();
    Play(0.5s);
    Shot("coop-started-toast");
    const CoopData& held = *manager().GetCoopData();
    EXPECT_EQ(held.tribesInvolved.front()->id, myTribe()) << "the own tribe first";
    EXPECT_GE(held.tribesInvolved.size(), 3);
    EXPECT_EQ(manager().coop->GetRewardCheckpoints(), (std::vector<int>{40, 100, 180}));

    // The order is the one that the event's id gives the server's order.
    const NetworkResult current = Post("coop/current");
    const auto served = Decode<CoopData>(current.data);
    auto expected = *served->shipProposals;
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
    WaitUntil("the coop ship", [&] { return ship().shipData() != nullptr; });
    EXPECT_EQ(ship().shipData()->id, proposal->id);
    WaitUntil("the ship to sail in", [&] {
        const auto element = CoopShipMovementManager::instance()->CurrentShip();
        return element && element->IsShipInArrivingStates();
    });
    EXPECT_EQ(Choose(FreeProposal()->id), 406) << "the tribe has its ship";
    Play(8s);
    Shot("coop-ship-sailing-in");
    AwaitShipAtBerth(40s);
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
    Play(1s);
    EXPECT_TRUE(Sent("OnCoopBatchedLoadSlot").empty());
    WaitUntil("the batch", [&] { return !Sent("OnCoopBatchedLoadSlot").empty(); }, 10s);
    const auto batches = Sent("OnCoopBatchedLoadSlot");
    ASSERT_EQ(batches.size(), 1);
    const auto data = nlohmann::json::parse(batches.front().at("data"));
    ASSERT_EQ(data.size(), 2);
    EXPECT_EQ(data[0]["orderLineId"], ToString(ship().shipData()->shipOrderLines[row]->id));
    EXPECT_EQ(data[0]["amount"], "2");
    EXPECT_EQ(data[0]["shipType"], "coop");
    EXPECT_EQ(data[1]["amount"], "1");
    SendEvents();
    ExpectSameAfterRestart();
    EXPECT_LE(Free(row), first - 2) << "the server took the loads";
}

TEST_F(CoopManagerPlaytest, AFullShipSailsOutAndTheClosingBringsTheRewardThatIsCollectedOnce) {
    StartEvent();
    ASSERT_EQ(Choose(FreeProposal()->id), 200);
    WaitUntil("the coop ship", [&] { return ship().shipData() != nullptr; });
    bool delivered = false;
    const Object listener;
    manager().OnCoopShipFullyDelivered.Add(&listener, [&] { delivered = true; });
    // The last slot empties the ship: it goes, and the tribe scores.
    for (std::size_t row = 0; ship().shipData() && row < ship().shipData()->shipOrderLines.size(); ++row)
        while (ship().shipData() && Free(row) > 0)
            Load(row);
    EXPECT_TRUE(delivered);
    EXPECT_FALSE(ship().shipData());
    SendEvents();
    WaitUntil("the tribe's points", [&] { return manager().coop->coopPoint() > 0; });

    sandbox::AdvanceCoop(server(), myTribe());
    WaitUntil("the closing", [&] { return manager().waitingForPlayerInfo; });
    manager().SetCoopState();
    EXPECT_EQ(manager().coopState(), State::WaitingForCollectReward);
    sandbox::AdvanceCoop(server(), myTribe());
    WaitForState(State::CollectReward);
    sandbox::AdvanceCoop(server(), myTribe());
    Play(1s);
    EXPECT_EQ(manager().coopState(), State::CollectReward) << "the reward waits after the end";

    const int points = manager().coop->coopPoint();
    const auto options = manager().coop->GetCoopReward(points);
    ASSERT_FALSE(options.empty());
    const int money = Player::instance()->money();
    ASSERT_TRUE(Post("coop/collectreward", "chosenRewardType=0").ok());
    EXPECT_EQ(Post("coop/collectreward", "chosenRewardType=0").response, 409) << "once";
    ExecutionContext collect("coop", manager().coop.get(), "OnCoopCollectReward");
    VariantMap option;
    for (const Requirement& item : options.front())
        option.Set(ToString(option.size()), VariantMap{{"name", item.product->name}, {"value", item.count}});
    collect.Arguments = {{"reward", option}};
    ScriptEngine::instance()->FireEvent(collect);
    manager().SetStateAfterRewardCollect();
    EXPECT_GT(Player::instance()->money(), money);
    EXPECT_EQ(manager().coopState(), State::NotEnrolled);
    ExpectSameAfterRestart();
    EXPECT_EQ(manager().coopState(), State::NotEnrolled) << "no reward after the restart";
}

TEST_F(CoopManagerPlaytest, LoadsThatWaitGoBeforeTheGamePausesOrQuitsAndAKillThenLosesNothing) {
    StartEvent();
    ASSERT_EQ(Choose(FreeProposal()->id), 200);
    WaitUntil("the coop ship", [&] { return ship().shipData() != nullptr; });
    const int perSlot = ship().shipData()->shipOrderLines[0]->productCount;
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
    app().engine().world().NotifyPause(true);
    EXPECT_TRUE(Contains(UserPrefs::GetString(UserPrefs::prefKey::events), "OnCoopBatchedLoadSlot"))
        << "in the recovery copy at the pause";
    Kill();
    Start();
    WaitUntil("the coop ship after the kill", [&] { return ship().shipData() != nullptr; });
    WaitUntil("the load before the kill", [&] { return ownScore() == perSlot; });

    // Quitting right after a press sends it too.
    Load(0);
    Quit();
    Start();
    WaitUntil("the load before the quit", [&] { return ownScore() == 2 * perSlot; });
    EXPECT_EQ(Sent("OnCoopBatchedLoadSlot").size(), 2);
}

TEST_F(CoopManagerPlaytest, ALoadBeforeTheBundleHasToldTheLimitsWaitsWithTheDefaultsAndGoes) {
    StartEvent();
    ASSERT_EQ(Choose(FreeProposal()->id), 200);
    WaitUntil("the coop ship", [&] { return ship().shipData() != nullptr; });
    // As at the harbor's start: the bundle answers a frame later.
    ship().Init(ship().data());
    EXPECT_EQ(ship().coopLoadSlotInActivityMaxDuration, CoopShip::defaultInActivityMaxDuration);
    EXPECT_EQ(ship().coopLoadSlotMaxBufferCount, CoopShip::defaultMaxBufferCount);
    Load(0);
    WaitUntil("the batch", [&] { return !Sent("OnCoopBatchedLoadSlot").empty(); }, 10s);
    EXPECT_EQ(ship().coopLoadSlotInActivityMaxDuration, 3) << "the bundle's value";
}

// The reward closes the tribe's part in the event: once it is collected the tribe waits to be enrolled again, before
// the end's marker as after a restart.
TEST_F(CoopManagerPlaytest, OnceTheRewardIsCollectedTheTribeIsNotEnrolledBeforeTheEndAsAfterARestart) {
    StartEvent();
    sandbox::AdvanceCoop(server(), myTribe());
    WaitUntil("the closing", [&] { return manager().waitingForPlayerInfo; });
    sandbox::AdvanceCoop(server(), myTribe());
    WaitForState(State::CollectReward);
    ASSERT_TRUE(Post("coop/collectreward", "chosenRewardType=0").ok());
    manager().SetStateAfterRewardCollect();
    EXPECT_EQ(manager().coopState(), State::NotEnrolled);
    ExpectSameAfterRestart();
    EXPECT_EQ(manager().coopState(), State::NotEnrolled);
}

// The manager hears the coop screen's set-state event from its start, before any coop screen has been made.
TEST_F(CoopManagerPlaytest, TheCoopScreensSetStateEventMakesTheManagerWorkItsStateOut) {
    WaitForState(State::NotEnrolled);
    manager().SwitchToWaitingMode();
    CoopScreen::OnSetState.Raise();
    EXPECT_EQ(manager().coopState(), State::WaitingForCollectReward);
}

INSTANTIATE_TEST_SUITE_P(Locales, CoopJourney, Languages());

} // namespace
} // namespace marnavo
