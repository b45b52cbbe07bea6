/*
 * Plays the harbor of a full city through the life of a ship: the wait before enrolment, the
 * voyage, the loading, then the reward or the cancellation and the next wait. The tests act as the
 * client does, with form posts and batches of events, and judge the outcome mostly by the city
 * that the client loads afterwards. Time moves only in Wait, which also ticks the server, so
 * between two waits the clock stands still and counts can be compared exactly. Harbor and Ship
 * read what the player last loaded, so a change has to be loaded before it is checked.
 */
#include "net/thrift/EventRecords.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/features/Features.h"
#include "tests/sandbox/SandboxFixture.h"

namespace marnavo::sandbox {
namespace {

using testing::SizeIs;

// The ships' cycle at the fast pace, while the rest of the world acts at the normal one and so takes no time.
Sandbox& WithFastShips(Sandbox& server) {
    // Hands back the same server so that it can stand in the initializer of the client, which puts
    // the fast pace in force before the client is made.
    server.options().socialPace = SocialPace::fast;
    return server;
}

// The full city has an open harbor.
class HarborTest : public testing::Test {
protected:
    // The order of these members matters: they are built from top to bottom, the server's callback
    // writes into the log, and the client needs the server.
    ManualClock clock;
    std::vector<std::string> log;
    Sandbox server{
        {.assetsFolder = MARNAVO_ASSETS_DIR, .city = "full", .log = [this](auto line) { log.push_back(line); }}};
    Client player{WithFastShips(server)};

    // The pointer belongs to the list's shared port and is good only while that port lives. A list
    // without a harbor gives null, which the callers here do not expect.
    static const PortData* HarborIn(const std::vector<std::shared_ptr<PortData>>& ports) {
        for (const auto& port : ports)
            if (port->baseData->type == static_cast<int>(MapElementType::harbor))
                return port.get();
        return nullptr;
    }
    // Looked up again at each call, so that it follows the player's latest Load. A reference kept
    // from before a Load may point into the old city.
    const PortData& Harbor() const { return *HarborIn(player.city->ports); }
    std::string BuildingId() const { return ToString(*Harbor().baseData->id2); }
    // The qualified name is needed, as a plain Now() in here would call this method itself.
    int Now() const { return sandbox::Now(); }

    // Each field becomes "name=value&", so a buildingId of 7 is sent as "buildingId=7&". Values
    // are not escaped, so they must be plain, as the numbers used here are.
    Response Post(const std::string& path, StringMap form = {}) {
        std::string body;
        for (const auto& [name, value] : form)
            body += name + "=" + value + "&";
        return player.Post(path, body);
    }

    // The reply must be a successful cargo record that carries both ports.
    std::shared_ptr<CargoData> Cargo(const Response& reply) {
        // A wrong code is noted with the reply's text but does not end the test, since the fatal
        // checks cannot be used in a function that returns a value.
        EXPECT_EQ(reply.code, 200) << reply.body;
        auto cargo = Decode<CargoData>(reply.body);
        EXPECT_TRUE(cargo->success);
        EXPECT_THAT(*cargo->ports, SizeIs(2));
        player.Load();
        return cargo;
    }

    // In steps of a few seconds, at which the simulated players act.
    void Wait(int seconds) {
        constexpr int step = 5;
        for (int waited = 0; waited < seconds; waited += step) {
            // The last step is cut to what is left: Wait(12) advances by 5, 5 and 2. Zero or a
            // negative wait does nothing, not even a tick.
            const int length = std::min(step, seconds - waited);
            clock.Advance(std::chrono::seconds(length));
            server.Tick(Now());
        }
    }

    // Needs a harbor that is still waiting. The wait ends on the very second of the opening, which
    // already counts as open.
    void EnrollWhenOpen() {
        Wait(*Harbor().nextHarborEnrollAt - Now());
        Cargo(Post("harbor/enroll", {{"buildingId", BuildingId()}}));
    }

