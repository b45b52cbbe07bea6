/*
 * Checks friendships, gifts, counts and invitations between a player and the simulated neighbours
 * or a second client. Requests go in through posts and fired events, and the neighbours' side of
 * the story happens on ticks, so most tests act, let Wait move the clock, and then ask for the
 * lists or the inbox. FriendLife supplies the numbers and times that these waits and expectations
 * are built on. Where a test needs a state that play would take long to reach, it opens the stored
 * city, changes it and saves it.
 */
#include "net/thrift/EventRecords.h"
#include "net/thrift/FriendRecords.h"
#include "net/thrift/InboxRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/features/Features.h"
#include "tests/sandbox/SandboxFixture.h"

namespace marnavo::sandbox {
namespace {

class FriendsTest : public testing::Test {
protected:
    FriendsTest()
        : server({.assetsFolder = MARNAVO_ASSETS_DIR, .city = "grown", .brokerPort = 0, .log = [this](auto line) {
                      log.push_back(line);
                  }}) {}

    std::shared_ptr<FriendListData> Lists(Client& who) {
        const Response reply = who.Post("relation/getAllFriends", "");
        EXPECT_EQ(reply.code, 200);
        return Decode<FriendListData>(reply.body);
    }

    // The list of friends may hold the player's own record too, which is left out here.
    std::vector<std::string> FriendNames(Client& who) {
        std::vector<std::string> names;
        const auto lists = Lists(who);
        for (const auto& record : lists->friendPlayers)
            if (record->id != who.city->id)
                names.push_back(*record->name);
        return names;
    }

    // Reads the whole inbox and picks out one kind, in the order the server lists them.
    std::vector<std::shared_ptr<InboxMessage>> OfKind(Client& who, InboxKind kind) {
        std::vector<std::shared_ptr<InboxMessage>> found;
        const auto inbox = Decode<InboxData>(who.Post("inbox/list", "").body);
        for (const auto& message : inbox->messageList)
            if (message->type == static_cast<std::int16_t>(kind))
                found.push_back(message);
        return found;
    }

    // The query goes into the form as it stands, so a caller has to escape it; the tests use this
    // to send escapes of their own.
    std::vector<std::string> Found(Client& who, const std::string& query) {
        const Response reply = who.Post("relation/search", "query=" + query);
        EXPECT_EQ(reply.code, 200);
        std::vector<std::string> names;
        const auto list = Decode<PlayerRecordList>(reply.body);
        for (const auto& record : list->players)
            names.push_back(*record->name);
        return names;
    }

    // Moves the clock and ticks after each step. Five seconds at the usual step make five ticks,
    // while a step as long as the time makes a single one. A step that does not divide the time
    // overshoots: 25 seconds by tens end at 30.
    void Wait(Seconds time, Seconds step = 1s) {
        for (Seconds waited{}; waited < time; waited += step) {
            clock.Advance(step);
            server.Tick(Now());
        }
    }

    // The neighbours whose names are given take the player's requests.
    void Befriend(Client& who, const std::vector<std::string>& names) {
        // All the requests go out first and share one wait, which ends a second after the longest
        // time that a neighbour takes to answer.
        for (const std::string& name : names)
            ASSERT_EQ(who.Post("relation/addFriend", "friendPlayerName=" + name).code, 200) << name;
        Wait(Seconds(FriendLife(server, "friendAnswer").second + 1));
    }

    int Gift(Client& who, std::int64_t to) {
        who.Add("OnGiftSend", {{"toPlayerId", ToString(to)}});
        return who.Fire();
    }

    // The name must be that of a stored player, as the result is dereferenced at once.
    std::int64_t IdOf(const std::string& name) { return *server.players().FindByName(name); }

