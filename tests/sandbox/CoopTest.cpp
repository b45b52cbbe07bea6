/*
 * Plays the tribes' ship event from enrolment to the reward, through the same posts and fired
 * events that a client sends. The fixture founds a tribe and stocks its founder; the tests then
 * enrol, push the event on with AdvanceCoop, choose a ship, load it and read the outcome back from
 * the server. State lives in the server and moves with the manual clock, so a test sees a change
 * after it has asked again through Current, Ship or Load. An event id of 0 stands for no running
 * event.
 */
#include "net/thrift/CoopRecords.h"
#include "net/thrift/EventRecords.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/features/Features.h"
#include "tests/sandbox/SandboxFixture.h"

#include <nlohmann/json.hpp>

namespace marnavo::sandbox {
namespace {

// The full city, whose harbor is open, founds a tribe; the events come at the fast pace.
class CoopTest : public testing::Test {
protected:
    // The server and the client are built by their member initialisers before this body runs. The
    // pace is set before the tribe is founded, so that the founding already happens under it.
    CoopTest() {
        server.options().socialPace = SocialPace::fast;
        EXPECT_EQ(Post("tribe/create", "name=Simorgh&description=&status=0&gems=0&cgem=0").code, 200);
        tribeId = MembershipOf(server, player.city->id)->tribe;
        Stock(player);
    }

    // Enough of every good that a ship may ask for.
    void Stock(Client& who) {
        // Works on the stored city and saves it, then loads the client again, whose own copy would
        // otherwise still show the old stock.
        City city = server.OpenCity(who.city->id);
        for (const std::string& good : GoodsToAskFor(city))
            city.Add(ItemNamed(good), 100);
        server.players().Save(city.data());
        who.Load();
    }

    Response Post(const std::string& path, const std::string& form = {}) { return player.Post(path, form); }

    // Asks the server anew at each call, so a result kept from before is a snapshot to compare
    // with.
    std::shared_ptr<CoopData> Current() {
        const Response reply = Post("coop/current");
        EXPECT_EQ(reply.code, 200);
        return Decode<CoopData>(reply.body);
    }

    // The enrolment must come first, as it is what AdvanceCoop carries to the start. A failed
    // ASSERT here leaves this helper but not the test that called it.
    void StartEvent() {
        ASSERT_EQ(Post("coop/enroll").code, 200);
        AdvanceCoop(server, tribeId);
        ASSERT_NE(Current()->id, 0);
    }

    // Loads the city again before it looks, so it shows the slots as they stand now. Null means
    // that no port has a ship of the event, either because none is chosen or because it has
    // sailed.
    std::shared_ptr<HarborShipData> Ship() {
        player.Load();
        for (const auto& port : player.city->ports)
            if (port->coopShipData)
                return port->coopShipData;
        return nullptr;
    }

    std::string HarborId() const { return HarborId(player); }

    // Gives an empty string for a city without a harbor.
    static std::string HarborId(const Client& of) {
        for (const auto& port : of.city->ports)
            if (port->baseData->type == static_cast<int>(MapElementType::harbor))
                return ToString(*port->baseData->id2);
        return {};
    }

    // One batch of loads: each entry a line and its slots.
    int LoadBatch(const std::vector<std::tuple<std::int64_t, std::string, int>>& entries) {
        // The entries go out as one JSON array in a single event, so they are answered together by
        // one code.
        nlohmann::ordered_json data = nlohmann::ordered_json::array();
        for (const auto& [line, product, amount] : entries)
            data.push_back({{"orderLineId", ToString(line)},
                            {"gems", "0"},
                            {"cgem", ToString(player.city->pearl)},
                            {"shipType", "coop"},
                            {"product", product},
                            {"amount", ToString(amount)}});
        player.Add("OnCoopBatchedLoadSlot", {{"data", data.dump(2)}, {"buildingId", HarborId()}});
        const int code = player.Fire();
        // Emptied so that the next call does not send this load once more.
        player.batch->events = {};
        return code;
    }

