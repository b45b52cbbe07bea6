/*
 * Runs a real broker process beside a sandbox and checks who may connect, subscribe, publish and
 * read the chat history. The fixture founds two tribes and waits until the sandbox itself is on
 * the broker; the tests then connect players with the sessions from their cookies. Messages and
 * answers are picked up by polling, so the waits go through Await, which repeats the polling until
 * a condition holds. That a message was refused is shown by waiting for a later one that must
 * arrive and then comparing the whole list received.
 */
#include "net/mqtt/MosquittoSession.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/ChatTopics.h"
#include "support/ChildProcess.h"
#include "tests/sandbox/SandboxFixture.h"

#include <filesystem>
#include <thread>

namespace marnavo::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An upper bound and not a delay: Await returns as soon as its condition holds, so a wait takes
// the full 20 seconds just when it fails.
constexpr auto patience = std::chrono::seconds(20);

// The broker is given the bare session, without the cookie's "session=" before it. The prefix is
// cut by length and not checked, so the client must already have its cookie.
std::string SessionOf(const Client& client) {
    return client.cookie.substr(std::string_view("session=").size());
}

// Word and number are joined without a separator: Topic("tribe", 12) is "unity/marnavo/tribe12".
std::string Topic(std::string_view word, std::int64_t number) {
    return Format("unity/marnavo/{0}{1}", word, number);
}

// The real broker with its access plugin, in front of a sandbox whose database it reads: two players of one tribe,
// a third of another, and whoever else tries.
class BrokerAccessTest : public testing::Test {
protected:
    // Alice's tribe must exist before Bob can ask to join it by id, and the tests rely on that
    // request making him a member at once. The broker is a separate process that needs time to
    // come up, so the server is driven until it reports its connection; a test that publishes as
    // the server depends on this.
    BrokerAccessTest() {
        alicesTribe = Found(alice, "Alices");
        EXPECT_EQ(bob.Post("tribe/joinrequest", Format("tribeId={0}", alicesTribe)).code, 200);
        carolsTribe = Found(carol, "Carols");
        Await("the sandbox on the broker", [&] {
            server.ExchangeMessages();
            return server.connectedToBroker();
        });
    }

    ~BrokerAccessTest() override { std::filesystem::remove_all(folder); }

    // Returns the id that the server gave the new tribe, read from the reply's record.
    std::int64_t Found(Client& founder, const std::string& name) {
        // The name goes into the form body as it stands, so it must not hold characters that would
        // need escaping.
        const Response founded =
            founder.Post("tribe/create", "name=" + name + "&description=Ours&status=0&gems=0&cgem=0");
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_EQ(founded.code, 200);
        return Decode<TribeData>(founded.body)->id;
    }

