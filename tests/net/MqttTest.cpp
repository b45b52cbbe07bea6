/*
 * Tests the chat and notice channels at three distances from the real thing. ChannelTest uses the
 * game's own connection to the broker inside this process; MqttTest gives a second MQTTManager a
 * real broker process backed by a second sandbox; the last test runs sandbox, broker and game as
 * separate parties over sockets. In each, a topic has to be subscribed before anything published
 * on it can arrive, and messages are taken in when frames run. Tribe 12 is the player's tribe
 * throughout, because the broker and the history let only members in.
 */
#include "base/Files.h"
#include "base/ScopeGuard.h"
#include "base/Strings.h"
#include "core/Toolbox.h"
#include "core/time/TimeManagerCore.h"
#include "jshost/JsScriptEngine.h"
#include "model/Player.h"
#include "net/http/HttpRequestManager.h"
#include "net/http/HttpTransport.h"
#include "net/mqtt/ChannelTopic.h"
#include "net/mqtt/MQTTManager.h"
#include "net/mqtt/MosquittoSession.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/InboxRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Secrets.h"
#include "social/chat/ChatWatchdogHandler.h"
#include "social/chat/UserMQTTNotificationManager.h"
#include "support/ChildProcess.h"
#include "support/HostileChat.h"
#include "support/PlaytestFixture.h"

#include <mosquitto.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>
#include <variant>

namespace marnavo {
namespace {

// The player's own line: the broker drops one under another sender.
std::shared_ptr<ChatMessageData> ChatMessage(const std::string& text) {
    const auto sender = std::make_shared<PlayerRecord>();
    sender->id = static_cast<std::int32_t>(Player::instance()->id());
    sender->name = Player::instance()->playerName();
    const auto message = std::make_shared<ChatMessageData>(sender, text, 1);
    message->id = text;
    return message;
}

// The game's own connection, to the broker of the sandbox in this process.
class ChannelTest : public PlaytestFixture {
protected:
    // The handlers are added once the game has started, so connections counts only later ones:
    // after one dropped connection it is 1.
    void SetUp() override {
        Start();
        chat().OnSuccessfullyConnected.Add(&chat(), [this] { ++connections; });
        chat().OnMessageReceived.Add(
            &chat(), [this](const ChatEvent::ChatMessageEventArgs& args) { received.push_back(args.chatMessage); });
        userTopic = UserMQTTNotificationManager::chatTopic();
        // A notice delivered before this subscription stands would be lost, so no test begins
        // without it.
        WaitUntil("the player's own topic", [&] { return chat().IsSubscribed(userTopic); });
        StoreMembership(server().database(), 12, Player::instance()->id());
    }

    static MQTTManager& chat() { return ChatWatchdogHandler::instance()->mqttManager(); }