    // The order of these members matters: the server's log callback writes to the log, and the
    // client needs the server, so each is declared after what it uses and destroyed before it.
    ManualClock clock;
    std::vector<std::string> log;
    Sandbox server{
        {.assetsFolder = MARNAVO_ASSETS_DIR, .city = "full", .log = [this](auto line) { log.push_back(line); }}};
    Client player{server};
    std::int64_t tribeId = 0;
};

TEST_F(CoopTest, TheCreatorEnrolsOnceAndAPlainMemberNot) {
    // Enrolling answers with the tribe's record, already marked. The start still lies ahead, which
    // is why a second enrolment is a conflict while no event is running yet.
    const Response enrolled = Post("coop/enroll");
    ASSERT_EQ(enrolled.code, 200);
    const auto tribe = Decode<TribeData>(enrolled.body);
    EXPECT_EQ(*tribe->hasEnrolledForCoop, 1);
    EXPECT_GT(*tribe->nextCoopEnrollAt, Now()) << "the start";
    EXPECT_EQ(Post("coop/enroll").code, 409);
    EXPECT_EQ(Current()->id, 0) << "no event before the start";

    Client plain(server);
    // A plain member may neither enrol the tribe nor shout, and is refused by role with 403, not
    // by the state of the event.
    AddMember(server, tribeId, plain.city->id, member);
    EXPECT_EQ(plain.Post("coop/enroll", "").code, 403);
    EXPECT_EQ(plain.Post("coop/shout", "").code, 403);
}

// The client's event follows the record of its tribe, which a founder has first from the founding.
TEST_F(CoopTest, ANewTribesRecordTellsItsFounderThatItHasNotEnrolled) {
    Client founder(server);
    const Response founded = founder.Post("tribe/create", "name=Huma&description=&status=0&gems=0&cgem=0");
    ASSERT_EQ(founded.code, 200);
    const auto tribe = Decode<TribeData>(founded.body);
    ASSERT_TRUE(tribe->hasEnrolledForCoop.IsSet());
    EXPECT_EQ(*tribe->hasEnrolledForCoop, 0);
    EXPECT_GT(*tribe->nextCoopEnrollAt, Now());
}

TEST_F(CoopTest, AChosenShipIsTheTribesAndItsLoadsComeInSlotsUntilItSailsFull) {
    StartEvent();
    const auto event = Current();
    EXPECT_GE(event->tribesInvolved.size(), 3);
    const auto& proposal = event->shipProposals.front();
    // One ship at a time: with the first chosen, another proposal of the same event gets 406, and
    // an id that is no proposal gets 404.
    EXPECT_EQ(Post("coop/choose", Format("proposalId={0}&", proposal->id)).code, 200);
    EXPECT_EQ(Post("coop/choose", Format("proposalId={0}&", event->shipProposals[1]->id)).code, 406);
    EXPECT_EQ(Post("coop/choose", "proposalId=1&").code, 404);

    auto ship = Ship();
    ASSERT_TRUE(ship);
    // A copy, so that its free slots remain those from before the load.
    const ShipOrderLine line = *ship->shipOrderLines.front();
    const int stock = player.Stock(ParseEnum<ResourceType>(*line.productType).value());
    ASSERT_EQ(LoadBatch({{line.id, *line.productType, 2}}), 200);
    ship = Ship();
    EXPECT_EQ(ship->shipOrderLines.front()->availableSlots, line.availableSlots - 2) << "amount counts slots";
    // A slot holds productCount goods, so two slots of a line with 3 goods each take 6 from the
    // stock.
    EXPECT_EQ(player.Stock(ParseEnum<ResourceType>(*line.productType).value()), stock - 2 * line.productCount);
    EXPECT_EQ(LoadBatch({{line.id, "nothingOfThat", 1}}), 409) << "the line asks for another good";

    std::vector<std::tuple<std::int64_t, std::string, int>> rest;
    // Lines without free slots are left out, and the rest are filled to the brim, so that this one
    // batch completes the ship.
    for (const auto& each : ship->shipOrderLines)
        if (each->availableSlots > 0)
            rest.emplace_back(each->id, *each->productType, each->availableSlots);
    ASSERT_EQ(LoadBatch(rest), 200);
    EXPECT_FALSE(Ship()) << "a full ship sails";
    const auto after = Current();
    EXPECT_EQ(after->tribesInvolved.front()->score, proposal->finishScore);
    // The ship has gone, so this no longer clashes with a chosen one; the proposal itself is used
    // up.
    EXPECT_EQ(Post("coop/choose", Format("proposalId={0}&", proposal->id)).code, 409) << "it is taken";
}

// Only the slots that a load fills, with goods taken, earn anything: what others filled first goes back to the player,
// however often the batch names it, and an entry loads no more than its line holds.
TEST_F(CoopTest, ALoadOnAFullLineEarnsNothingAndAnEntryLoadsAtMostItsLine) {
    StartEvent();
    // A ship with a line of several goods a slot, on which a count of slots comes to more goods.
    const auto proposals = Current()->shipProposals;
    // Looks for a proposal with a product whose number is above 4. The proposals must outlive the
    // iterator, hence the named copy of the list.
    const auto several = std::ranges::find_if(proposals, [](const auto& proposal) {
        return std::ranges::any_of(proposal->products, [](const auto& entry) { return entry.second > 4; });
    });
    ASSERT_NE(several, proposals.end());
    ASSERT_EQ(Post("coop/choose", Format("proposalId={0}&", (*several)->id)).code, 200);
    const auto ship = Ship();
    ASSERT_TRUE(ship);
    ASSERT_GE(ship->shipOrderLines.size(), 2u);
    // The line with the most goods a slot stays open for the wrong amounts below. The cast gives
    // the comparison a plain int to work on.
    const auto byCount = std::ranges::max_element(
        ship->shipOrderLines, {}, [](const auto& line) { return static_cast<int>(line->productCount); });
    const ShipOrderLine open = **byCount;
    // Any line but the open one will do: the second if the open one is first, else the first. That
    // takes at least two lines, which is asserted above.
    const ShipOrderLine full = *ship->shipOrderLines[byCount == ship->shipOrderLines.begin() ? 1 : 0];
    ASSERT_GT(open.productCount, 1);
    ASSERT_EQ(LoadBatch({{full.id, *full.productType, full.availableSlots}}), 200);
    // Experience and stock are read after the line was filled, so that what the filling itself
    // earned does not count as a gain of the copies.
    player.Load();
    const int xp = player.city->xp;
    const int stock = player.Stock(ParseEnum<ResourceType>(*full.productType).value());

    // Two thousand loads of one slot each on a line with no slot left. They are accepted, as
    // somebody else may have filled it first, but neither experience nor stock may move.
    const std::vector<std::tuple<std::int64_t, std::string, int>> copies(2000, {full.id, *full.productType, 1});
    EXPECT_EQ(LoadBatch(copies), 200);
    player.Load();
    EXPECT_EQ(player.city->xp, xp);
    EXPECT_EQ(player.Stock(ParseEnum<ResourceType>(*full.productType).value()), stock);

    // The largest int would overflow once multiplied by the goods of a slot; the others are one
    // slot too many, none, and a negative count. Each is refused, and the line must keep its free
    // slots.
    for (const int amount : {2147483647, open.totalSlots + 1, 0, -1})
        EXPECT_EQ(LoadBatch({{open.id, *open.productType, amount}}), 409) << amount;
    const auto after = Ship();
    ASSERT_TRUE(after) << "it sailed";
    for (const auto& line : after->shipOrderLines)
        if (line->id == open.id)
            EXPECT_EQ(line->availableSlots, open.availableSlots);
}

// Who comes to the tribe after its event began plays the next one: it may not load this one's ship, and gets no chest
// of it.
TEST_F(CoopTest, APlayerWhoJoinsAfterTheStartLoadsNothingAndGetsNoChest) {
    StartEvent();
    ASSERT_EQ(Post("coop/choose", Format("proposalId={0}&", Current()->shipProposals.front()->id)).code, 200);
    // Puts the joining clearly after the start, not in the same second.
    clock.Advance(std::chrono::seconds(10));
    Client late(server);
    // Stocked like the founder, so that the refusal below cannot come from a lack of goods.
    Stock(late);
    AddMember(server, tribeId, late.city->id, member);
    const auto seen = Decode<CoopData>(late.Post("coop/current", "").body);
    EXPECT_EQ(seen->playerSwitched, 1);
    EXPECT_EQ(Current()->playerSwitched, 0);

    // Built by hand because LoadBatch sends for the fixture's player. The line and its product are
    // right, so joining late is the one thing left to refuse.
    const ShipOrderLine line = *Ship()->shipOrderLines.front();
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    data.push_back({{"orderLineId", ToString(line.id)},
                    {"gems", "0"},
                    {"cgem", "0"},
                    {"shipType", "coop"},
                    {"product", *line.productType},
                    {"amount", "1"}});
    late.Add("OnCoopBatchedLoadSlot", {{"data", data.dump()}, {"buildingId", HarborId(late)}});
    EXPECT_EQ(late.Fire(), 409);

    // The first step brings the event to its closing, the second gives out the rewards. The
    // founder then has a chest; the late member has none, and collecting gets 409.
    AdvanceCoop(server, tribeId);
    AdvanceCoop(server, tribeId);
    EXPECT_TRUE(Current()->coopReward);
    EXPECT_FALSE(Decode<CoopData>(late.Post("coop/current", "").body)->coopReward);
    EXPECT_EQ(late.Post("coop/collectreward", "chosenRewardType=0&").code, 409);
}

// The founder's tribe has nobody simulated when its event begins; one who joins later loads its ship by turns too.
TEST_F(CoopTest, ASimulatedPlayerWhoJoinsDuringTheEventLoadsTheTribesShip) {
    StartEvent();
    ASSERT_EQ(Post("coop/choose", Format("proposalId={0}&", Current()->shipProposals.front()->id)).code, 200);
    // Sums the free slots over the ship's lines, from a fresh load at each call.
    const auto freeSlots = [&] {
        int free = 0;
        for (const auto& line : Ship()->shipOrderLines)
            free += line->availableSlots;
        return free;
    };
    const int before = freeSlots();
    const auto ids = server.otherPlayers().ids();
    // Someone simulated who has no tribe yet, as a player who already had one would not be a
    // newcomer.
    const auto newcomer = std::ranges::find_if(ids, [&](auto id) { return !MembershipOf(server, id); });
    ASSERT_NE(newcomer, ids.end());
    AddMember(server, tribeId, *newcomer, member);
    // Two minutes in steps of five seconds, with a tick after each, since the simulated players
    // act on ticks and take turns. One slot filled is enough to pass.
    for (int step = 0; step < 24; ++step) {
        clock.Advance(std::chrono::seconds(5));
        server.Tick(Now());
    }
    EXPECT_LT(freeSlots(), before);
}

TEST_F(CoopTest, AShoutWaitsOutItsTimeLimit) {
    StartEvent();
    EXPECT_EQ(Post("coop/shout").code, 200);
    EXPECT_EQ(Post("coop/shout").code, 409);
    // One second past the limit, so the result does not hang on whether the limit itself still
    // counts as waiting.
    clock.Advance(std::chrono::seconds(server.Rule("coop", "timelimitBetweenShouts").AsInt() + 1));
    EXPECT_EQ(Post("coop/shout").code, 200);
}

TEST_F(CoopTest, TheClosingRewardsTheTribeAndEachOptionIsCollectedOnce) {
    StartEvent();
    const auto event = Current();
    // Kept from the running event, because the answer after the rewards has the id 0 and no longer
    // describes it.
    const int endTime = event->endTime;
    AdvanceCoop(server, tribeId);
    EXPECT_EQ(Current()->id, event->id) << "closing, the event still runs until its end";
    AdvanceCoop(server, tribeId);
    const auto rewarded = Current();
    EXPECT_EQ(rewarded->id, 0);
    ASSERT_TRUE(rewarded->coopReward);
    EXPECT_EQ(rewarded->coopReward->assignedToCoopId, event->id);
    // The rewards are there no later than the end that the event had announced.
    EXPECT_LE(Now(), endTime);
    // A further step shows that an uncollected reward outlasts the event; it goes away once it is
    // collected, and a second claim gets 409.
    AdvanceCoop(server, tribeId);
    EXPECT_TRUE(Current()->coopReward) << "the reward waits after the end";

    EXPECT_EQ(Post("coop/collectreward", "chosenRewardType=0&").code, 200);
    EXPECT_EQ(Post("coop/collectreward", "chosenRewardType=0&").code, 409);
    EXPECT_FALSE(Current()->coopReward);
}

// A plain member of a simulated tribe plays too: one of its simulated elders enrols, and chooses a ship.
TEST_F(CoopTest, ForAPlainMemberASimulatedElderEnrolsAndChooses) {
    // The lowest id, so that each run takes the same tribe.
    const auto simulated = server.database().Value("SELECT id FROM tribes WHERE simulated = 1 ORDER BY id LIMIT 1");
    ASSERT_FALSE(simulated.isNull());
    const std::int64_t theirs = simulated.As<std::int64_t>();
    Client plain(server);
    AddMember(server, theirs, plain.city->id, member);
    EXPECT_EQ(Decode<CoopData>(plain.Post("coop/current", "").body)->id, 0);
    // Half a minute of ticks, in which a simulated elder must enrol without any request from the
    // player.
    for (int step = 0; step < 6; ++step) {
        clock.Advance(std::chrono::seconds(5));
        server.Tick(Now());
    }
    auto tribe = FindTribe(server, theirs);
    // Fills the event's fields into a record that was read directly, as no request is made here
    // that would answer with them.
    FillCoopOfTribe(server, *tribe);
    EXPECT_EQ(*tribe->hasEnrolledForCoop, 1);

    // The event begins here, and the next ticks give the elder time to choose. The ship is then
    // looked for in the plain member's own ports, since it belongs to the tribe.
    AdvanceCoop(server, theirs);
    for (int step = 0; step < 6; ++step) {
        clock.Advance(std::chrono::seconds(5));
        server.Tick(Now());
    }
    plain.Load();
    const bool shipped =
        std::ranges::any_of(plain.city->ports, [](const auto& each) { return each->coopShipData != nullptr; });
    EXPECT_TRUE(shipped) << "the tribe's ship, which the elder chose";
}

} // namespace
} // namespace marnavo::sandbox