    // Runs the condition, with whatever polling it does, about every 5 milliseconds. On a timeout
    // ASSERT_LT leaves this function alone: the test is marked as failed, but the caller goes on,
    // so callers must cope with a condition that never came true.
    static void Await(const std::string& what, const std::function<bool()>& condition) {
        const auto until = std::chrono::steady_clock::now() + patience;
        while (!condition()) {
            ASSERT_LT(std::chrono::steady_clock::now(), until) << "waited in vain for " << what;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // A connection, once the broker has taken or refused it.
    std::shared_ptr<MosquittoSession> Connect(const std::string& clientId, const MqttLogin& login) {
        // Client id and login are passed apart so that a test can pair one player's id with
        // another's session. The session is returned whether it was admitted or refused, and the
        // caller reads its state.
        auto session =
            std::make_shared<MosquittoSession>("127.0.0.1", MqttConnectionOptions{.ProperPort = port}, clientId, login);
        // Polling through Take keeps whatever arrives during the wait in the session's list.
        Await("the broker's answer", [&] {
            Take(*session);
            return session->state() != MqttSession::State::opening;
        });
        return session;
    }
    // The combination that the broker admits: the player's id as client id and as login name, with
    // its own session. The cookie is read at the call, so a connection made after player.Load()
    // uses the new session.
    std::shared_ptr<MosquittoSession> Connect(const Client& player) {
        const std::string id = ToString(player.city->id);
        return Connect(id, {id, SessionOf(player)});
    }

    // Keeps what has arrived for the session, by topic and text.
    void Take(MqttSession& session) {
        for (const MqttMessage& message : session.Poll()) {
            std::string text;
            try {
                text = *Decode<ChatMessageData>(message.Payload)->message;
            } catch (const std::exception&) {
                // A payload that is no chat record is still listed, as "?" after its topic, so
                // that an unexpected message breaks the exact comparisons of the tests.
                text = "?";
            }
            received[&session].push_back(message.Topic + " " + text);
        }
    }

    // The broker's return code.
    int Subscribe(MqttSession& session, const std::string& topic) {
        // Asks for at-least-once delivery, so a granted subscription is answered with 1 and a
        // refused one with mqttSubscribeFailure.
        const MqttSession::RequestId request = session.Subscribe(topic, MqttQos::AtLeastOnce);
        std::optional<int> code;
        Await("the subscription", [&] {
            Take(session);
            code = session.TakeAnswer(request);
            return code.has_value();
        });
        // Reached without a code when the wait timed out, since Await's failure does not end this
        // function; -1 stands for no answer.
        return code.value_or(-1);
    }

    // As the sender's game writes it, under the sender's own name.
    std::string Line(std::int64_t senderId, const std::string& text) {
        // A sender that is no player, such as 0, gets an empty name instead of a lookup that has
        // nothing to find.
        const std::string name = server.players().Exists(senderId) ? server.players().BriefOf(senderId).name : "";
        ChatMessageData line(std::make_shared<PlayerRecord>(static_cast<std::int32_t>(senderId), name), text, Now());
        // The id ends in the first twelve characters of the text, so "to another tribe" gives "to
        // another t". The lines sent in one test must differ within those twelve to have different
        // ids.
        line.id = "00000000-0000-4000-8000-" + text.substr(0, std::min<std::size_t>(text.size(), 12));
        return line.Write();
    }

    // Until the text has reached the session, which has then seen whatever was published before it.
    void AwaitLine(MqttSession& session, const std::string& line) {
        // The line is topic and text joined by a space, as Take writes them. The server is driven
        // in the same loop so that its own traffic moves too, and a line that had arrived before
        // the call counts as well.
        Await(line, [&] {
            Take(session);
            server.ExchangeMessages();
            return std::ranges::count(received[&session], line) > 0;
        });
    }

    // Members are built in this order and destroyed in reverse, and both matter: folder and port
    // come first because server and broker are set up from them, the broker follows the server
    // whose database it reads, and the clients come after the server they refer to.
    const std::string folder = TemporaryFolder();
    const int port = FreePort();
    Sandbox server{
        {.assetsFolder = MARNAVO_ASSETS_DIR, .dataFolder = folder + "/server", .city = "grown", .brokerPort = port}};
    const ChildProcess broker{BrokerCommand(port, folder)};
    Client alice{server};
    Client bob{server};
    Client carol{server};
    std::int64_t alicesTribe = 0;
    std::int64_t carolsTribe = 0;
    // Filled by Take in order of arrival. The key is the session's address, so a session must be
    // kept alive until its list has been compared.
    std::map<const MqttSession*, std::vector<std::string>> received;
};

// Client id, login name and session must all belong to one player. The refused rows break that in
// different ways; the last row keeps it and is admitted, which shows that the refusals come from
// the mismatch and not from a broker that turns everyone away.
TEST_F(BrokerAccessTest, OnlyAPlayerWithItsOwnSessionUnderItsOwnIdIsLetIn) {
    const std::string aliceId = ToString(alice.city->id);
    const std::string bobId = ToString(bob.city->id);
    struct Case {
        std::string what;
        std::string clientId;
        MqttLogin login;
        bool admitted;
    };
    const std::vector<Case> cases = {
        {"anonymous", "31337", {}, false},
        {"anonymous under a player's id", aliceId, {}, false},
        {"a player's id without its session", aliceId, {aliceId, "0123456789abcdef0123456789abcdef"}, false},
        {"another player's session", aliceId, {aliceId, SessionOf(bob)}, false},
        {"its own login under another client id", "31337", {bobId, SessionOf(bob)}, false},
        {"its own login under another player's id", aliceId, {bobId, SessionOf(bob)}, false},
        {"the server's name with a player's session", "marnavo-sandbox-x", {brokerUser, SessionOf(alice)}, false},
        {"a name that is no player", "0", {"0", SessionOf(alice)}, false},
        {"its own", aliceId, {aliceId, SessionOf(alice)}, true},
    };
    for (const Case& each : cases) {
        const auto session = Connect(each.clientId, each.login);
        EXPECT_EQ(session->state() == MqttSession::State::open, each.admitted) << each.what;
    }

    // A session that the player has left for a new one no longer opens the broker.
    const std::string before = SessionOf(bob);
    bob.Load();
    // Without a new session the next check would try the one still in force and prove nothing
    // about an old one.
    ASSERT_NE(SessionOf(bob), before);
    EXPECT_EQ(Connect(bobId, {bobId, before})->state(), MqttSession::State::closed);
    EXPECT_EQ(Connect(bob)->state(), MqttSession::State::open);
}

// In MQTT a second connection under a client id takes the place of the first. A login under
// Alice's id that is not hers must therefore be refused before it can displace her; it is tried
// without a login and with Bob's session.
TEST_F(BrokerAccessTest, NobodyElseThrowsAPlayerOff) {
    const auto own = Connect(alice);
    ASSERT_EQ(own->state(), MqttSession::State::open);
    ASSERT_EQ(Subscribe(*own, Topic("tribe", alicesTribe)), 1);
    const std::string aliceId = ToString(alice.city->id);
    for (const MqttLogin& login : {MqttLogin{}, MqttLogin{aliceId, SessionOf(bob)}})
        EXPECT_EQ(Connect(aliceId, login)->state(), MqttSession::State::closed);

    const auto bobs = Connect(bob);
    // An open state alone could be out of date. A line from Bob that reaches Alice shows that her
    // connection and her subscription both still work.
    bobs->Publish({Topic("tribe", alicesTribe), Line(bob.city->id, "still there?")}, MqttQos::AtLeastOnce);
    AwaitLine(*own, Topic("tribe", alicesTribe) + " still there?");
    EXPECT_EQ(own->state(), MqttSession::State::open);
}

TEST_F(BrokerAccessTest, APlayerReadsOnlyItsOwnChannels) {
    // Alice's tribe has a coop event and its ship, and she sails on a harbor ship.
    CoopData coop;
    // The row is stored under the tribe's id, but the topic carries the id inside the record:
    // "coop77" is open to Alice and "coop78" is not.
    coop.id = 77;
    coop.startTime = 0;
    coop.endTime = 0;
    server.database().Run("INSERT OR REPLACE INTO coops VALUES (?, 1, 0, 0, 0, ?)", {alicesTribe, coop.Write()});
    HarborShipData ship;
    ship.id = 7701;
    ship.members = 1;
    ship.leaderBoard = std::make_shared<RankingData>();
    ship.leaderBoard->topPlayers = {};
    ship.leaderBoard->nearPlayers = {};
    ship.arrivalTime = 0;
    ship.deadline = 0;
    ship.shipOrderLines = {};
    ship.localRank = 0;
    server.database().Run("INSERT OR REPLACE INTO coopShips VALUES (?, ?)", {alicesTribe, ship.Write()});
    // The chat's number is negative and keeps its sign in the topic, which is "harbor-5";
    // "harbor5" is a different channel and is refused.
    server.database().Run("INSERT INTO harborChats VALUES (?, -5)", {alice.city->id});

    const auto alices = Connect(alice);
    const auto carols = Connect(carol);
    const auto anonymous = Connect("31337", {});
    EXPECT_EQ(anonymous->state(), MqttSession::State::closed);
    struct Case {
        std::string topic;
        bool forAlice;
        bool forCarol;
    };
    // Wildcards are refused outright, even to a player who may read some of the channels they
    // cover. Numbers one past a real one show that the word alone grants nothing, and the last row
    // that a tribe's id with a zero before it is not taken for that tribe.
    const std::vector<Case> cases = {
        {"unity/marnavo/#", false, false},
        {"unity/marnavo/+", false, false},
        {"#", false, false},
        {Topic("user", alice.city->id), true, false},
        {Topic("tribe", alicesTribe), true, false},
        {Topic("tribe", carolsTribe), false, true},
        {Topic("tribe", carolsTribe + 1), false, false},
        {"unity/marnavo/harbor-5", true, false},
        {"unity/marnavo/harbor5", false, false},
        {Topic("coop", 77), true, false},
        {Topic("coop", 78), false, false},
        {Topic("ship", 7701), true, false},
        {Topic("ship", 7702), false, false},
        {Format("unity/marnavo/tribe0{0}", alicesTribe), false, false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Subscribe(*alices, each.topic) != mqttSubscribeFailure, each.forAlice) << each.topic;
        EXPECT_EQ(Subscribe(*carols, each.topic) != mqttSubscribeFailure, each.forCarol) << each.topic;
    }

    // What the server publishes reaches those who may read it, and nobody else.
    ChatMessageData notice(std::make_shared<PlayerRecord>(0, ""), "[TRIBE_CHANGE_NOTIFICATION]", Now());
    // Carol's notice is published first. Once Alice has her own, which came later, a leaked one
    // would already be in her list, so comparing that list in full proves that there was none.
    server.Publish(Topic("tribe", carolsTribe), notice);
    server.Publish(Topic("tribe", alicesTribe), notice);
    AwaitLine(*alices, Topic("tribe", alicesTribe) + " [TRIBE_CHANGE_NOTIFICATION]");
    AwaitLine(*carols, Topic("tribe", carolsTribe) + " [TRIBE_CHANGE_NOTIFICATION]");
    EXPECT_THAT(received[alices.get()], ElementsAre(Topic("tribe", alicesTribe) + " [TRIBE_CHANGE_NOTIFICATION]"));
}

TEST_F(BrokerAccessTest, APlayerWritesOnlyItsOwnLinesOnItsOwnChats) {
    const auto alices = Connect(alice);
    const auto bobs = Connect(bob);
    const auto carols = Connect(carol);
    const std::string tribe = Topic("tribe", alicesTribe);
    ASSERT_EQ(Subscribe(*bobs, tribe), 1);
    ASSERT_EQ(Subscribe(*carols, Topic("tribe", carolsTribe)), 1);
    // Bob listens here so that the line Alice sends to his user channel would show up in his list
    // if it got through.
    ASSERT_EQ(Subscribe(*bobs, Topic("user", bob.city->id)), 1);

    const std::int64_t aliceId = alice.city->id;
    // Each of these is dropped, and reaches no one.
    alices->Publish({tribe, Line(bob.city->id, "as bob")}, MqttQos::AtLeastOnce);
    // Sender 0 is the one that the server's own notices carry.
    alices->Publish({tribe, Line(0, "as the server")}, MqttQos::AtLeastOnce);
    // The sender is truthful here and in the next line; it is the text, a bracketed notice, that a
    // player may not send.
    alices->Publish({tribe, Line(aliceId, "[TRIBE_CHANGE_NOTIFICATION]")}, MqttQos::AtLeastOnce);
    alices->Publish({tribe, Line(aliceId, "[TRIBE_MEMBER_PROMOTE]")}, MqttQos::AtLeastOnce);
    // The text alone is as long as the largest record allowed, so with the sender, id and time
    // around it the record is over the limit.
    alices->Publish({tribe, Line(aliceId, std::string(largestChatRecord, 'a'))}, MqttQos::AtLeastOnce);
    alices->Publish({tribe, "no record"}, MqttQos::AtLeastOnce);
    alices->Publish({Topic("tribe", carolsTribe), Line(aliceId, "to another tribe")}, MqttQos::AtLeastOnce);
    alices->Publish({Topic("tribe", carolsTribe + 1), Line(aliceId, "to a tribe to come")}, MqttQos::AtLeastOnce);
    alices->Publish({Topic("user", bob.city->id), Line(aliceId, "to bob alone")}, MqttQos::AtLeastOnce);
    // Being allowed to read a channel does not mean being allowed to write to it: Alice can
    // subscribe to her own user channel, yet her line there is dropped.
    alices->Publish({Topic("user", aliceId), Line(aliceId, "to herself")}, MqttQos::AtLeastOnce);
    // A retained line would be handed to whoever subscribes later.
    carols->Publish({Topic("tribe", carolsTribe), Line(carol.city->id, "kept for later"), true}, MqttQos::AtLeastOnce);

    // Her own line comes through, after all of them.
    alices->Publish({tribe, Line(aliceId, "salaam")}, MqttQos::AtLeastOnce);
    carols->Publish({Topic("tribe", carolsTribe), Line(carol.city->id, "carol's")}, MqttQos::AtLeastOnce);
    AwaitLine(*bobs, tribe + " salaam");
    AwaitLine(*carols, Topic("tribe", carolsTribe) + " carol's");
    // A line reaches the players and the server's history separately, so its arrival at Carol does
    // not mean that it has been stored yet.
    Await("the history", [&] {
        server.ExchangeMessages();
        return server.chatHistory().Recent(Topic("tribe", carolsTribe)).size() == 1;
    });
    EXPECT_THAT(received[bobs.get()], ElementsAre(tribe + " salaam"));
    EXPECT_THAT(received[carols.get()], ElementsAre(Topic("tribe", carolsTribe) + " carol's"));
    // The history keeps what came through, and nothing for the tribe to come.
    EXPECT_EQ(server.chatHistory().Recent(tribe).size(), 1);
    EXPECT_THAT(server.chatHistory().Recent(Topic("tribe", carolsTribe + 1)), IsEmpty());

    // Connected while Bob is still in Alice's tribe. He then leaves by kicking himself and joins
    // Carol's, and the same connection may subscribe there, so the right is looked up at the time
    // of subscribing and not fixed at login.
    const auto late = Connect(bob);
    ASSERT_EQ(bob.Post("tribe/kick", Format("targetPlayerId={0}", bob.city->id)).code, 200);
    ASSERT_EQ(bob.Post("tribe/joinrequest", Format("tribeId={0}", carolsTribe)).code, 200);
    ASSERT_EQ(Subscribe(*late, Topic("tribe", carolsTribe)), 1);
    // A retained line would have been delivered on subscribing, ahead of this one, and would stand
    // first in the list compared below.
    carols->Publish({Topic("tribe", carolsTribe), Line(carol.city->id, "later")}, MqttQos::AtLeastOnce);
    AwaitLine(*late, Topic("tribe", carolsTribe) + " later");
    EXPECT_THAT(received[late.get()], ElementsAre(Topic("tribe", carolsTribe) + " later")) << "nothing was retained";
}

// Without a session the answer is 401; with a valid one but no right to the topic it is 403. Bob
// is refused even his own user channel, which he may subscribe to, because it has no chat to look
// back on.
TEST_F(BrokerAccessTest, TheHistoryAnswersOnlyThoseWhoChatThere) {
    const auto ask = [&](const std::string& topic, const std::string& cookie) {
        Request request{.cookies = cookie, .method = "GET"};
        request.SetTarget("/api/v1/history/?topic=" + topic);
        return server.Handle(request);
    };
    const std::string tribe = Topic("tribe", alicesTribe);
    EXPECT_EQ(ask(tribe, "").code, 401);
    EXPECT_EQ(ask(tribe, carol.cookie).code, 403);
    EXPECT_EQ(ask(tribe, bob.cookie).code, 200);
    EXPECT_EQ(ask(Topic("user", bob.city->id), bob.cookie).code, 403) << "no chat";
    EXPECT_EQ(ask("unity/marnavo/harbor5", bob.cookie).code, 403);
}

} // namespace
} // namespace marnavo::sandbox