    std::string userTopic;
    const std::string tribeTopic = GetChannelTopic(SubChannelType::TribeChat, "12");
    int connections = 0;
    std::vector<std::shared_ptr<ChatMessageData>> received;
};

TEST_F(ChannelTest, TheServersNoticeOnTheUserTopicIsActedOnInTheNextFrame) {
    UserMQTTNotification notice;
    notice.type = 3;
    Deliver(userTopic, notice);
    // Delivery only queues the notice. The game acts on it when the next frame runs, not inside
    // the call that brings it.
    EXPECT_FALSE(Logged("AutoLogUpload request received."));
    Step();
    EXPECT_TRUE(Logged("AutoLogUpload request received."));

    const std::vector<StringMap> reports = Sent("OnAutoLogUploadFinish");
    // The upload has finished within that same step and is reported once.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].at("status"), "Success");
}

TEST_F(ChannelTest, TheLogsGoUpAtMostOnceInTenMinutesHoweverOftenTheyAreAskedFor) {
    UserMQTTNotification notice;
    notice.type = 3;
    for (int asked = 0; asked < 3; ++asked) {
        Deliver(userTopic, notice);
        Step();
    }
    // Three requests in a row lead to one upload; the other two fall into the ten minutes after
    // it.
    EXPECT_EQ(Sent("OnAutoLogUploadFinish").size(), 1);
    Skip(9min);
    Deliver(userTopic, notice);
    Step();
    EXPECT_EQ(Sent("OnAutoLogUploadFinish").size(), 1);
    // Nine minutes were still too few; this one completes the ten, and the next request leads to
    // the second upload.
    Skip(1min);
    Deliver(userTopic, notice);
    Play(3s);
    EXPECT_TRUE(Logged("AutoLogUpload request ignored"));
    EXPECT_EQ(Sent("OnAutoLogUploadFinish").size(), 2);
}

TEST_F(ChannelTest, ChatGoesOutOnItsTopicAndComesBackToEverySubscriber) {
    const Task<bool> subscribed = chat().Subscribe(tribeTopic);
    WaitUntil("the subscription", [&] { return subscribed.done(); });
    ASSERT_TRUE(subscribed.result());

    const Task<> sent = chat().Send(tribeTopic, ChatMessage("salaam"));
    // The message is with the broker as soon as Send returns, while its task finishes only in the
    // next frame.
    ASSERT_EQ(Published(tribeTopic).size(), 1);
    EXPECT_EQ(*Decode<ChatMessageData>(Published(tribeTopic)[0])->message, "salaam");
    EXPECT_TRUE(Published(userTopic).empty());
    Step();
    EXPECT_TRUE(sent.done());
    // The player's own line comes back through the subscription like anyone else's, so the game
    // needs no local copy to show it.
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(*received[0]->message, "salaam");

    // Asks the server's history with the session cookie of the game, since the answer depends on
    // who is asking.
    const auto history = [&](const std::string& topic) {
        const std::string url = "http://127.0.0.1:8470/api/v1/history/?topic=" + topic;
        return network().Forward({.url = url, .headers = {SessionCookieHeader(url).value()}}).body;
    };
    chat().Send(tribeTopic, ChatMessage("khoda hafez"));
    Step();
    const auto answer = nlohmann::json::parse(history(tribeTopic));
    ASSERT_EQ(answer.size(), 2);
    // The history lists the oldest line first, so entry 1 is the second message. Each entry is a
    // chat record in Base64.
    EXPECT_EQ(*Decode<ChatMessageData>(Toolbox::Base64Decode(answer[1].get<std::string>()))->message, "khoda hafez");
    EXPECT_EQ(history(GetChannelTopic(SubChannelType::TribeChat, "13")), "") << "not the player's tribe";
}

TEST_F(ChannelTest, ARefusedSubscriptionAnswersFalseAndADroppedConnectionIsRepaired) {
    server().broker().RefuseSubscriptions(tribeTopic);
    const Task<bool> refused = chat().Subscribe(tribeTopic);
    WaitUntil("the refusal", [&] { return refused.done(); });
    EXPECT_FALSE(refused.result());
    // After a refusal the topic must not be left marked as subscribed.
    EXPECT_FALSE(chat().IsSubscribed(tribeTopic));

    server().broker().DropConnections();
    UserMQTTNotification notice;
    notice.type = 3;
    // Published while the game is disconnected, so there is no one to receive it; the same notice
    // has to be sent again after the repair.
    Deliver(userTopic, notice);
    Play(3s);
    EXPECT_EQ(connections, 1) << "connected again, with the player's topic subscribed again";
    EXPECT_FALSE(Logged("AutoLogUpload request received.")) << "what was published meanwhile is lost";
    Deliver(userTopic, notice);
    WaitUntil("the notice", [&] { return Logged("AutoLogUpload request received."); });
    Sent("OnAutoLogUploadFinish");
}

// The manager under test is the fixture's own, not the one the game uses, and it speaks to a
// broker process over a real port. That broker judges logins and topics by the database of the
// fixture's second sandbox, so the player has to be entered there as well.
class MqttTest : public PlaytestFixture {
protected:
    void SetUp() override {
        Start();
        // The manager learns the port of the broker from this metadata, so it must be set before a
        // test calls Connect. The script engine needs the started game.
        JsScriptEngine::ExecuteRawJsSync(Format("_setMetadata('broker.port', '{0}')", port));
        KnowThePlayer();
        manager.OnSuccessfullyConnected.Add(&manager, [this] { ++connections; });
        manager.OnMessageReceived.Add(
            &manager, [this](const ChatEvent::ChatMessageEventArgs& args) { received.push_back(args.chatMessage); });
    }

