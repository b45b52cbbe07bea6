/*
 * Drives tribes from founding to their end on a sandbox server with a grown city: search, roles,
 * upgrades, chat, invitations and donations. Clients post requests, and the tests check the reply,
 * the stored state and the messages published on the tribe's topic. Simulated players act as time
 * passes, so tests that need them move the clock with Pass or call ActNow, and tests that leave
 * the clock alone see the real clients' doings. DonationsTest builds on the same fixture with a
 * tribe of two, and the restart test opens two servers in turn on one data folder.
 */
#include "base/ScopeGuard.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/InboxRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/features/Features.h"
#include "support/WritingSystems.h"
#include "tests/sandbox/SandboxFixture.h"

#include <filesystem>

namespace marnavo::sandbox {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The texts go into the form as they are, so callers percent-encode them. The default status, 2,
// takes no one unasked; tests that want others to join at once pass 0.
std::string CreateForm(const std::string& name, int status = 2, const std::string& description = "Friendly%20farmers") {
    return Format("name={0}&description={1}&status={2}&gems=0&cgem=0", name, description, status);
}

// For replies that should succeed: another code fails the test and gives null, so callers assert
// the result before they use it where a failure is possible.
std::shared_ptr<TribeData> TribeOf(const Response& reply) {
    EXPECT_EQ(reply.code, 200);
    return reply.code == 200 ? Decode<TribeData>(reply.body) : nullptr;
}

// The language is an index into the five scripts, so it must lie between 0 and 4. 1 gives Latin
// and 4 gives Cyrillic.
std::string ScriptOfLanguage(int language) {
    constexpr const char* scripts[] = {"Arabic", "Latin", "Arabic", "Latin", "Cyrillic"};
    return scripts[language];
}

// Finds the member by player id. The pointer belongs to the tribe record and is good for as long
// as that record lives; null means that the player is no member.
const PlayerRecord* MemberNamed(const TribeData& tribe, std::int64_t id) {
    for (const auto& member : tribe.members)
        if (member->id == id)
            return member.get();
    return nullptr;
}

// A ChatMessageData that asks for, or donates to, a request.
std::string RequestMessage(int product, int count, std::int64_t requestId = 0) {
    // Player 1, "x", merely fills the fields. The server answers with the player whose session
    // sent the post, as the request test checks.
    auto request = std::make_shared<DonationRequest>(product, 0, count, Now(), std::make_shared<PlayerRecord>(1, "x"));
    // A new request goes out without an id and the server gives it one; a donation carries the id
    // of the request it is for.
    if (requestId != 0)
        request->id = requestId;
    ChatMessageData message(std::make_shared<PlayerRecord>(1, "x"), "", Now());
    message.donationRequest = request;
    message.id = "3f2b8c1e-0d4a-4b6e-9c7a-1a2b3c4d5e6f";
    return message.Write();
}

class TribesTest : public testing::Test {
protected:
    explicit TribesTest(std::string dataFolder = {})
        : server({.assetsFolder = MARNAVO_ASSETS_DIR,
                  .dataFolder = std::move(dataFolder),
                  .city = "grown",
                  .brokerPort = 0,
                  .log = [this](auto line) { log.push_back(line); }}) {}

    // Goes through TribeOf, so a founding that is refused fails the test as well as giving null.
    std::shared_ptr<TribeData> Found(Client& who, const std::string& name, int status = 2) {
        return TribeOf(who.Post("tribe/create", CreateForm(name, status)));
    }

    // Null is an expected answer here, for a player without a tribe, so unlike TribeOf this does
    // not fail the test.
    std::shared_ptr<TribeData> Mine(Client& who) {
        const Response reply = who.Post("tribe/getmytribe", "");
        return reply.code == 200 ? Decode<TribeData>(reply.body) : nullptr;
    }

    // The world goes on second by second, while the player keeps asking for its tribe now and then.
    void Pass(Seconds span, Client* active = nullptr) {
        // Single steps let the server act at each second rather than once after a long jump. The
        // active client asks at second 0, 60, 120 and so on: once in a Pass of 10 seconds, ten
        // times in one of 600.
        for (Seconds passed{}; passed < span; passed += 1s) {
            clock.Advance(1s);
            if (active && static_cast<int>(passed.count()) % 60 == 0)
                active->Post("tribe/getmytribe", "");
            server.Tick(Now());
        }
    }

    // What the server published on the tribe's topic, oldest first.
    std::vector<std::shared_ptr<ChatMessageData>> Published(std::int64_t tribeId) {
        // The broker keeps the messages of all topics together, so they are picked by the topic
        // that carries this tribe's id.
        std::vector<std::shared_ptr<ChatMessageData>> found;
        for (const auto& publication : server.broker().published())
            if (publication.message.Topic == Format("unity/marnavo/tribe{0}", tribeId))
                found.push_back(Decode<ChatMessageData>(publication.message.Payload));
        return found;
    }

    std::vector<std::string> TextsOn(std::int64_t tribeId) {
        std::vector<std::string> texts;
        for (const auto& message : Published(tribeId))
            texts.push_back(*message->message);
        return texts;
    }

