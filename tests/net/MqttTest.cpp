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
#include "support/PlaytestFixture.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

namespace marnavo {
namespace {

// The player's own line: the broker drops one under another sender.
std::shared_ptr<ChatMessageData> ChatMessage(const std::string& text) {
    const auto sender = std::make_shared<PlayerRecord>();
    sender->id = static_cast<std::int32_t>(Player::instance()->id());
    sender->name = "Sara";
    const auto message = std::make_shared<ChatMessageData>(sender, text, 1);
    message->id = text;
    return message;
}

// The game's own connection, to the broker of the sandbox in this process.
class ChannelTest : public PlaytestFixture {
protected:
    void SetUp() override {
        Start();
        chat().OnSuccessfullyConnected.Add(&chat(), [this] { ++connections; });
        chat().OnMessageReceived.Add(
            &chat(), [this](const ChatEvent::ChatMessageEventArgs& args) { received.push_back(args.chatMessage); });
        userTopic = UserMQTTNotificationManager::chatTopic();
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
    EXPECT_FALSE(Logged("AutoLogUpload request received."));
    Step();
    EXPECT_TRUE(Logged("AutoLogUpload request received."));

    const std::vector<StringMap> reports = Sent("OnAutoLogUploadFinish");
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
    EXPECT_EQ(Sent("OnAutoLogUploadFinish").size(), 1);
    Skip(9min);
    Deliver(userTopic, notice);
    Step();
    EXPECT_EQ(Sent("OnAutoLogUploadFinish").size(), 1);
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
    ASSERT_EQ(Published(tribeTopic).size(), 1);
    EXPECT_EQ(*Decode<ChatMessageData>(Published(tribeTopic)[0])->message, "salaam");
    EXPECT_TRUE(Published(userTopic).empty());
    Step();
    EXPECT_TRUE(sent.done());
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(*received[0]->message, "salaam");

    const auto history = [&](const std::string& topic) {
        const std::string url = "http://127.0.0.1:8470/api/v1/history/?topic=" + topic;
        return network().Forward({.url = url, .headers = {SessionCookieHeader(url).value()}}).body;
    };
    chat().Send(tribeTopic, ChatMessage("khoda hafez"));
    Step();
    const auto answer = nlohmann::json::parse(history(tribeTopic));
    ASSERT_EQ(answer.size(), 2);
    EXPECT_EQ(*Decode<ChatMessageData>(Toolbox::Base64Decode(answer[1].get<std::string>()))->message, "khoda hafez");
    EXPECT_EQ(history(GetChannelTopic(SubChannelType::TribeChat, "13")), "") << "not the player's tribe";
}

TEST_F(ChannelTest, ARefusedSubscriptionAnswersFalseAndADroppedConnectionIsRepaired) {
    server().broker().RefuseSubscriptions(tribeTopic);
    const Task<bool> refused = chat().Subscribe(tribeTopic);
    WaitUntil("the refusal", [&] { return refused.done(); });
    EXPECT_FALSE(refused.result());
    EXPECT_FALSE(chat().IsSubscribed(tribeTopic));

    server().broker().DropConnections();
    UserMQTTNotification notice;
    notice.type = 3;
    Deliver(userTopic, notice);
    Play(3s);
    EXPECT_EQ(connections, 1) << "connected again, with the player's topic subscribed again";
    EXPECT_FALSE(Logged("AutoLogUpload request received.")) << "what was published meanwhile is lost";
    Deliver(userTopic, notice);
    WaitUntil("the notice", [&] { return Logged("AutoLogUpload request received."); });
    Sent("OnAutoLogUploadFinish");
}

class MqttTest : public PlaytestFixture {
protected:
    void SetUp() override {
        Start();
        JsScriptEngine::ExecuteRawJsSync(Format("_setMetadata('broker.port', '{0}')", port));
        KnowThePlayer();
        manager.OnSuccessfullyConnected.Add(&manager, [this] { ++connections; });
        manager.OnMessageReceived.Add(
            &manager, [this](const ChatEvent::ChatMessageEventArgs& args) { received.push_back(args.chatMessage); });
    }

    ~MqttTest() override { std::filesystem::remove_all(folder); }

    void StartBroker() { broker.emplace(BrokerCommand(port, folder)); }