    ~MqttTest() override { std::filesystem::remove_all(folder); }

    // The port and folder stay the same from one start to the next, so a manager that lost the
    // broker finds it again at the old address.
    void StartBroker() { broker.emplace(BrokerCommand(port, folder)); }

    void KnowTheSession() {
        // The table holds a digest of the session token, so the same digest has to be computed
        // here for the login to match.
        server.database().Run("INSERT INTO tokens VALUES (?, 1, ?)",
                              {sandbox::Digest(HttpRequestManager::SessionToken().value()), Player::instance()->id()});
    }

    // The broker asks the server behind it, not the game's, who the player is: there the player has the same
    // name and session, and is a member of tribe 12, whose coop event is 5.
    void KnowThePlayer() {
        const Player& player = *Player::instance();
        server.AddPlayer("grown", player.playerName(), player.id());
        // The broker drops lines whose name does not belong to the sender, so a name changed on
        // entry would make the chat tests fail for the wrong reason.
        ASSERT_EQ(server.players().BriefOf(player.id()).name, player.playerName());
        KnowTheSession();
        sandbox::Database& database = server.database();
        StoreMembership(database, 12, Player::instance()->id());
        CoopData coop;
        coop.id = 5;
        coop.startTime = 0;
        coop.endTime = 0;
        database.Run("INSERT INTO coops VALUES (12, 1, 0, 0, 0, ?)", {coop.Write()});
    }

    // The broker lives in real time.
    void Await(const std::string& what, const std::function<bool()>& condition) {
        // Played time alone would give the broker process no chance to answer, so each check also
        // waits 2 ms of real time. The second sandbox has no loop of its own here and exchanges
        // its messages in the same pass.
        const auto paced = [&] {
            std::this_thread::sleep_for(2ms);
            server.ExchangeMessages();
            return condition();
        };
        WaitUntil(what, paced, 120s);
    }

    Task<> Say(const std::string& text) { return manager.Send(topic, ChatMessage(text)); }

