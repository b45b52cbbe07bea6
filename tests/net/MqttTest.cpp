#include "core/time/TimeManagerCore.h"
#include "jshost/JsScriptEngine.h"
#include "net/mqtt/ChannelTopic.h"
#include "net/mqtt/MQTTManager.h"
#include "net/mqtt/MosquittoSession.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/InboxRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "social/chat/ChatWatchdogHandler.h"
#include "social/chat/UserMQTTNotificationManager.h"
#include "support/ChildProcess.h"
#include "support/PlaytestFixture.h"

#include <netinet/in.h>
#include <thread>

namespace marnavo {
namespace {

int FreePort() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

std::shared_ptr<ChatMessageData> ChatMessage(const std::string& text) {
    const auto sender = std::make_shared<PlayerRecord>();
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

TEST_F(ChannelTest, ChatGoesOutOnItsTopicAndComesBackToEverySubscriber) {
    const Task<bool> subscribed = chat().Subscribe(tribeTopic);
    Play(0.2s);
    ASSERT_TRUE(subscribed.result());

    const Task<> sent = chat().Send(tribeTopic, ChatMessage("salaam"));
    ASSERT_EQ(Published(tribeTopic).size(), 1);
    EXPECT_EQ(*Decode<ChatMessageData>(Published(tribeTopic)[0])->message, "salaam");
    EXPECT_TRUE(Published(userTopic).empty());
    Step();
    EXPECT_TRUE(sent.done());
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(*received[0]->message, "salaam");
}

TEST_F(ChannelTest, ARefusedSubscriptionAnswersFalseAndADroppedConnectionIsRepaired) {
    server().broker().RefuseSubscriptions(tribeTopic);
    const Task<bool> refused = chat().Subscribe(tribeTopic);
    Play(0.2s);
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
    Play(0.1s);
    EXPECT_TRUE(Logged("AutoLogUpload request received."));
    Sent("OnAutoLogUploadFinish");
}

class MqttTest : public PlaytestFixture {
protected:
    void SetUp() override {
        Start();
        JsScriptEngine::ExecuteRawJsSync(Format("_setMetadata('broker.port', '{0}')", port));
        manager.OnSuccessfullyConnected.Add(&manager, [this] { ++connections; });
        manager.OnMessageReceived.Add(
            &manager, [this](const ChatEvent::ChatMessageEventArgs& args) { received.push_back(args.chatMessage); });
    }

    void StartBroker() { broker.emplace(Format("env PATH=$PATH:/usr/sbin mosquitto -p {0} >/dev/null 2>&1", port)); }

    // The broker lives in real time.
    void Await(const std::string& what, const std::function<bool()>& condition) {
        const auto paced = [&] {
            std::this_thread::sleep_for(2ms);
            return condition();
        };
        WaitUntil(what, paced, 120s);
    }

    Task<> Say(const std::string& text) { return manager.Send(topic, ChatMessage(text)); }

    // In front of the sandbox's own broker.
    MosquittoTransport realBroker;
    const int port = FreePort();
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