    // The log comes before the server, whose callback writes to it, and the client after the
    // server that it talks to.
    ManualClock clock;
    std::vector<std::string> log;
    Sandbox server;
    Client player{server};
};

TEST_F(FriendsTest, TheNeighboursAreADozenStoredCitiesWithNamesToTestWhatANameMayBe) {
    const std::vector<std::int64_t> neighbours = Neighbours(server);
    ASSERT_EQ(neighbours.size(), 12u);
    // Sets, so that their sizes count different values: at least ten levels among the twelve
    // cities, and below, no two with the same number of orders.
    std::set<int> levels;
    std::set<std::string> names;
    for (const std::int64_t id : neighbours) {
        EXPECT_TRUE(OtherPlayers::IsOne(id));
        City city = server.OpenCity(id);
        const int xp = city.data().xp;
        levels.insert(city.data().level);
        names.insert(city.data().name);
        // Within its level, so that no load levels it up.
        EXPECT_LT(xp, city.Attribute("player", "maxXp").AsInt()) << *city.data().name;
        // Asks for the limit of the level below, which the experience must have reached. With the
        // check above, it lies between the two limits. The change stays in this opened copy, which
        // is not saved.
        city.data().level = city.data().level - 1;
        EXPECT_GE(xp, city.Attribute("player", "maxXp").AsInt()) << *city.data().name;
    }
    EXPECT_GE(levels.size(), 10u);
    // Among them are a name with the form's own separators, one in Persian and one with a hyphen
    // and digits.
    for (const char* name : {"player-58213", "sunflower", "Sara&Ali=Farm", "شهرزاد", "Sophia"})
        EXPECT_TRUE(names.contains(name)) << name;
    // A sign-up after them still gets the first id of the accounts.
    EXPECT_EQ(player.city->id, 1001);
    // Each has delivered orders and caravans of its own, which the friends' list sorts by and the profile shows.
    const auto found = Decode<PlayerRecordList>(player.Post("relation/search", "query=recentplayers").body);
    std::set<int> orders;
    // The search may also list real accounts, such as the player's own, so these are passed over.
    for (const auto& record : found->players)
        if (OtherPlayers::IsOne(record->id))
            orders.insert(*record->orderCount);
    EXPECT_EQ(orders.size(), neighbours.size());
    EXPECT_FALSE(orders.contains(0));
    const auto profile = Decode<PlayerRecord>(player.Post("player/playerExtendedRecordByName", "playername=Kian").body);
    EXPECT_GT(*profile->totalOrdersCompleted, 0);
    EXPECT_GT(*profile->totalCaravansariesCompleted, 0);
}

TEST_F(FriendsTest, APlayerFoundBySearchTakesTheRequestAFewSecondsLaterAndBothAreFriends) {
    // Part of a name is enough, and its case does not matter.
    EXPECT_THAT(Found(player, "soph"), testing::ElementsAre("Sophia"));
    // The form's escapes keep the name whole, and a pattern's own characters match only themselves.
    EXPECT_THAT(Found(player, "Sara%26Ali%3DFarm"), testing::ElementsAre("Sara&Ali=Farm"));
    // The escape is a percent sign, which would match every name if it reached a LIKE pattern as
    // it is.
    EXPECT_THAT(Found(player, "%25"), testing::IsEmpty());
    // Nor does the case of a letter beyond ASCII tell names apart, as in the tribes' search.
    const auto kian = server.players().Load(IdOf("Kian"));
    // Stored with a capital first letter, while the query below spells the name in small letters.
    // The id is looked up by the old name before it changes.
    kian->name = "Киан";
    server.players().Save(*kian);
    EXPECT_THAT(Found(player, "%D0%BA%D0%B8%D0%B0%D0%BD"), testing::ElementsAre("Киан"));
    const std::vector<std::string> recent = Found(player, "recentplayers");
    ASSERT_GE(recent.size(), 12u);
    EXPECT_EQ(recent.front(), "مهرداد");

    ASSERT_EQ(player.Post("relation/addFriend", "friendPlayerName=Sophia").code, 200);
    // Asking alone makes no friend; the neighbour has to answer first.
    EXPECT_THAT(FriendNames(player), testing::IsEmpty());
    Wait(Seconds(FriendLife(server, "friendAnswer").second + 1));
    EXPECT_THAT(FriendNames(player), testing::ElementsAre("Sophia"));
    const auto accepted = OfKind(player, InboxKind::friendAccepted);
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0]->senderId, IdOf("Sophia"));
    // The friendship is stored on both sides, so the neighbour's city is looked at too, here and
    // after the removal.
    EXPECT_TRUE(AreFriends(server.OpenCity(IdOf("Sophia")), player.city->id));