    // In front of the sandbox's own broker.
    MosquittoTransport realBroker;
    // Members are initialized in the order of declaration: the port and the folder have to stand
    // before the server, which is built from both.
    const int port = FreePort();
    const std::string folder = TemporaryFolder();
    // Another server than the game's, which publishes through the real broker.
    sandbox::Sandbox server{{.assetsFolder = MARNAVO_ASSETS_DIR, .dataFolder = folder + "/server", .brokerPort = port}};
    const std::string topic = GetChannelTopic(SubChannelType::TribeChat, "12");
    // Empty until a test calls StartBroker, so that a test can begin without a broker, and reset
    // to take it away again. The manager is declared later and is therefore destroyed first.
    std::optional<ChildProcess> broker;
    MQTTManager manager;
    int connections = 0;
    std::vector<std::shared_ptr<ChatMessageData>> received;
};

TEST_F(MqttTest, SubscriptionsWorkAgainAfterTheBrokerHasBeenAway) {
    // No broker is running yet. Connect and Subscribe have to keep trying through the two seconds
    // and succeed once it appears.
    manager.Connect();
    const Task<bool> subscribed = manager.Subscribe(topic);
    Play(2s);
    StartBroker();
    Await("the subscription", [&] { return subscribed.done(); });
    EXPECT_TRUE(subscribed.result());
    Say("before");
    Await("the first message", [&] { return !received.empty(); });
    EXPECT_EQ(received.back()->timestamp, TimeManagerCore::UtcNowTimestamp());

    broker.reset();
    Play(2s);
    // Sent with no broker there, the line waits in the manager, and its task finishes after the
    // second connection.
    const Task<> sentMeanwhile = Say("meanwhile");
    StartBroker();
    Await("the second connection", [&] { return connections == 2 && sentMeanwhile.done(); });
    Say("after");
    // The test does not subscribe again, so this line arrives only if the manager has renewed the
    // subscription by itself.
    Await("the last message", [&] { return received.back()->message == "after"; });

    const Task<bool> left = manager.Unsubscribe(topic);
    Await("the unsubscription", [&] { return left.done(); });
    EXPECT_TRUE(left.result());
    // The topic is no longer subscribed, so the answer is false and is there at once, without a
    // trip to the broker.
    EXPECT_FALSE(manager.Unsubscribe(topic).result());
}

TEST_F(MqttTest, ARefusedLoginIsToldAndTriedAgainUntilTheBrokerTakesIt) {
    // Without its token the player's login is refused, although the broker itself can be reached.
    server.database().Run("DELETE FROM tokens");
    StartBroker();
    const Task<> connected = manager.Connect();
    const Task<bool> subscribed = manager.Subscribe(topic);
    int failures = 0;
    manager.OnConnectionAttemptFailed.Add(&manager, [&] { ++failures; });
    // The second refusal shows that the manager tries again after the first instead of giving up.
    Await("two refusals", [&] { return failures >= 2; });
    EXPECT_TRUE(Logged("not authorised")) << "with the broker's reason";
    // A refused login leaves the connecting task open, so whoever waits for it is served by a
    // later attempt.
    EXPECT_FALSE(connected.done());

    KnowTheSession();
    Await("the connection", [&] { return connected.done() && subscribed.done(); });
    EXPECT_TRUE(subscribed.result());
    EXPECT_EQ(connections, 1);
}

TEST_F(MqttTest, ADisconnectEndsTheAttemptsAndWhatWaitsForThem) {
    const Task<> connected = manager.Connect();
    const Task<> sent = Say("never");
    Play(1s);
    manager.RequestToDisconnect();
    // The disconnect ends both waiting tasks with an exception; left open, they would keep their
    // callers waiting for a connection that no longer comes.
    EXPECT_THROW(connected.result(), MqttClientNotInitialized);
    EXPECT_THROW(sent.result(), MqttClientNotInitialized);

    // The broker starts only now, so an attempt still running after the disconnect would succeed
    // within the 20 seconds and be counted.
    StartBroker();
    const Seconds until = Clock::Monotonic() + 20s;
    Await("time to pass", [&] { return Clock::Monotonic() > until; });
    EXPECT_EQ(connections, 0);
}

} // namespace
} // namespace marnavo

namespace marnavo {
namespace {

TEST_F(MqttTest, ThePlayersPublishOnlyChatAndTheServerEverything) {
    StartBroker();
    manager.Connect();
    int notices = 0;
    int coopNews = 0;
    manager.OnGeneralNotificationReceived.Add(&manager, [&] { ++notices; });
    manager.OnCoopDataReceived.Add(&manager, [&] { ++coopNews; });
    const std::string userTopic = UserMQTTNotificationManager::chatTopic();
    const std::string coopTopic = GetChannelTopic(SubChannelType::CoopData, "5");
    std::vector<Task<bool>> subscriptions;
    for (const std::string& each : {topic, userTopic, coopTopic})
        subscriptions.push_back(manager.Subscribe(each));
    Await("the subscriptions", [&] { return std::ranges::all_of(subscriptions, &Task<bool>::done); });
    // The second sandbox needs its own connection before it can publish the notice or record the
    // chat.
    Await("the sandbox", [&] { return server.connectedToBroker(); });

    // The player may subscribe to these two topics but not publish on them. The tasks still
    // finish, so a finished Send does not mean that the line was delivered.
    const Task<> own = manager.Send(userTopic, ChatMessage("to myself"));
    const Task<> coop = manager.Send(coopTopic, ChatMessage("to the coop"));
    Say("to the tribe");
    Await("the chat", [&] { return !received.empty(); });
    Await("the refused ones to be taken", [&] { return own.done() && coop.done(); });
    // What one client publishes arrives in order, so the refused ones would have come first.
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(coopNews, 0);
    UserMQTTNotification notice;
    notice.type = 1;
    // The notice is published again on each pass until one arrives, so the count is only checked
    // to be above zero.
    Await("the server's notice", [&] {
        server.Publish(userTopic, notice);
        return notices > 0;
    });
    // One line, though the player sent three: those to the user topic and the coop topic never
    // came back as chat.
    EXPECT_EQ(received.size(), 1);
    EXPECT_EQ(*received[0]->message, "to the tribe");
    // The sandbox hears the chat, and keeps it.
    Await("the history", [&] { return server.chatHistory().Recent(topic).size() == 1; });
}

} // namespace
} // namespace marnavo

