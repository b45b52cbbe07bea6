/*
 * Checks what the sandbox accepts from its clients, what it refuses and what it keeps. Most tests
 * note the state before, queue events on the client, send them and compare the city that the next
 * load brings back. Several send the same batch more than once on purpose, and appliedEvents shows
 * how many events really took effect.
 */
#include "sandbox/SandboxFixture.h"

#include "net/thrift/ServiceRecords.h"

namespace marnavo::sandbox {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST_F(SandboxTest, AnEventCountsOnceHoweverOftenItArrives) {
    const int wheat = player.Stock(ResourceType::wheat);
    player.Produce(player.Factory(MapElementType::mill), 0, "flour");
    EXPECT_EQ(player.Fire(), 200);
    // Sends the same event under the same sequence number. A repeat is no error, so the answer is
    // 200 again.
    EXPECT_EQ(player.Fire(), 200);
    player.Produce(player.Factory(MapElementType::mill), 1, "flour");
    // The batch now holds the old event and a new one, so the server has to skip the first and
    // still apply the second.
    player.Load(player.batch);
    player.Load(player.batch);
    // Two rounds of flour at 2 wheat each, although the first event arrived four times and the
    // second twice.
    EXPECT_EQ(player.Stock(ResourceType::wheat), wheat - 4);
    EXPECT_EQ(server.appliedEvents().size(), 2u);
}

TEST_F(SandboxTest, TemporaryIdsHoldAcrossBatchesUntilTheNextLoad) {
    // The client makes up negative ids for what the server has yet to number, and goes on using
    // them in later events.
    player.Add("OnCreateStarted", {{"buildingId", "-1"}, {"building", "mill"}, {"x", "46"}, {"y", "28"}});
    ASSERT_EQ(player.Fire(), 200);
    clock.Advance(10s);
    player.Add("OnOpen", {{"buildingId", "-1"}});
    // Here -1 names a production slot as well as the building, so temporary ids are told apart by
    // what they belong to.
    for (const char* queue : {"-1", "-2"})
        player.Add("OnCreateProductStarted", {{"product", "flour"}, {"queueId", queue}, {"buildingId", "-1"}});
    clock.Advance(30s);
    player.Load(player.batch);

    // The grown city already has a mill at index 0, so the new one is at 1.
    const FactoryData& mill = player.Factory(MapElementType::mill, 1);
    EXPECT_GT(mill.baseData->id, 0);
    EXPECT_EQ(mill.baseData->level, 1);
    EXPECT_EQ(mill.storageLine[0]->status, storageReady) << "finished while the game was closed";
    // Flour takes 20 seconds. The first is done after 20 and the second runs from there to 40, so
    // 10 remain once 30 have passed.
    EXPECT_EQ(mill.productLine[1]->finishTime, Now() + 10) << "started when the first one was done";
    EXPECT_GT(mill.productLine[1]->id, 0);
}

TEST_F(SandboxTest, ARefusedEventChangesNothingAndSparesTheOthers) {
    // Holds on to the old city, since loading puts a new object in the client and leaves this one
    // as it was.
    const auto before = player.city;
    const FactoryData& bakery = player.Factory(MapElementType::bakery);
    const std::string bakeryId = ToString(*bakery.baseData->id2);
    player.Add("OnCollect", {{"product", "bread"}, {"queueId", "1"}, {"buildingId", bakeryId}});
    player.Add("OnSkipTradeCenterWait", {{"gems", "-50"}});
    player.Add("OnSomethingNew", {});
    // This one takes flour and eggs before it finds the cream missing.
    player.Produce(bakery, 0, "pancake");
    player.Produce(bakery, 0, "bread");
    // One refused event is enough for a 409, even though the bread in the same batch is started.
    EXPECT_EQ(player.Fire(), 409);
    EXPECT_THAT(log, Contains(HasSubstr("OnSomethingNew")));

    // Sends the whole batch again: the refused events stay refused and the bread does not count
    // twice.
    player.Load(player.batch);
    EXPECT_EQ(server.appliedEvents().size(), 1u);
    EXPECT_EQ(player.city->pearl, before->pearl);
    // The 2 flour went into the bread. What the pancake had taken, eggs included, is back in the
    // storage.
    EXPECT_EQ(player.Stock(ResourceType::flour), before->storage.at(static_cast<int>(ResourceType::flour)) - 2);
    EXPECT_EQ(player.Stock(ResourceType::egg), before->storage.at(static_cast<int>(ResourceType::egg)));
}

TEST_F(SandboxTest, ASessionReachesOnlyItsOwnPlayer) {
    // Signs up with the same udid as the player and still gets a city of its own.
    Client neighbour(server);
    const std::string own = neighbour.city->Write();
    player.Produce(player.Factory(MapElementType::mill), 0, "flour");
    ASSERT_EQ(player.Fire(), 200);
    // Stores a value that the visit below must not reveal to the neighbour.
    ASSERT_EQ(server.Handle({"player/profile", "key=push.token&value=secret", player.cookie}).code, 200);
    neighbour.Load();
    EXPECT_EQ(*neighbour.city->storage, *Decode<LoadData>(own)->storage);

    const Response visit = server.Handle({"player/visit", "name=" + *player.city->name, neighbour.cookie});
    EXPECT_EQ(Decode<LoadData>(visit.body)->id, player.city->id);
    EXPECT_THAT(visit.body, testing::Not(HasSubstr("secret")));
    EXPECT_THAT(visit.body, testing::Not(HasSubstr(*player.city->salt)));
}

TEST_F(SandboxTest, AProfileRequestWithoutKeyOnlyReadsTheWholeMap) {
    ASSERT_EQ(server.Handle({"player/profile", "key=music&value=off", player.cookie}).code, 200);
    // Compared with the stored city at the end, to show that reading writes nothing, not even an
    // entry under an empty key.
    const std::string stored = server.players().Load(player.city->id)->Write();

    const Response read = server.Handle({"player/profile", "key=&value=", player.cookie});
    ASSERT_EQ(read.code, 200);
    const StringMap profile = Decode<ProfileSettingsData>(read.body)->data;
    EXPECT_EQ(profile, server.OpenCity(player.city->id).profile());
    EXPECT_EQ(profile.GetOr("music"), "off");
    EXPECT_TRUE(profile.contains("sandbox.lastId")) << "what only the server changes is shown too";
    EXPECT_FALSE(profile.contains(""));
    EXPECT_EQ(server.players().Load(player.city->id)->Write(), stored);
}

TEST_F(SandboxTest, BadRequestsGetTheirCodes) {
    // Each batch below goes out without a valid session, so this event must never be applied.
    player.Add("OnStressTest", {});
    // A body that cannot be decoded, a missing key or a value without a key gives 400. A session
    // that names nobody gives 401, even when it is the player's own salt, and a key that only the
    // server may change gives 403. A name, language or path that finds nothing gives 404.
    const struct {
        Request request;
        int code;
    } cases[] = {
        {{"player/load", "\xFF\xFF\xFF"}, 400},
        {{"event/fire", "garbage", player.cookie}, 400},
        {{"player/profile", "value=1", player.cookie}, 400},
        {{"player/profile", "key=&value=1", player.cookie}, 400},
        {{"event/fire", player.batch->Write(), "session=guessed"}, 401},
        {{"event/fire", player.batch->Write(), "session=" + *player.city->salt}, 401},
        {{"player/profile", "key=sandbox.lastId&value=0", player.cookie}, 403},
        {{"player/visit", "name=x'+OR+1=1--", player.cookie}, 404},
        {{"player/localization", "lang=..%2F..%2Ftexts"}, 404},
        {{"no/such/path"}, 404},
    };
    for (const auto& [request, code] : cases)
        EXPECT_EQ(server.Handle(request).code, code) << request.path << " " << request.body;
    EXPECT_THAT(log, Contains(HasSubstr("no/such/path")));

    // With no cookie at all the answer is the same as for a wrong one.
    EXPECT_EQ(server.Handle({"event/fire", player.batch->Write()}).code, 401);
    EXPECT_TRUE(server.appliedEvents().empty());
}

} // namespace
} // namespace marnavo::sandbox