    // A friend already made and the player's own name are conflicts, while an unknown name is not
    // found.
    EXPECT_EQ(player.Post("relation/addFriend", "friendPlayerName=Sophia").code, 409);
    EXPECT_EQ(player.Post("relation/addFriend", "friendPlayerName=" + *player.city->name).code, 409);
    EXPECT_EQ(player.Post("relation/addFriend", "friendPlayerName=Nobody").code, 404);

    ASSERT_EQ(player.Post("relation/removeFriend", Format("friendPlayerId={0}", IdOf("Sophia"))).code, 200);
    EXPECT_THAT(FriendNames(player), testing::IsEmpty());
    EXPECT_FALSE(AreFriends(server.OpenCity(IdOf("Sophia")), player.city->id));
}

TEST_F(FriendsTest, OnceTheClubStandsNeighboursAskAndTheRequestIsAnsweredOnce) {
    // Called for the request itself, whose result is not used; the neighbours' asking is awaited
    // after it.
    Lists(player);
    Wait(Seconds(FriendLife(server, "friendAsk").second + 1));
    const auto asked = OfKind(player, InboxKind::friendRequest);
    ASSERT_EQ(asked.size(), static_cast<std::size_t>(FriendLife(server, "friendAsks").first));
    // Sends the fields of the request's buttons, taken from the message itself, with the decision
    // as the one thing that varies.
    const auto answer = [&](const InboxMessage& message, const std::string& decision) {
        return player.Post("relation/decideFriendship",
                           Format("inboxMessageId={0}&url=relation/decideFriendship&friendPlayerId={1}&decision={2}",
                                  message.id, message.senderId, decision));
    };
    // An unknown decision leaves the request open, so the same message can still be accepted. Once
    // answered it is gone, and a second answer finds nothing.
    EXPECT_EQ(answer(*asked[0], "maybe").code, 400);
    EXPECT_EQ(answer(*asked[0], "accept").code, 200);
    EXPECT_EQ(answer(*asked[0], "accept").code, 404);
    EXPECT_EQ(answer(*asked[1], "reject").code, 200);
    EXPECT_THAT(FriendNames(player), testing::ElementsAre(*asked[0]->senderName));
    EXPECT_THAT(OfKind(player, InboxKind::friendRequest), testing::IsEmpty());
    // Asked once, for as long as the world lasts.
    Lists(player);
    Wait(Seconds(FriendLife(server, "friendAsk").second + 1));
    EXPECT_THAT(OfKind(player, InboxKind::friendRequest), testing::IsEmpty());
}

TEST_F(FriendsTest, AFriendGetsOneGiftInTheIntervalAndTheDaysSixthIsRefused) {
    const std::vector<std::string> names{"Sophia", "Kian", "Lucas", "نگار", "زال", "Mina Rose"};
    Befriend(player, names);
    EXPECT_EQ(Gift(player, IdOf("Sophia")), 200);
    EXPECT_EQ(Gift(player, IdOf("Sophia")), 409);
    // Four more after the first make five, the day's number. The refused second gift to the first
    // friend has not used one up, or the last of these would fail.
    for (std::size_t at = 1; at < 5; ++at)
        EXPECT_EQ(Gift(player, IdOf(names[at])), 200) << names[at];
    // A friend who has had no gift yet, so it is the day's number that refuses this one and not
    // the interval.
    EXPECT_EQ(Gift(player, IdOf("Mina Rose")), 409);
    EXPECT_EQ(Gift(player, IdOf("sunflower")), 409) << "no friend";

    const auto lists = Lists(player);
    std::map<std::string, int> sentAt;
    for (const auto& record : lists->friendPlayers)
        sentAt[*record->name] = record->lastGiftSentAt;
    EXPECT_GT(sentAt["Sophia"], 0);
    // The refused gift leaves no time behind, and the count of gifts sent stays at five.
    EXPECT_EQ(sentAt["Mina Rose"], 0);
    EXPECT_EQ(ParseInt(server.OpenCity(player.city->id).profile().GetOr("social.totalGiftsSent")), 5);

    // The gift waits in the neighbour's inbox, and the neighbours answer the next day.
    EXPECT_EQ(server.database()
                  .Value("SELECT count(*) FROM inbox WHERE player = ? AND kind = 10", {IdOf("Sophia")})
                  .As<std::int64_t>(),
              1);
    const Seconds nextDay(FriendLife(server, "friendGiftAnswer").second + 1);
    // The step is the whole time, so the day passes in one jump with a single tick, rather than a
    // tick for each second.
    Wait(nextDay, nextDay);
    std::set<std::int64_t> givers;
    for (const auto& gift : OfKind(player, InboxKind::gift))
        givers.insert(gift->senderId);
    EXPECT_TRUE(givers.contains(IdOf("Sophia")));
    const auto later = Lists(player);
    for (const auto& record : later->friendPlayers)
        if (*record->name == "Sophia")
            EXPECT_GT(*record->lastGiftReceivedAt, 0);
}