namespace marnavo {
namespace {

// A record that is what the game writes.
std::string LineOf(std::int32_t sender, const std::string& name, const std::string& text) {
    ChatMessageData line(std::make_shared<PlayerRecord>(sender, name), text, 1);
    line.id = "line-" + text;
    return line.Write();
}

// A connection that leaves its last will on the topic and then drops without a word, for the broker to publish the
// will as its own line. A will that the broker refuses may also refuse the connection.
void LeaveAWill(int port, const std::string& player, const std::string& session, const MqttMessage& will) {
    // The player's id serves as client id as well as user name, and the clean session keeps the
    // broker from carrying anything over between the connections made here.
    mosquitto* client = mosquitto_new(player.c_str(), true, nullptr);
    ASSERT_NE(client, nullptr);
    // Destroying the client without a disconnect closes the connection with no goodbye, which is
    // what makes the broker publish the will. The guard also covers the early returns of the
    // assertions.
    const ScopeGuard dropping([&] { mosquitto_destroy(client); });
    mosquitto_username_pw_set(client, player.c_str(), session.c_str());
    // A will travels inside the connection request, so it has to be set before mosquitto_connect.
    // It is published with QoS 1 and not retained.
    ASSERT_EQ(mosquitto_will_set(client, will.Topic.c_str(), static_cast<int>(will.Payload.size()), will.Payload.data(),
                                 1, false),
              MOSQ_ERR_SUCCESS);
    // Stays at -1 until the broker answers. The callback writes the code, 0 for accepted and above
    // for refused, and both end the loop below.
    int answer = -1;
    mosquitto_user_data_set(client, &answer);
    // The C library takes a plain function pointer, so the lambda can capture nothing and reaches
    // answer through the user data.
    mosquitto_connect_callback_set(client, [](mosquitto*, void* data, int code) { *static_cast<int*>(data) = code; });
    ASSERT_EQ(mosquitto_connect(client, "127.0.0.1", port, 30), MOSQ_ERR_SUCCESS);
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (answer < 0 && std::chrono::steady_clock::now() < until)
        if (mosquitto_loop(client, 10, 1) != MOSQ_ERR_SUCCESS)
            break;
}

// Two other members of tribe 12 and of the harbor ship -5: one writes by hand what her game would never write, and
// the other listens with no game. Each of these records could show a game another sender than hers, or the server's
// marker, if the broker read it otherwise than the game does. The broker delivers none, so it reaches neither the
// game nor the history; her plain lines reach both.
TEST_F(MqttTest, NoLineThatTheGameCouldReadAsAnotherSendersOrTheServersReachesItOrTheHistory) {
    const std::string harbor = GetChannelTopic(SubChannelType::HarborChat, "-5");
    // Enters a member in the second sandbox, in the tribe and in the harbor, and returns a login
    // of the id and a fresh session token, which is all that a client without a game needs.
    const auto member = [&](std::int32_t id, const std::string& name) {
        server.AddPlayer("grown", name, id);
        StoreMembership(server.database(), 12, id);
        server.database().Run("INSERT OR REPLACE INTO harborChats VALUES (?, -5)", {std::int64_t{id}});
        const std::string session = server.players().Issue(sandbox::Players::Token::session, id);
        return MqttLogin{ToString(id), session};
    };
    constexpr std::int32_t parisa = 5001;
    const MqttLogin hers = member(parisa, "Parisa");
    const MqttLogin kians = member(5002, "Kian");
    // The game's player joins the harbor too; otherwise the subscription of the manager there
    // would be refused.
    server.database().Run("INSERT OR REPLACE INTO harborChats VALUES (?, -5)", {Player::instance()->id()});

    StartBroker();
    // Opens a bare session that no manager looks after: nothing moves in it unless Poll is called.
    // The state may also end up closed, which the check after the wait reports with the user's id.
    const auto open = [&](const MqttLogin& login) {
        auto session = std::make_unique<MosquittoSession>("127.0.0.1", MqttConnectionOptions{.ProperPort = port},
                                                          login.user, login);
        Await("the connection", [&] {
            session->Poll();
            return session->state() != MqttSession::State::opening;
        });
        EXPECT_EQ(session->state(), MqttSession::State::open) << login.user;
        return session;
    };
    manager.Connect();
    const Task<bool> onTribe = manager.Subscribe(topic);
    const Task<bool> onHarbor = manager.Subscribe(harbor);
    Await("the subscriptions", [&] { return onTribe.done() && onHarbor.done(); });
    ASSERT_TRUE(onTribe.result() && onHarbor.result());

    // What the broker delivers to the member without a game, as it stands.
    const auto listener = open(kians);
    std::vector<std::string> delivered;
    // Keeps topic and payload together as received, so the comparison at the end covers the exact
    // bytes and the channel. Poll hands over what has arrived, so it has to be collected on every
    // call.
    const auto listen = [&] {
        for (const MqttMessage& message : listener->Poll())
            delivered.push_back(message.Topic + " " + message.Payload);
    };
    const std::vector<std::string> chats = {topic, harbor};
    for (const std::string& chat : chats) {
        const auto request = listener->Subscribe(chat, MqttQos::AtLeastOnce);
        std::optional<int> code;
        Await("the listener's subscription", [&] {
            // Polling is needed to get the answer at all, and going through listen keeps messages
            // that arrive in the meantime.
            listen();
            code = listener->TakeAnswer(request);
            return code.has_value();
        });
        // The broker can answer a subscription with a failure code, and a listener that was turned
        // away would later seem to prove that nothing was delivered.
        ASSERT_NE(code, mqttSubscribeFailure) << chat;
    }
    // The history is written from what the sandbox hears, so it has to be connected before the
    // first line goes out.
    Await("the sandbox", [&] { return server.connectedToBroker(); });

    const auto other = static_cast<std::int32_t>(Player::instance()->id());
    const std::string otherName = Player::instance()->playerName();
    // Builds the sender as field 820, with the id in field 120 and the name in 121. The fields are
    // a plain list, so one can be written twice or with another type, which the game's own records
    // cannot do.
    const auto sender = [](std::vector<Forged> fields) { return Forged{820, std::move(fields)}; };
    const auto rest = [](std::string id) { return std::vector<Forged>{{822, 1}, {824, std::move(id)}}; };
    // Takes the first list by value and appends to the copy, so herRecord and the shared fields
    // can be used again for the next case.
    const auto with = [](std::vector<Forged> fields, const std::vector<Forged>& more) {
        fields.insert(fields.end(), more.begin(), more.end());
        return fields;
    };
    const Forged herRecord = sender({{120, parisa}, {121, std::string("Parisa")}});
    struct Case {
        std::string what;
        std::string payload;
        // What the game's own reader takes of it, where that differs from what a reader of the first field takes.
        std::string shown;
    };
    const std::string otherSays = Format("{0} {1}: hi", other, otherName);
    // In the first five, a field appears twice with the harmless value first. A broker that judged
    // by the first sender would see Parisa, while the game, for which the later value counts,
    // would show the other player. The last two repeat nothing and are refused for the name alone,
    // so shown is empty.
    const std::vector<Case> forged = {
        {"two senders, hers first",
         Forge(with({herRecord, sender({{120, other}, {121, otherName}}), {821, std::string("hi")}}, rest("f1"))),
         otherSays},
        {"one sender with two ids, hers first",
         Forge(with({sender({{120, parisa}, {120, other}, {121, otherName}}), {821, std::string("hi")}}, rest("f2"))),
         otherSays},
        {"an id of 64 bits, then another's",
         Forge(with({sender({{120, std::int64_t{parisa}}, {120, other}, {121, otherName}}), {821, std::string("hi")}},
                    rest("f3"))),
         otherSays},
        {"a line, then the promotion marker",
         Forge(with({herRecord, {821, std::string("hi")}, {821, std::string("[TRIBE_MEMBER_PROMOTE]")}}, rest("f4"))),
         Format("{0} Parisa: [TRIBE_MEMBER_PROMOTE]", parisa)},
        {"a line, then the tribe's change marker",
         Forge(with({herRecord, {821, std::string("hi")}, {821, std::string("[TRIBE_CHANGE_NOTIFICATION]")}},
                    rest("f5"))),
         Format("{0} Parisa: [TRIBE_CHANGE_NOTIFICATION]", parisa)},
        {"her id under another member's name", LineOf(parisa, otherName, "hi"), ""},
        {"her id as the admin, with a right-to-left mark and a line break", LineOf(parisa, "Admin\xE2\x80\x8F\n", "hi"),
         ""},
    };
    // Read as any record is, each shows what it claims.
    for (const Case& each : forged)
        if (!each.shown.empty()) {
            // Proves that each record can be read and shows what it claims. Without this, a record
            // that is merely broken would be dropped too, and the test would say nothing about the
            // broker's judgment.
            const auto read = Decode<ChatMessageData>(each.payload);
            EXPECT_EQ(Format("{0} {1}: {2}", read->player->id, *read->player->name, *read->message), each.shown)
                << each.what;
        }

    // Each plain line is noted here in the form that listen uses, topic, space, payload, so the
    // two lists can be compared directly.
    std::vector<std::string> plain;
    const auto say = [&](MqttSession& session, const std::string& chat, const std::string& text) {
        const std::string line = LineOf(parisa, "Parisa", text);
        plain.push_back(chat + " " + line);
        session.Publish({chat, line}, MqttQos::AtLeastOnce);
    };
    // What one client publishes arrives in order, so each refused record would have come before her next line.
    {
        // The session lives only in this block. The wills below connect under the same client id,
        // and a broker drops the older connection when a second one with that id arrives.
        const auto hand = open(hers);
        for (const std::string& chat : chats) {
            for (const Case& each : forged)
                hand->Publish({chat, each.payload}, MqttQos::AtLeastOnce);
            say(*hand, chat, "salaam on " + chat);
        }
        Await("her plain lines", [&] {
            // Her session needs polling as well, since that is what carries its outgoing lines and
            // their acknowledgements.
            hand->Poll();
            listen();
            // At least as many, not exactly: a forbidden record that did get through ends the wait
            // too, and the comparison at the end then reports it.
            return delivered.size() >= plain.size();
        });
    }
    // The same records as her last will, each on each chat, before a will of her own.
    for (const std::string& chat : chats) {
        // Each will takes a connection of its own, because a client has only one. Her permitted
        // farewell follows the refused ones on each chat and shows that wills as such are passed
        // on.
        for (const Case& each : forged)
            LeaveAWill(port, hers.user, hers.password, {chat, each.payload});
        const std::string farewell = LineOf(parisa, "Parisa", "farewell on " + chat);
        plain.push_back(chat + " " + farewell);
        LeaveAWill(port, hers.user, hers.password, {chat, farewell});
    }
    {
        const auto hand = open(hers);
        // One more line after the wills. If a will of hers had upset the broker or shut her out,
        // this would not arrive.
        say(*hand, topic, "last");
        Await("every plain line", [&] {
            hand->Poll();
            listen();
            // The listener and the game have separate connections and may be served at different
            // times, so both have to reach the count.
            return delivered.size() >= plain.size() && received.size() >= plain.size();
        });
    }
    // Five lines in all: a salaam and a farewell on each of the two chats, and the last one. Their
    // order is left open, since they come from several connections.
    EXPECT_THAT(delivered, testing::UnorderedElementsAreArray(plain));

    std::vector<std::string> shown;
    // The same five as the game sees them, after its own reader has taken the records apart into
    // id, name and text.
    for (const auto& line : received)
        shown.push_back(Format("{0} {1}: {2}", line->player->id, *line->player->name, *line->message));
    const auto from = [&](const std::string& text) { return Format("{0} Parisa: {1}", parisa, text); };
    EXPECT_THAT(shown, testing::UnorderedElementsAre(from("salaam on " + topic), from("salaam on " + harbor),
                                                     from("farewell on " + topic), from("farewell on " + harbor),
                                                     from("last")));
    const auto kept = [&](const std::string& chat) {
        std::vector<std::string> texts;
        for (const std::string& payload : server.chatHistory().Recent(chat))
            texts.push_back(*Decode<ChatMessageData>(payload)->message);
        return texts;
    };
    // The sandbox records on its own connection, so the history can lag behind the listeners:
    // three lines are due for the tribe and two for the harbor.
    Await("the history", [&] { return kept(topic).size() >= 3 && kept(harbor).size() >= 2; });
    // Within one chat the order does count: the history has to list the lines as they were sent.
    EXPECT_THAT(kept(topic), testing::ElementsAre("salaam on " + topic, "farewell on " + topic, "last"));
    EXPECT_THAT(kept(harbor), testing::ElementsAre("salaam on " + harbor, "farewell on " + harbor));
}

} // namespace
} // namespace marnavo