    // The order of these members matters: the clock and the log exist before the server, whose log
    // callback writes into the log, and the clients come after the server that they refer to. They
    // are destroyed the other way round.
    ManualClock clock;
    std::vector<std::string> log;
    Sandbox server;
    Client founder{server};
};

TEST_F(TribesTest, FoundingTakesTheCostOfTheRulesAndMakesTheFounderTheCreator) {
    const int money = founder.city->money;
    const auto tribe = Found(founder, "Saffron%20Road");
    ASSERT_TRUE(tribe);
    EXPECT_EQ(*tribe->name, "Saffron Road");
    EXPECT_EQ(tribe->level, 1);
    EXPECT_EQ(tribe->status, 2);
    EXPECT_EQ(tribe->creatorPlayerId, founder.city->id);
    EXPECT_EQ(tribe->memberCount, 1);
    ASSERT_EQ(tribe->members.size(), 1u);
    // Roles are numbers: 3 is the creator, 2 an elder and 1 a plain member. A change message about
    // someone who was sent away carries 0.
    EXPECT_EQ(tribe->members[0]->tribeRole, 3);
    EXPECT_EQ(tribe->members[0]->level, founder.city->level);
    EXPECT_TRUE(tribe->members[0]->donationCount.IsSet());
    EXPECT_GT(tribe->rank, 0);

    // founder.city still holds the state from before the founding; the new balance shows after a
    // load.
    founder.Load();
    EXPECT_EQ(founder.city->money,
              money - server.Rule("tribe", "creationCost").AsMap().begin()->second.AsMap().at("value").AsInt());
    EXPECT_EQ(Mine(founder)->id, tribe->id);
}

TEST_F(TribesTest, AFoundingThatFailsChangesNothing) {
    Client other(server);
    ASSERT_TRUE(Found(other, "Harvest%20Fields"));
    const int money = founder.city->money;
    // In order: a blank name, one too long, one with a line break, an unknown status, a
    // description of 300 letters, a form without cgem, and two names already taken.
    const struct {
        std::string form;
        int code;
    } cases[] = {
        {CreateForm("%20%20"), 400},
        {CreateForm("A%20name%20that%20is%20far%20too%20long"), 400},
        {CreateForm("Bad%0Aname"), 400},
        {CreateForm("Fine", 7), 400},
        {CreateForm("Fine", 2, std::string(300, 'a')), 400},
        {"name=Fine&description=x&gems=0", 400},
        // Names are the same whatever their case, and the simulated tribes have theirs.
        {CreateForm("harvest%20FIELDS"), 409},
        {CreateForm("HARVEST%20MOON"), 409},
    };
    for (const auto& [form, code] : cases)
        EXPECT_EQ(founder.Post("tribe/create", form).code, code) << form;
    // Checked after the whole table, so a tribe or a payment left behind by any refused form would
    // show here.
    EXPECT_EQ(Mine(founder), nullptr);
    founder.Load();
    EXPECT_EQ(founder.city->money, money);

    // "Fine" stood in several of the refused forms, so this also shows that a refusal does not
    // keep the name taken.
    ASSERT_TRUE(Found(founder, "Fine"));
    EXPECT_EQ(founder.Post("tribe/create", CreateForm("Second")).code, 409) << "a member founds no second tribe";
}

TEST_F(TribesTest, SearchFindsRecentTribesAndNamesOfAnyCase) {
    // Keeps the order of the reply, which the checks with front and ElementsAre rely on. The query
    // goes into the form as it is, so callers encode spaces.
    const auto decodeList = [&](const std::string& query) {
        const Response reply = founder.Post("tribe/search", "query=" + query);
        EXPECT_EQ(reply.code, 200);
        std::vector<std::string> names;
        const auto list = Decode<TribeList>(reply.body);
        for (const auto& tribe : list->tribes)
            names.push_back(*tribe->name);
        return names;
    };
    // "recenttribes" is a word with a meaning of its own: it asks for a list of tribes and is not
    // matched against names.
    const auto recent = decodeList("recenttribes");
    EXPECT_GE(recent.size(), 5u);
    EXPECT_LE(recent.size(), 8u);
    const auto listed = Decode<TribeList>(founder.Post("tribe/search", "query=recenttribes").body);
    for (const auto& tribe : listed->tribes) {
        EXPECT_GE(tribe->memberCount, 4) << *tribe->name;
        // The limit depends on the tribe's level, so it is asked of the rules for each tribe in
        // the list.
        EXPECT_LE(tribe->memberCount,
                  server.Rule("tribe", "maxMembersLimitByLevel", {{"tribeLevel", tribe->level}}).AsInt())
            << *tribe->name << " holds no more than its level allows";
    }
    EXPECT_THAT(decodeList("MOON"), ElementsAre("Harvest Moon"));
    EXPECT_THAT(decodeList("nothing%20like%20it"), IsEmpty());

    ASSERT_TRUE(Found(founder, "Moonrise"));
    // A tribe just founded heads the recent ones, ahead of the simulated tribes that were there
    // from the start.
    EXPECT_EQ(decodeList("recenttribes").front(), "Moonrise");
    // The text may stand anywhere in the name: at its end in "Harvest Moon", at its start in
    // "Moonrise".
    EXPECT_THAT(decodeList("moon"), ElementsAre("Harvest Moon", "Moonrise"));

    const auto found = TribeOf(founder.Post("tribe/profile", "name=Moonrise"));
    EXPECT_EQ(TribeOf(founder.Post("tribe/profileById", Format("tribeId={0}", found->id)))->name, "Moonrise");
    EXPECT_EQ(founder.Post("tribe/profile", "name=Nowhere").code, 404);
    // A number that belongs to no tribe gives 404, while a text that is no number gives 400.
    EXPECT_EQ(founder.Post("tribe/profileById", "tribeId=999999").code, 404);
    EXPECT_EQ(founder.Post("tribe/profileById", "tribeId=x").code, 400);
}

// The rights of the member rows' menu: the creator manages everyone, an elder only plain members.
TEST_F(TribesTest, RanksFollowTheRightsOfEachRole) {
    // The clock stands still in this test, so no simulated player joins and the members are the
    // four clients.
    const auto tribe = Found(founder, "Ranks", 0);
    Client elder(server);
    Client plain(server);
    Client other(server);
    for (Client* joining : {&elder, &plain, &other})
        ASSERT_EQ(joining->Post("tribe/joinrequest", Format("tribeId={0}", tribe->id)).code, 200);
    // A tribe that no simulated member answers for takes them at once, and tells them so in its creator's name.
    ASSERT_EQ(Mine(other)->memberCount, 4);
    const auto inbox = Decode<InboxData>(other.Post("inbox/list", "").body)->messageList;
    EXPECT_EQ(std::ranges::count_if(*inbox,
                                    [&](const auto& message) {
                                        return message->type == static_cast<std::int16_t>(InboxKind::joinResult) &&
                                               message->senderId == founder.city->id;
                                    }),
              1);

    // The target is named by id in the form, while the acting player is known by the client that
    // posts.
    const auto act = [&](Client& who, const char* path, const Client& target) {
        return who.Post(path, Format("targetPlayerId={0}", target.city->id)).code;
    };
    // Each call builds on the ones before. The elder needs its promotion to raise the other
    // player, that one must then be an elder to show that elders cannot kick each other, and the
    // founder's demotion makes it a plain member whom the elder may kick.
    EXPECT_EQ(act(plain, "tribe/promote", other), 403);
    EXPECT_EQ(act(plain, "tribe/kick", other), 403);
    EXPECT_EQ(act(founder, "tribe/promote", elder), 200);
    EXPECT_EQ(act(founder, "tribe/promote", elder), 409) << "an elder already";
    EXPECT_EQ(act(elder, "tribe/demote", plain), 403);
    EXPECT_EQ(act(elder, "tribe/kick", founder), 403);
    EXPECT_EQ(act(elder, "tribe/promote", other), 200);
    EXPECT_EQ(act(other, "tribe/kick", elder), 403) << "an elder cannot send another elder away";
    EXPECT_EQ(act(founder, "tribe/demote", other), 200);
    EXPECT_EQ(act(elder, "tribe/kick", other), 200);
    EXPECT_EQ(act(elder, "tribe/kick", other), 404) << "no longer in the tribe";
    EXPECT_EQ(act(founder, "tribe/kick", plain), 200);

    const auto now = Mine(founder);
    // Four members less the two who were sent away.
    ASSERT_EQ(now->memberCount, 2);
    EXPECT_EQ(MemberNamed(*now, elder.city->id)->tribeRole, 2);
    EXPECT_EQ(Mine(plain), nullptr);

    // Each change is told on the tribe's topic, with the member that it concerns and its role.
    std::vector<std::string> told;
    // Takes the text, the member concerned and the role it has after the change.
    for (const auto& message : Published(tribe->id))
        told.push_back(Format("{0} {1} {2}", *message->message, message->player->id, *message->player->tribeRole));
    const auto line = [](const char* marker, const Client& who, int role) {
        return Format("{0} {1} {2}", marker, who.city->id, role);
    };
    // Eight messages: three joins, two promotions, one demotion and two departures. The refused
    // calls must leave none, or the list would be longer.
    EXPECT_THAT(
        told,
        ElementsAre(line("[TRIBE_CHANGE_NOTIFICATION]", elder, 1), line("[TRIBE_CHANGE_NOTIFICATION]", plain, 1),
                    line("[TRIBE_CHANGE_NOTIFICATION]", other, 1), line("[TRIBE_MEMBER_PROMOTE]", elder, 2),
                    line("[TRIBE_MEMBER_PROMOTE]", other, 2), line("[TRIBE_MEMBER_DEMOTE]", other, 1),
                    line("[TRIBE_CHANGE_NOTIFICATION]", other, 0), line("[TRIBE_CHANGE_NOTIFICATION]", plain, 0)));
}

TEST_F(TribesTest, ACreatorWhoLeavesHandsTheTribeOnAndTheLastMemberEndsIt) {
    const auto tribe = Found(founder, "Handover", 0);
    Client second(server);
    ASSERT_EQ(second.Post("tribe/joinrequest", Format("tribeId={0}", tribe->id)).code, 200);

    // A player who kicks itself leaves the tribe, and this is allowed even to the creator, whom
    // nobody else may send away.
    EXPECT_EQ(founder.Post("tribe/kick", Format("targetPlayerId={0}", founder.city->id)).code, 200);
    EXPECT_EQ(Mine(founder), nullptr);
    // The one member left becomes the creator, so the tribe is never without one while it has
    // members.
    EXPECT_EQ(Mine(second)->creatorPlayerId, second.city->id);
    EXPECT_THAT(TextsOn(tribe->id),
                ElementsAre("[TRIBE_CHANGE_NOTIFICATION]", "[TRIBE_MEMBER_LEFT]", "[TRIBE_MEMBER_PROMOTE]"));

    // With its last member gone the tribe ends: its id is unknown from then on, and a second
    // attempt to leave gives 409 since there is no tribe to leave.
    EXPECT_EQ(second.Post("tribe/kick", Format("targetPlayerId={0}", second.city->id)).code, 200);
    EXPECT_EQ(founder.Post("tribe/profileById", Format("tribeId={0}", tribe->id)).code, 404);
    EXPECT_EQ(second.Post("tribe/kick", Format("targetPlayerId={0}", second.city->id)).code, 409);
    const auto again = Found(founder, "Handover");
    ASSERT_TRUE(again) << "the name is free again";
    // The topic's name is built from the id, so a reused id would show the old tribe's messages to
    // the new one.
    EXPECT_NE(again->id, tribe->id) << "the ended tribe's topic holds its history";
    EXPECT_THAT(TextsOn(again->id), IsEmpty());
}

TEST_F(TribesTest, OnlyTheCreatorDescribesAndAnUpgradeIsPaidOnceAtTheLevelThatTheClientSaw) {
    const auto tribe = Found(founder, "Climbers", 0);
    Client plain(server);
    ASSERT_EQ(plain.Post("tribe/joinrequest", Format("tribeId={0}", tribe->id)).code, 200);

    EXPECT_EQ(plain.Post("tribe/editdescription", "description=Mine").code, 403);
    EXPECT_EQ(founder.Post("tribe/editdescription", "description=We%20climb").code, 200);
    EXPECT_EQ(Mine(plain)->description, "We climb");

    founder.Load();
    const int gems = founder.city->pearl;
    // The price of the step from level 1 to 2. The form offers twice as much, and the balance
    // below shows that the server takes its own price and not the offer.
    const int cost = 20;
    EXPECT_EQ(plain.Post("tribe/upgrade", "level=1&gems=40&cgem=0").code, 403);
    // The form names the level that the client saw. The tribe is at 1, so 2 does not match and
    // nothing is paid.
    EXPECT_EQ(founder.Post("tribe/upgrade", "level=2&gems=40&cgem=0").code, 409) << "stale level";
    EXPECT_EQ(founder.Post("tribe/upgrade", "level=1&gems=10&cgem=0").code, 409) << "too few gems";
    const auto upgraded = TribeOf(founder.Post("tribe/upgrade", Format("level=1&gems={0}&cgem=0", 2 * cost)));
    ASSERT_TRUE(upgraded);
    EXPECT_EQ(upgraded->level, 2);
    // The same form again is refused because the tribe is now at level 2, so an upgrade sent twice
    // is paid once.
    EXPECT_EQ(founder.Post("tribe/upgrade", Format("level=1&gems={0}&cgem=0", 2 * cost)).code, 409);
    founder.Load();
    EXPECT_EQ(founder.city->pearl, gems - cost);
    EXPECT_EQ(TextsOn(tribe->id).back(), "[TRIBE_CHANGE_NOTIFICATION]");
    // The text is the same for a join, a departure and an upgrade; the role in the message tells
    // them apart: 1, 0 and 3.
    EXPECT_EQ(Published(tribe->id).back()->player->tribeRole, 3) << "a creator's change is an upgrade";
}

TEST_F(TribesTest, SimulatedPlayersJoinANewTribeInItsFirstMinuteAndItsChangesReachTheHistory) {
    const auto tribe = Found(founder, "Newcomers");
    Pass(60s);
    const auto now = Mine(founder);
    // The founder and two or three simulated players.
    EXPECT_GE(now->memberCount, 3);
    EXPECT_LE(now->memberCount, 4);
    for (const auto& member : now->members)
        EXPECT_TRUE(member->id == founder.city->id || OtherPlayers::IsOne(member->id));

    // Brings what was published into the chat history, which is read just below.
    server.ExchangeMessages();
    const std::string topic = Format("unity/marnavo/tribe{0}", tribe->id);
    std::vector<std::string> kept;
    for (const std::string& payload : server.chatHistory().Recent(topic))
        kept.push_back(*Decode<ChatMessageData>(payload)->message);
    // One message for each player who joined. The founding itself publishes none, hence the 1
    // taken off.
    EXPECT_EQ(CountOf(kept), now->memberCount - 1);
    EXPECT_THAT(kept, Each(std::string("[TRIBE_CHANGE_NOTIFICATION]")));
}

TEST_F(TribesTest, AnOpenTribeTakesAPlayerWhoAsksAfterAFewSecondsAndAClosedOneDoesNot) {
    std::int64_t open = 0;
    std::int64_t closed = 0;
    const auto recent = Decode<TribeList>(founder.Post("tribe/search", "query=recenttribes").body);
    // The condition picks the variable to assign: status 0 goes to open, any other to closed.
    // Later tribes overwrite earlier ones, and 0 left in either means that none was found, which
    // the assertions catch.
    for (const auto& tribe : recent->tribes)
        (tribe->status == 0 ? open : closed) = tribe->id;
    ASSERT_NE(open, 0);
    ASSERT_NE(closed, 0);

    Client other(server);
    // Both requests are answered 200, which says that the question was taken and not that the
    // player is in: neither has a tribe yet.
    EXPECT_EQ(other.Post("tribe/joinrequest", Format("tribeId={0}", closed)).code, 200);
    EXPECT_EQ(founder.Post("tribe/joinrequest", Format("tribeId={0}", open)).code, 200);
    EXPECT_EQ(founder.Post("tribe/joinrequest", "tribeId=999999").code, 404);
    EXPECT_EQ(Mine(founder), nullptr);
    // Ten seconds are enough for the open tribe's answer. The closed one stays silent, so the
    // other client has neither a tribe nor a message.
    Pass(10s);
    EXPECT_EQ(Mine(founder)->id, open);
    EXPECT_EQ(Mine(other), nullptr);
    EXPECT_EQ(founder.Post("tribe/joinrequest", Format("tribeId={0}", closed)).code, 409) << "in a tribe already";

    // The answer waits in the inbox, so that the player's client learns of its new tribe.
    const auto answers = [](Client& who) {
        std::vector<std::string> found;
        const auto inbox = Decode<InboxData>(who.Post("inbox/list", "").body);
        for (const auto& message : *inbox->messageList)
            if (message->type == static_cast<std::int16_t>(InboxKind::joinResult))
                found.push_back(*message->url + " " + *message->body);
        return found;
    };
    EXPECT_THAT(answers(founder), ElementsAre("?decision=accept " + *Mine(founder)->name));
    EXPECT_THAT(answers(other), IsEmpty());
}

TEST_F(TribesTest, MembersGreetThePlayersLineAndWriteNowAndThenInTheLanguageThatTheTribeWasFoundedIn) {
    // Logs in once more with another language and takes over the reply, so the same player goes on
    // in the new language.
    const auto speak = [&](const char* language) {
        LoginRequestData login = founder.Login();
        login.language = language;
        founder.Adopt(server.Handle({"player/load", login.Write()}));
    };
    speak("en_US");
    const auto tribe = Found(founder, "Talkers");
    // The first minute brings simulated members, without whom there would be nobody to answer the
    // line.
    Pass(60s);
    const auto session = server.broker().Connect("founder");
    session->Poll();
    ChatMessageData line(
        std::make_shared<PlayerRecord>(static_cast<std::int32_t>(founder.city->id), *founder.city->name), "hello all",
        Now());
    // The line goes straight to the broker, the way chat travels, and not through a post. The
    // server takes it in at the next ExchangeMessages.
    session->Publish({Format("unity/marnavo/tribe{0}", tribe->id), line.Write()}, MqttQos::AtMostOnce);
    server.ExchangeMessages();
    // Counted after the player's line is through, so the message at this index later on is the
    // first one that followed it.
    const std::size_t before = Published(tribe->id).size();
    Pass(10s, &founder);
    const auto after = Published(tribe->id);
    ASSERT_GT(after.size(), before) << "a greeting";
    EXPECT_TRUE(OtherPlayers::IsOne(after[before]->player->id));
    // Notifications start with a bracket, so this tells a spoken greeting from news of a change.
    EXPECT_NE(after[before]->message.front(), '[');
    server.ExchangeMessages();
    const auto kept = server.chatHistory().Recent(Format("unity/marnavo/tribe{0}", tribe->id));
    // The player's line comes last but one in the history and the greeting last, in the order in
    // which they were said.
    ASSERT_GE(kept.size(), 2u);
    EXPECT_EQ(*Decode<ChatMessageData>(kept[kept.size() - 2])->message, "hello all");
    EXPECT_EQ(Decode<ChatMessageData>(kept.back())->message, after[before]->message) << "the greeting is kept too";
    EXPECT_EQ(ScriptOf(after[before]->message), ScriptOfLanguage(1)) << after[before]->message;

    // Its creator plays in Russian now, and the tribe still speaks English: at most a line a minute, each in English
    // whatever its writer would write elsewhere, and none once the player has gone quiet.
    speak("ru_RU");
    // Makes sure that the player's language has really changed; otherwise the English lines below
    // would prove nothing about the tribe's own.
    ASSERT_EQ(LanguageOfPlayer(server, founder.city->id), 4);
    // Leaves out donation requests and bracketed notifications, so that what remains is talk.
    const auto lines = [&] {
        std::vector<std::shared_ptr<ChatMessageData>> found;
        for (const auto& message : Published(tribe->id))
            if (!message->donationRequest && !message->message.starts_with("["))
                found.push_back(message);
        return found;
    };
    const std::size_t greeted = lines().size();
    // The founder asks once a minute and so stays present. At most one line a minute gives the
    // upper bound of 10 for 600 seconds.
    Pass(600s, &founder);
    const auto all = lines();
    // Skips the lines that were there before the player changed its language.
    const std::vector written(all.begin() + static_cast<std::ptrdiff_t>(greeted), all.end());
    EXPECT_GE(written.size(), 2u);
    EXPECT_LE(written.size(), 10u);
    for (const auto& line : written)
        EXPECT_EQ(ScriptOf(line->message), ScriptOfLanguage(1)) << line->message;
    // If each writer's own language were English, the check on the script would hold without the
    // tribe's language playing a part. At least one must differ.
    EXPECT_TRUE(std::ranges::any_of(written, [&](const auto& line) {
        return LanguageOfPlayer(server, line->player->id) != 1;
    })) << "a writer who would write another language elsewhere";
    // Nobody asks in the first 900 seconds, so the player stops counting as present. Messages may
    // still come in that time; the second 900 must bring none of any kind, notifications and
    // donation requests included.
    Pass(900s);
    const auto quiet = Published(tribe->id).size();
    Pass(900s);
    EXPECT_EQ(Published(tribe->id).size(), quiet);
}

// Now and then, with no player asking: a simulated tribe invites a player who plays and has no tribe, and a simulated
// player asks to join a player's tribe. Neither comes again before its pause, nor while the player is away.
TEST_F(TribesTest, SimulatedTribesInviteAnActivePlayerAndSimulatedPlayersAskToJoinThePlayersTribeNowAndThen) {
    Found(founder, "Open Doors");
    Client guest(server);
    // A post counts as playing. The guest must be active to be invited, and the same call is made
    // again after each long jump of the clock.
    guest.Post("inbox/list", "");
    // Reads the table and not the inbox/list post, because a post would make the player active and
    // so change what the test is about.
    const auto inbox = [&](const Client& who, InboxKind kind) {
        return server.database().Run("SELECT id, url FROM inbox WHERE player = ? AND kind = ? ORDER BY id",
                                     {who.city->id, static_cast<std::int64_t>(kind)});
    };
    // An elder or the creator of each simulated tribe with room.
    std::vector<std::int64_t> inviters;
    // Rows come by tribe with the highest role first. The first row of a tribe is taken and
    // none_of skips its others, so each inviter speaks for a different tribe. Full tribes are
    // passed over since they have no room to offer.
    for (const auto& row : server.database().Run("SELECT members.player, members.tribe FROM members JOIN tribes ON "
                                                 "tribes.id = members.tribe WHERE tribes.simulated = 1 AND role >= 2 "
                                                 "ORDER BY members.tribe, role DESC"))
        if (const std::int64_t tribe = row[1].As<std::int64_t>();
            !IsFull(server, tribe) &&
            std::ranges::none_of(inviters, [&](std::int64_t id) { return MembershipOf(server, id)->tribe == tribe; }))
            inviters.push_back(row[0].As<std::int64_t>());
    ASSERT_GE(inviters.size(), 2u);
    const int invitationPause = TribeLife(server, "tribeInvitation").first;

    // One invitation at a time, and to the player without a tribe.
    server.ActNow(inviters[0], "tribeInvite");
    server.ActNow(inviters[1], "tribeInvite");
    const auto invited = inbox(guest, InboxKind::inviteToTribe);
    ASSERT_EQ(invited.size(), 1u);
    EXPECT_EQ(invited[0][1].As<std::string>(), Format("?tribeId={0}", MembershipOf(server, inviters[0])->tribe));
    EXPECT_THAT(inbox(founder, InboxKind::inviteToTribe), IsEmpty());
    const std::int64_t first = invited[0][0].As<std::int64_t>();
    // The decision takes the invitation out of the inbox, so what holds back the next one is the
    // pause and no longer a waiting message.
    ASSERT_EQ(guest
                  .Post("tribe/decideinvite", Format("inboxMessageId={0}&tribeId={1}&decision=reject", first,
                                                     MembershipOf(server, inviters[0])->tribe))
                  .code,
              200);
    server.ActNow(inviters[1], "tribeInvite");
    EXPECT_THAT(inbox(guest, InboxKind::inviteToTribe), IsEmpty()) << "within the pause";
    // Exactly the pause goes by, which is enough. The post after it makes the guest active again.
    clock.Advance(std::chrono::seconds(invitationPause));
    guest.Post("inbox/list", "");
    // The first tribe was turned down and does not ask again, while the second, which has not yet
    // invited the guest, may.
    server.ActNow(inviters[0], "tribeInvite");
    EXPECT_THAT(inbox(guest, InboxKind::inviteToTribe), IsEmpty()) << "a tribe invites once";
    server.ActNow(inviters[1], "tribeInvite");
    EXPECT_EQ(inbox(guest, InboxKind::inviteToTribe).size(), 1u);

    // A free neighbour asks to join the founder's tribe, which takes no one unasked.
    const std::vector<std::int64_t> neighbours = Neighbours(server);
    founder.Post("inbox/list", "");
    server.ActNow(neighbours[0], "tribeJoinAsk");
    // With one request waiting, the second neighbour's is not sent; the row found must come from
    // the first.
    server.ActNow(neighbours[1], "tribeJoinAsk");
    const auto asked = inbox(founder, InboxKind::joinRequest);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(server.database().Value("SELECT sender FROM inbox WHERE id = ?", {asked[0][0]}), Any(neighbours[0]));
    // The founder is away once the pause is over, and hears nothing until it plays again.
    clock.Advance(std::chrono::seconds(
        std::max(TribeLife(server, "tribeJoinAsk").first, TribeLife(server, "tribeActiveWindow").second + 1)));
    server.ActNow(neighbours[1], "tribeJoinAsk");
    EXPECT_EQ(inbox(founder, InboxKind::joinRequest).size(), 1u);
    // Nothing changes but that the founder plays again, and the same neighbour's request now
    // arrives.
    founder.Post("inbox/list", "");
    server.ActNow(neighbours[1], "tribeJoinAsk");
    EXPECT_EQ(inbox(founder, InboxKind::joinRequest).size(), 2u);
}

// The simulated players look at the tribes at every turn, so a tribe's members, whether it is full and an invitation
// read the stored names and levels, and never a member's whole city: here, one that could not even be read.
TEST_F(TribesTest, ATribesMembersAndAnInvitationNeedNoMembersCity) {
    // Takes one elder or creator of the simulated tribe with the lowest id as the inviter whose
    // city is broken below.
    Client guest(server);
    const auto row = server.database().Run("SELECT members.player, members.tribe FROM members JOIN tribes ON tribes.id "
                                           "= members.tribe WHERE tribes.simulated = 1 AND role >= 2 ORDER BY "
                                           "members.tribe LIMIT 1");
    ASSERT_EQ(row.size(), 1u);
    const std::int64_t inviter = row[0][0].As<std::int64_t>();
    const std::int64_t tribe = row[0][1].As<std::int64_t>();
    // Name and level are read while the city can still be opened; they are what the stored columns
    // must give later.
    const std::string name = *server.OpenCity(inviter).data().name;
    const int level = server.OpenCity(inviter).data().level;
    // From here on, code that decodes this member's city would fail, so each call below that
    // succeeds shows that it does without the city.
    server.database().Run("UPDATE players SET city = 'not a city' WHERE id = ?", {inviter});

    const auto record = FindTribe(server, tribe);
    ASSERT_NE(record, nullptr);
    const PlayerRecord* member = MemberNamed(*record, inviter);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(*member->name, name);
    EXPECT_EQ(member->level, level);
    EXPECT_NO_THROW(IsFull(server, tribe));
    // Called directly, so the simulated players' turns play no part in the result.
    InviteToTribe(server, inviter, guest.city->id);
    EXPECT_EQ(server.database()
                  .Value("SELECT senderName FROM inbox WHERE player = ? AND kind = ?",
                         {guest.city->id, static_cast<std::int64_t>(InboxKind::inviteToTribe)})
                  .As<std::string>(),
              name);
}

TEST_F(TribesTest, AReportIsStored) {
    EXPECT_EQ(founder.Post("player/reportFraud", "reportType=tribe&data=%7B%22id%22%3A1%7D&description=rude").code,
              200);
    EXPECT_EQ(founder.Post("player/reportFraud", "reportType=weather&data=x").code, 400);
    // The count is 1, so the report of an unknown type was refused without being stored.
    EXPECT_EQ(server.database().Value("SELECT count(*) FROM reports").As<std::int64_t>(), 1);
}

// Adds a second real client in the founder's tribe, and helpers to ask, give and list. The
// requests live on the server; a test holds an id or a decoded copy, so it must ask again to see a
// later state.
class DonationsTest : public TribesTest {
protected:
    void SetUp() override {
        // Status 0 lets the giver join at once with the clock standing still. Simulated members
        // come in those tests that let time pass.
        tribe = Found(founder, "Givers", 0);
        ASSERT_EQ(giver.Post("tribe/joinrequest", Format("tribeId={0}", tribe->id)).code, 200);
    }