// The server pays by what it counted itself, and shows others that: the client's own copies of the counts, which it
// may write, change neither.
TEST_F(FriendsTest, CountsThatTheClientSetsBackPayNothingTwiceAndWhatItSetsShowsToNobody) {
    // Writes one of the player's own profile values, as the client itself may do.
    const auto setOwn = [&](const std::string& key, const std::string& value) {
        return player.Post("player/profile", Format("key={0}&value={1}", key, value)).code;
    };
    // Claims one step of an achievement and gives the code of the answer.
    const auto collect = [&](const char* phase) {
        player.Add("OnAchievementRewardCollect", {{"type", "achievement_great_farmer"}, {"phase", phase}});
        return player.Fire();
    };
    {
        // Sets the count that the server keeps itself, high enough for both steps claimed below.
        // The block ends the opened copy before the player's next request changes the city.
        City city = server.OpenCity(player.city->id);
        city.SetTally("productionCount.farm", 200);
        server.players().Save(city.data());
    }
    ASSERT_EQ(collect("1"), 200);
    player.Load();
    const int gems = player.city->pearl;
    const int coins = player.city->money;
    // The client takes its own copy back to 0, as if nothing had been collected. The first step
    // must still be refused and pay neither gems nor coins.
    ASSERT_EQ(setOwn("achievement_great_farmer", "0"), 200);
    EXPECT_EQ(collect("1"), 409);
    player.Load();
    EXPECT_EQ(player.city->pearl, gems);
    EXPECT_EQ(player.city->money, coins);
    EXPECT_EQ(collect("2"), 200) << "the next step is still the second";

    const std::vector<std::string> names{"Sophia", "Kian", "Lucas", "نگار", "زال", "Mina Rose"};
    Befriend(player, names);
    for (std::size_t at = 0; at < 5; ++at)
        ASSERT_EQ(Gift(player, IdOf(names[at])), 200) << names[at];
    // The same trick with the gifts: were the day's number taken from this value, a sixth gift
    // would pass.
    ASSERT_EQ(setOwn("social.totalGiftsSent", "0"), 200);
    EXPECT_EQ(Gift(player, IdOf("Mina Rose")), 409) << "the day's gifts are still all sent";

    Client other(server);
    // What another player sees of this one, as a pair that can be compared at once. The name is
    // escaped because it goes into a form.
    const auto card = [&] {
        const Response reply =
            other.Post("player/playerExtendedRecordByName", "playername=" + EscapeValue(*player.city->name));
        EXPECT_EQ(reply.code, 200);
        const auto record = Decode<PlayerRecord>(reply.body);
        return std::pair<int, int>(record->totalOrdersCompleted, record->totalIncome);
    };
    // Taken before the client writes its large numbers, so that equality afterwards shows they
    // reached nobody.
    const auto shown = card();
    ASSERT_EQ(setOwn("totalDelivered.orders", "99999"), 200);
    ASSERT_EQ(setOwn("metric.totalGold", "99999999"), 200);
    EXPECT_EQ(card(), shown);
}