namespace marnavo {
namespace {

TEST(MqttOverSocketsTest, WhatTheServerPublishesReachesTheGameThroughTheRealBroker) {
    const std::string folder = TemporaryFolder();
    // Declared before the processes and the game, so it runs after them and removes the folder
    // once no one is using it.
    const ScopeGuard removing([&] { std::filesystem::remove_all(folder); });
    const int port = FreePort();
    const SandboxProgram sandbox(Format("--city grown --broker-port {0} --data '{1}/server'", port, folder));
    const ChildProcess broker(BrokerCommand(port, folder));
    // The sandbox program has its own HTTP port, which the game is given as its server; the
    // broker's port went to both the sandbox and the broker.
    Playtest game({.assetsFolder = MARNAVO_ASSETS_DIR, .server = Format("http://127.0.0.1:{0}/", sandbox.port)});
    game.Start();
    const std::string userTopic = UserMQTTNotificationManager::chatTopic();
    // The real processes need time to start, and publishing before this subscription stands would
    // lose the notice.
    game.WaitUntil(
        "the player's topic", [&] { return ChatWatchdogHandler::instance()->mqttManager().IsSubscribed(userTopic); },
        60s);

    // Whoever holds the sandbox's password speaks as the server.
    const auto password = Trim(ReadFile(folder + "/server/broker-password").value());
    MosquittoSession server("127.0.0.1", {.ProperPort = port}, "marnavo-test",
                            MqttLogin{sandbox::brokerUser, password});
    UserMQTTNotification notice;
    notice.type = 3;
    game.WaitUntil("the server's connection", [&] {
        server.Poll();
        // Turns a refused login into an immediate failure with its reason, where the state alone
        // would keep the wait going until its limit.
        server.ThrowIfClosed();
        return server.state() == MqttSession::State::open;
    });
    server.Publish({userTopic, notice.Write()}, MqttQos::AtLeastOnce);
    // Without a fixture there is no Logged to call, so this searches the log of the game created
    // above.
    const auto logged = [&](const std::string& text) {
        return std::ranges::any_of(game.log().messages(),
                                   [&](const std::string& line) { return Contains(line, text); });
    };
    game.WaitUntil("the game to act on it", [&] {
        // The publishing session has to be polled along with the game, as nothing else drives its
        // connection while the notice is on its way.
        server.Poll();
        return logged("AutoLogUpload request received.");
    });
    game.WaitUntil("the logs to be sent", [&] { return logged("AddEvent called for 'OnAutoLogUploadFinish'"); });
    EXPECT_FALSE(logged("AutoLogUpload: Upload failed."));
    // The whole exchange over real sockets has to pass without a single line at error level in the
    // game's log.
    EXPECT_THAT(game.log().messages(Ulvlogger::LogLevel::Error), testing::ElementsAre());
}

} // namespace
} // namespace marnavo