    // Null stands for a refusal, whatever its code. Tests that care about the code post the
    // message themselves.
    std::shared_ptr<ChatMessageData> Ask(Client& who, ResourceType product, int count) {
        const Response reply =
            who.Post("donation/requestForDonation", RequestMessage(static_cast<int>(product), count));
        return reply.code == 200 ? Decode<ChatMessageData>(reply.body) : nullptr;
    }

    // The message says wheat and 10 whatever the request is about. The server goes by the id, and
    // one call gives one unit.
    int Give(Client& who, std::int64_t requestId) {
        return who.Post("donation/donateOneItem", RequestMessage(static_cast<int>(ResourceType::wheat), 10, requestId))
            .code;
    }

    // The list holds the requests of the whole tribe, so a test looks for its own by id.
    std::vector<std::shared_ptr<DonationRequest>> Active(Client& who) {
        return Decode<DonationRequestList>(who.Post("donation/getMyTribeActiveDonationRequests", "").body)
            ->donationRequests;
    }

    Client giver{server};
    std::shared_ptr<TribeData> tribe;
};

TEST_F(DonationsTest, ARequestTakesItsCountFromTheProductionLevelAndWaitsTheRulesDelay) {
    EXPECT_EQ(Ask(founder, ResourceType::wheat, 3), nullptr) << "wheat is asked for in tens";
    const auto asked = Ask(founder, ResourceType::wheat, 10);
    ASSERT_TRUE(asked);
    const DonationRequest& request = *asked->donationRequest;
    EXPECT_TRUE(request.id.IsSet());
    EXPECT_EQ(request.currentValue, 0);
    EXPECT_EQ(request.maxValue, 10);
    EXPECT_EQ(request.createdAt, Now());
    EXPECT_EQ(request.owner->id, founder.city->id);
    EXPECT_EQ(asked->player->id, founder.city->id);
    EXPECT_EQ(*asked->id, "3f2b8c1e-0d4a-4b6e-9c7a-1a2b3c4d5e6f");
    EXPECT_EQ(Published(tribe->id).back()->donationRequest->id, request.id);

    // 60 seconds are less than the delay, and asking for another product does not get round it:
    // the wait belongs to the player.
    clock.Advance(60s);
    EXPECT_EQ(founder.Post("donation/requestForDonation", RequestMessage(static_cast<int>(ResourceType::egg), 10)).code,
              409);
    // The giver has asked for nothing yet, so its 400 comes from the unknown product and not from
    // the wait.
    EXPECT_EQ(giver.Post("donation/requestForDonation", RequestMessage(999, 1)).code, 400);
    EXPECT_EQ(giver.Post("donation/requestForDonation", "not a record").code, 400);
    Client outsider(server);
    EXPECT_EQ(
        outsider.Post("donation/requestForDonation", RequestMessage(static_cast<int>(ResourceType::wheat), 10)).code,
        409);
    // The full delay on top of the 60 seconds, after which the founder may ask again.
    clock.Advance(Seconds(server.Rule("tribe", "requestDelayTime").AsInt()));
    EXPECT_TRUE(Ask(founder, ResourceType::egg, 10));
}

TEST_F(DonationsTest, ADonationTakesTheDonorsUnitAndIsRefusedBeyondWhatTheRequestMayTake) {
    const auto asked = Ask(founder, ResourceType::wheat, 10);
    const std::int64_t id = asked->donationRequest->id;
    const int stock = giver.Stock(ResourceType::wheat);
    // The test gives ten units one by one, so a smaller stock would have it fail for the wrong
    // reason.
    ASSERT_GE(stock, 10);

    EXPECT_EQ(Give(giver, id), 200);
    giver.Load();
    EXPECT_EQ(giver.Stock(ResourceType::wheat), stock - 1);
    // The message about a donation names the donor as its player, while the request inside keeps
    // its owner and its time of creation.
    const auto told = Published(tribe->id).back();
    EXPECT_EQ(told->player->id, giver.city->id);
    EXPECT_EQ(told->donationRequest->currentValue, 1);
    EXPECT_EQ(told->donationRequest->createdAt, asked->donationRequest->createdAt);
    EXPECT_EQ(told->donationRequest->owner->name, asked->donationRequest->owner->name);
    EXPECT_EQ(MemberNamed(*Mine(giver), giver.city->id)->donationCount, 1);
    EXPECT_EQ(Mine(giver)->donatesNumber, 1);

    EXPECT_EQ(Give(founder, id), 409) << "own request";
    EXPECT_EQ(Give(giver, id + 1000), 404);
    Client outsider(server);
    EXPECT_EQ(Give(outsider, id), 409) << "no tribe";
    // Nine more after the first make 10, the request's maximum, so the next one is refused as too
    // many.
    for (int more = 1; more < 10; ++more)
        EXPECT_EQ(Give(giver, id), 200);
    EXPECT_EQ(Give(giver, id), 409) << "full";
    giver.Load();
    // Ten accepted donations took ten units; the refused one took nothing.
    EXPECT_EQ(giver.Stock(ResourceType::wheat), stock - 10);

    // Here the roles are swapped: the giver asks and the founder comes too late. A request ends
    // after the same delay that its owner waits before asking again.
    const auto late = Ask(giver, ResourceType::wheat, 10);
    clock.Advance(Seconds(server.Rule("tribe", "requestDelayTime").AsInt()));
    EXPECT_EQ(Give(founder, late->donationRequest->id), 409) << "expired";
}

TEST_F(DonationsTest, MembersFillThePlayersRequestWhileThePlayerIsThereAndACollectionCountsOnce) {
    // Lets simulated members join first, as they are the ones who fill the request.
    Pass(60s, &founder);
    const auto asked = Ask(founder, ResourceType::wheat, 10);
    const std::int64_t id = asked->donationRequest->id;
    // The founder's posts once a minute keep the members giving; 400 seconds are enough for all
    // ten units.
    Pass(400s, &founder);
    const auto active = Active(founder);
    const auto request = std::ranges::find_if(active, [&](const auto& each) { return each->id == id; });
    ASSERT_NE(request, active.end());
    EXPECT_EQ((*request)->currentValue, 10);

    std::set<std::int64_t> donors;
    int donations = 0;
    // Counts the messages about the founder's request whose sender is someone else, which leaves
    // out the founder's own asking. Each is one unit, so ten are expected, though one member may
    // give several times and appear once in the set.
    for (const auto& message : Published(tribe->id))
        if (message->donationRequest && message->donationRequest->owner->id == founder.city->id &&
            message->player->id != founder.city->id) {
            donors.insert(message->player->id);
            ++donations;
        }
    EXPECT_EQ(donations, 10);
    EXPECT_THAT(donors, Each(testing::Truly(OtherPlayers::IsOne)));

    const int stock = founder.Stock(ResourceType::wheat);
    const Response collected = founder.Post("donation/collectById", Format("donationRequestId={0}", id));
    ASSERT_EQ(collected.code, 200);
    EXPECT_TRUE(Decode<DonationRequest>(collected.body)->isCollected);
    // A second collection is refused with 409, so the goods are paid out once. The giver gets 404
    // for the same id, as the request is not its own.
    EXPECT_EQ(founder.Post("donation/collectById", Format("donationRequestId={0}", id)).code, 409);
    EXPECT_EQ(giver.Post("donation/collectById", Format("donationRequestId={0}", id)).code, 404);
    founder.Load();
    EXPECT_EQ(founder.Stock(ResourceType::wheat), stock + 10);
    for (const auto& left : Active(founder))
        EXPECT_NE(left->id, id) << "collected";
    EXPECT_TRUE(Published(tribe->id).back()->donationRequest->isCollected);
}

TEST_F(DonationsTest, MembersAskForGoodsThatThePlayerMakes) {
    std::shared_ptr<DonationRequest> asked;
    // Members ask at times of their own choosing, so the test waits minute by minute, for at most
    // 32, and stops once a request by a simulated player is published.
    for (int minute = 0; minute < 32 && !asked; ++minute) {
        Pass(60s, &founder);
        for (const auto& message : Published(tribe->id))
            if (message->donationRequest && OtherPlayers::IsOne(message->donationRequest->owner->id))
                asked = message->donationRequest;
    }
    ASSERT_TRUE(asked);
    City city = server.OpenCity(founder.city->id);
    // A member's request must be for something that the founder's city can produce, or the player
    // could never help.
    EXPECT_TRUE(CanMake(city, EnumName(static_cast<ResourceType>(asked->product))));
    const auto active = Active(founder);
    EXPECT_TRUE(std::ranges::any_of(active, [&](const auto& request) { return request->id == asked->id; }))
        << "the player sees it among the tribe's requests";
    // Either answer is right, depending on the founder's stock: with at least one unit the
    // donation succeeds, with none it is refused.
    EXPECT_EQ(Give(founder, asked->id), founder.Stock(static_cast<ResourceType>(asked->product)) > 0 ? 200 : 409);
}

TEST(TribesRestart, KeepsTribesMembersRequestsAndDonations) {
    const std::string folder = testing::TempDir() + "tribes-restart";
    std::filesystem::remove_all(folder);
    // Declared before the servers, so it runs after they are gone and deletes a folder that is no
    // longer in use. The removal above clears what an earlier run may have left.
    const ScopeGuard removing([&] { std::filesystem::remove_all(folder); });
    ManualClock clock;
    const auto options = [&] {
        return Options{.assetsFolder = MARNAVO_ASSETS_DIR, .dataFolder = folder, .city = "grown", .brokerPort = 0};
    };
    std::string founderCookie;
    std::int64_t tribeId = 0;
    {
        // The braces end the first server before the second one opens the same folder.
        Sandbox server(options());
        Client founder(server);
        Client giver(server);
        // Kept for the second server, which must still know the session: the posts below use this
        // cookie without a new login.
        founderCookie = founder.cookie;
        tribeId = Decode<TribeData>(founder.Post("tribe/create", CreateForm("Keepers", 0)).body)->id;
        ASSERT_EQ(giver.Post("tribe/joinrequest", Format("tribeId={0}", tribeId)).code, 200);
        const auto asked = Decode<ChatMessageData>(
            founder.Post("donation/requestForDonation", RequestMessage(static_cast<int>(ResourceType::wheat), 10))
                .body);
        ASSERT_EQ(giver
                      .Post("donation/donateOneItem",
                            RequestMessage(static_cast<int>(ResourceType::wheat), 10, asked->donationRequest->id))
                      .code,
                  200);
    }
    Sandbox server(options());
    const auto tribe = Decode<TribeData>(server.Handle({"tribe/getmytribe", "", founderCookie}).body);
    EXPECT_EQ(tribe->id, tribeId);
    EXPECT_EQ(tribe->memberCount, 2);
    EXPECT_EQ(tribe->donatesNumber, 1);
    const auto active = Decode<DonationRequestList>(
        server.Handle({"donation/getMyTribeActiveDonationRequests", "", founderCookie}).body);
    ASSERT_EQ(active->donationRequests.size(), 1u);
    // One donated unit is still counted after the restart, so requests are stored together with
    // their progress.
    EXPECT_EQ(active->donationRequests[0]->currentValue, 1);
    EXPECT_GE(server.otherPlayers().ids().size(), 10u + 5u * 4u) << "the simulated tribes are not made twice";
    // The search also lists the founder's own tribe, which is not simulated, so one is taken off
    // before the two counts are compared.
    EXPECT_EQ(
        server.database().Value("SELECT count(*) FROM tribes WHERE simulated = 1").As<std::int64_t>(),
        CountOf(Decode<TribeList>(server.Handle({"tribe/search", "query=recenttribes", founderCookie}).body)->tribes) -
            1);
}

TEST(SampleGame, EveryProductHasAProductionLevelThatTheRequestPopupKnows) {
    ManualClock clock;
    Sandbox server({.assetsFolder = MARNAVO_ASSETS_DIR, .brokerPort = 0});
    const auto signUp = Decode<LoadData>(server.Handle({"player/signup", "udid=test&"}).body);
    City city = server.OpenCity(signUp->id);
    // The levels are compared as text, so each must be written exactly like one of the five; "1.0"
    // would not match "1".
    for (const std::string& product : city.rules().GetAllInstancesOfModel("product"))
        EXPECT_THAT((std::vector<std::string>{"1", "1.2", "1.5", "1.8", "2"}),
                    Contains(city.Attribute(product, "productionLevel").AsString()))
            << product;
    // Level 1 goes with requests of ten, which the donation tests use for wheat.
    EXPECT_EQ(city.Attribute("wheat", "productionLevel").AsString(), "1");
    EXPECT_LE(server.Rule("tribe", "unlockLevel").AsInt(), 20) << "the grown city has tribes";
}

} // namespace
} // namespace marnavo::sandbox