    void KnowTheSession() {
        server.database().Run("INSERT INTO tokens VALUES (?, 1, ?)",
                              {sandbox::Digest(HttpRequestManager::SessionToken().value()), Player::instance()->id()});
    }

    // The broker asks the server behind it, not the game's, who the player is: there the player has the same
    // session, and is a member of tribe 12, whose coop event is 5.
    void KnowThePlayer() {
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
    const int port = FreePort();
    const std::string folder = TemporaryFolder();
    // Another server than the game's, which publishes through the real broker.
    sandbox::Sandbox server{{.assetsFolder = MARNAVO_ASSETS_DIR, .dataFolder = folder + "/server", .brokerPort = port}};
    const std::string topic = GetChannelTopic(SubChannelType::TribeChat, "12");
    std::optional<ChildProcess> broker;
    MQTTManager manager;
    int connections = 0;
    std::vector<std::shared_ptr<ChatMessageData>> received;
};

TEST_F(MqttTest, SubscriptionsWorkAgainAfterTheBrokerHasBeenAway) {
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
    const Task<> sentMeanwhile = Say("meanwhile");
    StartBroker();
    Await("the second connection", [&] { return connections == 2 && sentMeanwhile.done(); });
    Say("after");
    Await("the last message", [&] { return received.back()->message == "after"; });

    const Task<bool> left = manager.Unsubscribe(topic);
    Await("the unsubscription", [&] { return left.done(); });
    EXPECT_TRUE(left.result());
    EXPECT_FALSE(manager.Unsubscribe(topic).result());
}

TEST_F(MqttTest, ARefusedLoginIsToldAndTriedAgainUntilTheBrokerTakesIt) {
    server.database().Run("DELETE FROM tokens");
    StartBroker();
    const Task<> connected = manager.Connect();
    const Task<bool> subscribed = manager.Subscribe(topic);
    int failures = 0;
    manager.OnConnectionAttemptFailed.Add(&manager, [&] { ++failures; });
    Await("two refusals", [&] { return failures >= 2; });
    EXPECT_TRUE(Logged("not authorised")) << "with the broker's reason";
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
    EXPECT_THROW(connected.result(), MqttClientNotInitialized);
    EXPECT_THROW(sent.result(), MqttClientNotInitialized);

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
    Await("the sandbox", [&] { return server.connectedToBroker(); });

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
    Await("the server's notice", [&] {
        server.Publish(userTopic, notice);
        return notices > 0;
    });
    EXPECT_EQ(received.size(), 1);
    EXPECT_EQ(*received[0]->message, "to the tribe");
    // The sandbox hears the chat, and keeps it.
    Await("the history", [&] { return server.chatHistory().Recent(topic).size() == 1; });
}

} // namespace
} // namespace marnavo

namespace marnavo {
namespace {

TEST(MqttOverSocketsTest, WhatTheServerPublishesReachesTheGameThroughTheRealBroker) {
    const std::string folder = TemporaryFolder();
    const ScopeGuard removing([&] { std::filesystem::remove_all(folder); });
    const int port = FreePort();
    const SandboxProgram sandbox(Format("--city grown --broker-port {0} --data '{1}/server'", port, folder));
    const ChildProcess broker(BrokerCommand(port, folder));
    Playtest game({.assetsFolder = MARNAVO_ASSETS_DIR, .server = Format("http://127.0.0.1:{0}/", sandbox.port)});
    game.Start();
    const std::string userTopic = UserMQTTNotificationManager::chatTopic();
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
        server.ThrowIfClosed();
        return server.state() == MqttSession::State::open;
    });
    server.Publish({userTopic, notice.Write()}, MqttQos::AtLeastOnce);
    const auto logged = [&](const std::string& text) {
        return std::ranges::any_of(game.log().messages(),
                                   [&](const std::string& line) { return Contains(line, text); });
    };
    game.WaitUntil("the game to act on it", [&] {
        server.Poll();
        return logged("AutoLogUpload request received.");
    });
    game.WaitUntil("the logs to be sent", [&] { return logged("AddEvent called for 'OnAutoLogUploadFinish'"); });
    EXPECT_FALSE(logged("AutoLogUpload: Upload failed."));
    EXPECT_THAT(game.log().messages(Ulvlogger::LogLevel::Error), testing::ElementsAre());
}

} // namespace
} // namespace marnavo