TEST_F(FriendsTest, ANewcomerUsesAGoodCodeOnceAndItsPhasesRewardTheInviterOnce) {
    // Changed before the second client is made, so that it starts with a new city while the
    // fixture's player keeps the grown one.
    server.options().city = "new";
    Client newcomer(server);
    const std::string code = player.city->invitationCode;
    const auto use = [&](Client& who, const std::string& form) { return who.Post("relation/invitedByFriend", form); };
    EXPECT_EQ(use(newcomer, "code=ZZZZ").code, 404);
    // The escapes put "&code=1" inside the value, so the whole is looked up as one code and not
    // found. It must not be split into a second field.
    EXPECT_EQ(use(newcomer, "code=" + code + "%26code%3D1").code, 404);
    // Nobody may invite themselves, so a player's own code is a conflict although it exists.
    EXPECT_EQ(use(newcomer, "code=" + *newcomer.city->invitationCode).code, 409);
    EXPECT_EQ(use(player, "code=" + *newcomer.city->invitationCode).code, 409) << "the player is no newcomer";
    // As the Persian game shows the code, with its own digits.
    std::u32string persian = ToUtf32(code);
    // Moves each digit by its distance from zero: '7' is 7 past '0' and becomes U+06F7. Letters
    // stay as they are.
    for (char32_t& letter : persian)
        if (letter >= U'0' && letter <= U'9')
            letter = U'\u06F0' + (letter - U'0');
    const Response used = use(newcomer, "code=" + ToUtf8(persian));
    ASSERT_EQ(used.code, 200);
    const int gems = FriendLife(server, "invitationReward").first;
    EXPECT_EQ(Decode<NetworkResultData>(used.body)->reward.GetOr(static_cast<int>(ResourceType::gem)), gems);
    // The newcomer's client has not loaded since, so it still holds the gems from before the
    // reward, to which the stored city is compared.
    EXPECT_EQ(server.OpenCity(newcomer.city->id).data().pearl, newcomer.city->pearl + gems);
    EXPECT_EQ(use(newcomer, "code=" + code).code, 409);

    // Asks for the lists anew at each call, as the phase follows the stored level. It needs the
    // invitation to be in the list, or at() throws.
    const auto invitee = [&] { return Lists(player)->invitedPlayers.at(0); };
    EXPECT_EQ(invitee()->invitedPlayerPhase, 0);
    // In phase 0 there is nothing to collect yet.
    player.Add("OnInviteRewardCollect", {{"relationId", ToString(newcomer.city->id)}});
    EXPECT_EQ(player.Fire(), 409);

    City grown = server.OpenCity(newcomer.city->id);
    // Lifts the newcomer straight to the level of the second phase, which makes two rewards due at
    // once.
    grown.data().level = server.Rule("player", "invitationRedeemLevel", {{"phase", 2}}).AsInt();
    server.players().Save(grown.data());
    EXPECT_EQ(invitee()->invitedPlayerPhase, 2);
    const int pearl = server.OpenCity(player.city->id).data().pearl;
    // One claim pays one phase, so the first two succeed and the third is refused, since phase 3
    // has not been reached.
    for (int phase = 1; phase <= 3; ++phase) {
        player.Add("OnInviteRewardCollect", {{"relationId", ToString(newcomer.city->id)}});
        EXPECT_EQ(player.Fire(), phase <= 2 ? 200 : 409) << phase;
    }
    EXPECT_EQ(invitee()->invitationRewardCollectPhase, 2);
    const auto reward = [&](int phase) {
        return server.Rule("player", "invitationGemsForInviter", {{"phase", phase}}).AsInt();
    };
    // The inviter has exactly the gems of phases 1 and 2 more than before, so neither was paid
    // twice and the refused claim paid nothing.
    EXPECT_EQ(server.OpenCity(player.city->id).data().pearl, pearl + reward(1) + reward(2));
}

TEST_F(FriendsTest, ASimulatedNewcomerSignsUpWithThePlayersCodeAndClimbsThroughThePhases) {
    // As with the neighbours' requests, the lists are asked for before the wait, and the result is
    // dropped.
    Lists(player);
    Wait(Seconds(FriendLife(server, "inviteeSignUp").second + 1));
    ASSERT_EQ(Lists(player)->invitedPlayers.size(), 1u);
    EXPECT_EQ(Lists(player)->invitedPlayers[0]->invitedPlayerPhase, 0);
    // The next phase takes longer, so the clock goes by tens of seconds to save ticks. The margin
    // is one such step.
    Wait(Seconds(FriendLife(server, "inviteePhase").second + 10), 10s);
    EXPECT_EQ(Lists(player)->invitedPlayers[0]->invitedPlayerPhase, 1);
}

} // namespace
} // namespace marnavo::sandbox