    // A complete, valid load for one slot of the line. Tests of refusals take this form and
    // overwrite a single field, so that the field is the sole reason for the refusal.
    StringMap LoadOf(const ShipOrderLine& line) const {
        return {{"buildingId", BuildingId()},
                {"orderLineId", ToString(line.id)},
                {"gems", "0"},
                {"cgem", "0"},
                {"shipType", "0"},
                {"product", *line.productType}};
    }

    // Puts what the lines ask for into the warehouse, once for each.
    void StockUpFor(const std::vector<std::shared_ptr<ShipOrderLine>>& lines) {
        // Writes to the stored city directly, without a request, and then reloads the client so
        // that its stock agrees. Each pass adds to what the one before saved in the record: with
        // 10 in stock, two lines that ask for 5 and 7 of the same good leave 22.
        City city = server.OpenCity(player.city->id);
        for (const auto& line : lines) {
            const int good = static_cast<int>(ItemNamed(*line->productType));
            city.data().storage.Set(good, city.data().storage.GetOr(good) + line->productCount);
        }
        server.players().Save(city.data());
        player.Load();
    }

    // Only for a time when the player has a ship; after a reward or a confirmed cancellation there
    // is none to refer to.
    const HarborShipData& Ship() const { return *Harbor().harborData; }
};

TEST_F(HarborTest, EnrolmentOpensAfterItsWaitOrForItsPriceInGems) {
    // The clock never moves in this test, so the whole wait is still ahead and the price is that
    // of the full wait.
    const int opens = *Harbor().nextHarborEnrollAt;
    EXPECT_EQ(opens, Now() + server.Rule("fastHarbor", "enrollWait").AsInt());
    EXPECT_EQ(Post("harbor/enroll", {{"buildingId", BuildingId()}}).code, 409);

    // Too few gems for the rest of the wait, then enough.
    const int cost =
        server.OpenCity(player.city->id).rules().EvaluateFormula("time_to_gems", {{"t", opens - Now()}}).AsInt();
    // At a price of zero the offer of cost - 1 would be negative, and its refusal would prove
    // nothing about having too few gems.
    ASSERT_GT(cost, 0);
    const int gems = player.city->pearl;
    EXPECT_EQ(Post("harbor/skipDelayAndEnroll", {{"buildingId", BuildingId()}, {"gems", ToString(cost - 1)}}).code,
              409);
    Cargo(Post("harbor/skipDelayAndEnroll",
               {{"buildingId", BuildingId()}, {"gems", ToString(cost)}, {"cgem", ToString(gems)}}));
    // The balance falls by one price exactly, which also shows that the refused offer took
    // nothing.
    EXPECT_EQ(player.city->pearl, gems - cost);

    const HarborShipData& ship = Ship();
    EXPECT_GE(ship.members, 3);
    EXPECT_LE(ship.members, 8);
    // The board lists every member, the player included, even before anyone has scored.
    EXPECT_THAT(*ship.leaderBoard->topPlayers, SizeIs(ship.members));
    EXPECT_THAT(*ship.shipOrderLines, SizeIs(4));
    EXPECT_GT(ship.arrivalTime, Now());
    // A harbor has either a ship or a time for the next enrolment; the time is unset as long as
    // the ship is there.
    EXPECT_FALSE(Harbor().nextHarborEnrollAt.IsSet());
    // One ship at a time.
    EXPECT_EQ(Post("harbor/enroll", {{"buildingId", BuildingId()}}).code, 409);
}

TEST_F(HarborTest, TheMembersLoadWhileTheShipIsInAndTheirLinesLeaveThePlayerASlot) {
    EnrollWhenOpen();
    // Stops two seconds before arrival plus loading time. With 100 seconds to the arrival and 200
    // of loading it waits 298, which gives the others nearly all their time while the ship is
    // still in.
    Wait(Ship().arrivalTime - Now() + server.Rule("fastHarbor", "loadingTime").AsInt() - 2);
    player.Load();
    // The player's own entry is left out, so that the sum shows that the simulated members load by
    // themselves.
    int othersScore = 0;
    for (const auto& member : Ship().leaderBoard->topPlayers)
        if (member->id != player.city->id)
            othersScore += *member->score;
    EXPECT_GT(othersScore, 0);
    for (const auto& line : Ship().shipOrderLines)
        EXPECT_GE(line->availableSlots, 1);
    EXPECT_GT(Ship().localRank, 1) << "the player has loaded nothing";
}

TEST_F(HarborTest, ALoadTakesItsGoodsOnceAndScoresThem) {
    EnrollWhenOpen();
    Wait(Ship().arrivalTime - Now());
    // A copy, because the line is compared with its later state after the city has been reloaded.
    // No Wait follows, so the simulated members get no tick in which to take slots of their own.
    const ShipOrderLine line = *Ship().shipOrderLines.front();
    const ResourceType good = ItemNamed(*line.productType);
    // Read before the goods are added. With 10 in stock and a line of 4, the warehouse goes to 14
    // and back to 10; a load taken twice could not end there.
    const int stock = player.Stock(good);
    StockUpFor({Ship().shipOrderLines.front()});
    player.Add("OnHarborLoadSlot", LoadOf(line));
    // The same event again is applied once.
    player.batch->events.push_back(player.batch->events.back());
    EXPECT_EQ(player.Fire(), 200);
    // Emptied so that the next batch holds just the two wrong loads.
    player.batch->events.clear();
    player.Load();
    EXPECT_EQ(player.Stock(good), stock);
    EXPECT_EQ(Ship().shipOrderLines.front()->availableSlots, line.availableSlots - 1);
    // One filled slot scores as many points as the goods it took.
    for (const auto& member : Ship().leaderBoard->topPlayers)
        if (member->id == player.city->id)
            EXPECT_EQ(*member->score, line.productCount);

    // A line that the ship lacks, or another good, is refused.
    StringMap wrong = LoadOf(line);
    wrong.Set("product", "nothing");
    player.Add("OnHarborLoadSlot", wrong);
    wrong = LoadOf(line);
    wrong.Set("orderLineId", "1");
    player.Add("OnHarborLoadSlot", wrong);
    // The reply's code is left open here; what counts is that the slots stay as the one good load
    // left them.
    player.Fire();
    player.batch->events.clear();
    player.Load();
    EXPECT_EQ(Ship().shipOrderLines.front()->availableSlots, line.availableSlots - 1);
}

TEST_F(HarborTest, AfterTheDeadlineTheRankIsRewardedOnceAndTheNextEnrolmentWaits) {
    EnrollWhenOpen();
    EXPECT_EQ(Post("harbor/collectReward", {{"buildingId", BuildingId()}}).code, 409) << "the ship has not come";
    Wait(Ship().arrivalTime - Now());
    // The player loads a slot of every line.
    StockUpFor(Ship().shipOrderLines);
    for (const auto& line : Ship().shipOrderLines)
        player.Add("OnHarborLoadSlot", LoadOf(*line));
    EXPECT_EQ(player.Fire(), 200);
    player.batch->events.clear();
    // Waits to the deadline itself, not past it: at that second the reward can already be
    // collected.
    Wait(Ship().deadline - Now());
    player.Load();

    // A copy, since Cargo reloads the city and the harbor then has no ship, while the rank and the
    // members are still needed for the rule.
    const HarborShipData ship = Ship();
    // Gives 0 if the board lacks the player, and the check below then ends the test before a
    // reward is worked out from it.
    const int score = [&] {
        for (const auto& member : ship.leaderBoard->topPlayers)
            if (member->id == player.city->id)
                return *member->score;
        return 0;
    }();
    ASSERT_GT(score, 0);
    // The expected reward comes from the same rule with the ship's own rank, members and score, so
    // a change of the balance data does not break the test.
    const Variant rewards =
        server.Rule("harbor", "finalLeaguePointReward",
                    {{"localRank", ship.localRank}, {"totalShipMembers", ship.members}, {"localLeaguePoint", score}});
    const int leaguePoints = player.city->leaguePoints;
    const int money = player.city->money;
    Cargo(Post("harbor/collectReward", {{"buildingId", BuildingId()}}));
    const Goods granted = ToGoods(rewards);
    EXPECT_EQ(player.city->leaguePoints, leaguePoints + granted.GetOr(ResourceType::leaguePoint));
    EXPECT_EQ(player.city->money, money + granted.GetOr(ResourceType::money));
    EXPECT_FALSE(Harbor().harborData);
    // The new wait is counted from the collection, which is the current second, as no time has
    // passed since.
    EXPECT_EQ(*Harbor().nextHarborEnrollAt, Now() + server.Rule("fastHarbor", "enrollWait").AsInt());
    EXPECT_EQ(Post("harbor/collectReward", {{"buildingId", BuildingId()}}).code, 409);
    EXPECT_EQ(player.city->money, money + granted.GetOr(ResourceType::money));
}

TEST_F(HarborTest, ALoneShipIsCancelledAtItsArrivalAndTheConfirmationStartsTheWait) {
    // With this option the ship gets no simulated members, so the player sails alone.
    server.options().loneHarborShips = true;
    EnrollWhenOpen();
    EXPECT_EQ(Ship().members, 1);
    // Calls the server directly instead of Fire, because the ports in the reply's body are what is
    // checked, and Fire gives just the code.
    const auto pull = [&] {
        player.Add("OnHarborPullData", {{"buildingId", BuildingId()}});
        const Response reply = server.Handle({"event/fire", player.batch->Write(), player.cookie});
        player.batch->events.clear();
        EXPECT_EQ(reply.code, 200);
        return Decode<NetworkResultData>(reply.body);
    };
    // The decoded reply is a temporary that lasts to the end of the statement, so the harbor's
    // pointer is used within it and not kept.
    EXPECT_FALSE(*HarborIn(pull()->ports)->harborData->isCancelled);
    Wait(Ship().arrivalTime - Now());
    // Every reply that the client's pulls get says so, and carries both ports.
    const auto result = pull();
    EXPECT_THAT(*result->ports, SizeIs(2));
    EXPECT_TRUE(*HarborIn(result->ports)->harborData->isCancelled);

    // The cancelled ship stays in the harbor until the client confirms; only then is it removed
    // and the next wait set.
    player.Add("OnHarborCancelConfirmed", {{"buildingId", BuildingId()}});
    EXPECT_EQ(player.Fire(), 200);
    player.batch->events.clear();
    player.Load();
    EXPECT_FALSE(Harbor().harborData);
    EXPECT_EQ(*Harbor().nextHarborEnrollAt, Now() + server.Rule("fastHarbor", "enrollWait").AsInt());
}

// A second real player who enrols while the first one's ship comes sails on it: each sees the other's loads and
// place on the board, and the ship is not cancelled for want of members.
TEST_F(HarborTest, APlayerWhoEnrolsWhileAnothersShipComesSailsOnItWithThem) {
    server.options().loneHarborShips = true;
    EnrollWhenOpen();
    // Turned on for the first enrolment to keep simulated members off the ship, and off again so
    // that the second player may join it.
    server.options().loneHarborShips = false;
    Client second(server);
    const auto harborOf = [](const Client& client) { return *HarborIn(client.city->ports); };
    const std::string secondHarbor = ToString(*harborOf(second).baseData->id2);
    // Paying for the wait lets the second player enrol at once, while the first one's ship is
    // still on its way.
    Cargo(second.Post("harbor/skipDelayAndEnroll",
                      Format("buildingId={0}&gems=1000&cgem={1}&", secondHarbor, second.city->pearl)));
    // Cargo reloads only the fixture's own player, so the second client has to load for itself.
    second.Load();
    player.Load();
    const HarborShipData& theirs = *harborOf(second).harborData;
    EXPECT_EQ(theirs.id, Ship().id);
    EXPECT_EQ(Ship().members, 2);
    EXPECT_EQ(theirs.members, 2);
    EXPECT_EQ(theirs.localRank, 2) << "who came later ranks lower at an equal score";

    // The second loads a slot, and the first sees it.
    Wait(Ship().arrivalTime - Now());
    const ShipOrderLine line = *theirs.shipOrderLines.back();
    // StockUpFor serves only the first player. This sets the stock to just what one slot takes,
    // whatever was there before.
    City city = server.OpenCity(second.city->id);
    city.data().storage.Set(static_cast<int>(ItemNamed(*line.productType)), line.productCount);
    server.players().Save(city.data());
    // LoadOf would name the first player's harbor, so the form is written out with the second's
    // own building.
    second.Add("OnHarborLoadSlot", {{"buildingId", secondHarbor},
                                    {"orderLineId", ToString(line.id)},
                                    {"gems", "0"},
                                    {"cgem", "0"},
                                    {"shipType", "0"},
                                    {"product", *line.productType}});
    EXPECT_EQ(second.Fire(), 200);
    player.Load();
    EXPECT_FALSE(*Ship().isCancelled);
    EXPECT_EQ(Ship().shipOrderLines.back()->availableSlots, line.availableSlots - 1);
    // The first player has loaded nothing, so the second, with a score, now passes them and heads
    // the board.
    EXPECT_EQ(Ship().localRank, 2);
    EXPECT_EQ(Ship().leaderBoard->topPlayers.front()->id, second.city->id);
    EXPECT_EQ(*Ship().leaderBoard->topPlayers.front()->score, line.productCount);

    // Each collects its own rewards, once.
    Wait(Ship().deadline - Now() + 1);
    Cargo(Post("harbor/collectReward", {{"buildingId", BuildingId()}}));
    EXPECT_EQ(second.Post("harbor/collectReward", "buildingId=" + secondHarbor + "&").code, 200);
    EXPECT_EQ(second.Post("harbor/collectReward", "buildingId=" + secondHarbor + "&").code, 409);
}

// The chat's topic is made of the low half of the ship's id, and each player is known to sail there.
TEST_F(HarborTest, TheShipsOfTwoPlayersHaveChatsOfTheirOwn) {
    server.options().loneHarborShips = true;
    // Made before the first player's wait, so that both waits run together and the second can then
    // enrol without paying.
    Client second(server);
    EnrollWhenOpen();
    const std::string secondHarbor = ToString(*HarborIn(second.city->ports)->baseData->id2);
    Cargo(second.Post("harbor/enroll", "buildingId=" + secondHarbor + "&"));
    second.Load();
    // The cast keeps the low 32 bits: an id of 4294967301, which is 2^32 + 5, gives 5. A low half
    // with its top bit set would turn negative, hence the checks that both are above zero.
    const auto chatOf = [](const PortData& harbor) { return static_cast<std::int32_t>(harbor.harborData->id); };
    const std::int32_t first = chatOf(Harbor());
    const std::int32_t other = chatOf(*HarborIn(second.city->ports));
    EXPECT_NE(first, other);
    EXPECT_GT(first, 0);
    EXPECT_GT(other, 0);
    // Reads the stored row itself, to show that the server keeps the same number that the client
    // works out from the ship's id.
    const auto sailsOn = [&](const Client& client) {
        return server.database()
            .Value("SELECT chat FROM harborChats WHERE player = ?", {client.city->id})
            .Get<std::int64_t>();
    };
    EXPECT_EQ(sailsOn(player), first);
    EXPECT_EQ(sailsOn(second), other);
    const std::string topic = Format("unity/marnavo/harbor{0}", first);
    EXPECT_TRUE(server.chatHistory().Hears(player.city->id, topic));
    EXPECT_FALSE(server.chatHistory().Hears(second.city->id, topic));
}

TEST_F(HarborTest, PullDataAnswersWithThePorts) {
    // This request names no building, and Cargo checks that both ports come back all the same.
    const auto cargo = Cargo(Post("harbor/pullData"));
    EXPECT_TRUE(HarborIn(cargo->ports)->nextHarborEnrollAt.IsSet());
}

} // namespace
} // namespace marnavo::sandbox
