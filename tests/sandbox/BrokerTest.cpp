/*
 * Checks the sandbox's in-process broker: how filters match topics, when messages and answers
 * reach a session, and what refusals and dropped connections do. A session opens at its first
 * poll, and what is queued for it comes out at later ones. The tests therefore subscribe and
 * publish first, then poll, and only then look at topics and answers.
 */
#include "sandbox/Broker.h"

#include <gmock/gmock.h>

namespace marnavo::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A + stands for one whole level, even an empty one, so "+/+" matches "a/". A closing # also
// covers the level above it, so "unity/marnavo/#" matches "unity/marnavo". A filter that is just #
// does not see topics beginning with $.
TEST(Broker, FiltersMatchWholeLevels) {
    const struct {
        const char* filter;
        const char* topic;
        bool matches;
    } cases[] = {
        {"unity/marnavo/#", "unity/marnavo/tribe12", true},
        {"unity/marnavo/#", "unity/marnavo", true},
        {"unity/marnavo/#", "unity/other/tribe12", false},
        {"unity/+/tribe12", "unity/marnavo/tribe12", true},
        {"unity/+", "unity/marnavo/tribe12", false},
        {"unity/marnavo/tribe12", "unity/marnavo/tribe12", true},
        {"unity/marnavo/tribe1", "unity/marnavo/tribe12", false},
        {"unity/marnavo/tribe12", "unity/marnavo/tribe1", false},
        {"+/+", "a/", true},
        {"#", "$SYS/load", false},
        {"$SYS/#", "$SYS/load", true},
    };
    for (const auto& [filter, topic, matches] : cases)
        EXPECT_EQ(Broker::Matches(filter, topic), matches) << filter << " " << topic;
}

// A session already past its opening: connecting leaves it in the opening state, and the first
// poll completes it. Topics empties the queue, so a second call returns just what has come since.
struct Opened {
    explicit Opened(Broker& broker, const std::string& id, bool asServer = false)
        : session(broker.Connect(id, asServer)) {
        EXPECT_EQ(session->state(), MqttSession::State::opening);
        session->Poll();
    }

    std::vector<std::string> Topics() {
        std::vector<std::string> topics;
        for (const MqttMessage& message : session->Poll())
            topics.push_back(message.Topic);
        return topics;
    }

    std::shared_ptr<MqttSession> session;
};

TEST(Broker, DeliversOnceToEachSubscriberAtItsNextPollAndOnlyTheServerOutsideTheChat) {
    Broker broker;
    Opened server(broker, "server", true);
    Opened client(broker, "7");
    const auto granted = client.session->Subscribe("unity/marnavo/user7", MqttQos::AtLeastOnce);
    // This overlaps the filter before it. The message to user7 matches both and must still arrive
    // once.
    client.session->Subscribe("unity/marnavo/#", MqttQos::AtLeastOnce);
    server.session->Subscribe("unity/marnavo/tribe+", MqttQos::AtMostOnce);
    EXPECT_EQ(client.session->TakeAnswer(granted), std::nullopt) << "answered before the next poll";

    server.session->Publish({"unity/marnavo/user7", "a"}, MqttQos::AtMostOnce);
    client.session->Publish({"unity/marnavo/user7", "as if from the server"}, MqttQos::AtMostOnce);
    client.session->Publish({"unity/marnavo/tribe3", "b"}, MqttQos::AtMostOnce);
    EXPECT_THAT(client.Topics(), ElementsAre("unity/marnavo/user7", "unity/marnavo/tribe3"));
    EXPECT_EQ(client.session->TakeAnswer(granted), 0);
    // An answer is handed out once; asking again gives nothing.
    EXPECT_EQ(client.session->TakeAnswer(granted), std::nullopt);
    EXPECT_THAT(server.Topics(), IsEmpty()) << "a filter with + inside a level names no topic";
    // The record of what was published includes the client's line to user7, although that line was
    // not delivered.
    EXPECT_EQ(broker.published().size(), 3);
    EXPECT_EQ(broker.published()[1].clientId, "7");

    client.session->Unsubscribe("unity/marnavo/#");
    server.session->Publish({"unity/marnavo/tribe3", "c"}, MqttQos::AtMostOnce);
    // The user7 filter is still in place but does not match tribe3.
    EXPECT_THAT(client.Topics(), IsEmpty());
    EXPECT_THROW(server.session->Publish({"unity/marnavo/#", "d"}, MqttQos::AtMostOnce), std::invalid_argument);
}

TEST(Broker, RefusesWhatATestAsksAndDropsEveryConnection) {
    Broker broker;
    Opened client(broker, "7");
    broker.RefuseSubscriptions("unity/marnavo/coop5");
    const auto refused = client.session->Subscribe("unity/marnavo/coop5", MqttQos::AtLeastOnce);
    client.session->Poll();
    EXPECT_EQ(client.session->TakeAnswer(refused), mqttSubscribeFailure);
    client.session->Publish({"unity/marnavo/coop5", "a"}, MqttQos::AtMostOnce);
    EXPECT_THAT(client.Topics(), IsEmpty());

    client.session->Subscribe("unity/marnavo/user7", MqttQos::AtLeastOnce);
    broker.DropConnections();
    EXPECT_EQ(client.session->state(), MqttSession::State::closed);
    EXPECT_THROW(client.session->Publish({"unity/marnavo/user7", "b"}, MqttQos::AtMostOnce),
                 MqttCommunicationException);
    EXPECT_THAT(client.Topics(), IsEmpty());

    // A new connection under the same id works after the drop, and a session receives its own
    // message when it subscribes to the topic.
    Opened again(broker, "7");
    again.session->Subscribe("unity/marnavo/tribe3", MqttQos::AtLeastOnce);
    again.session->Publish({"unity/marnavo/tribe3", "c"}, MqttQos::AtMostOnce);
    EXPECT_THAT(again.Topics(), ElementsAre("unity/marnavo/tribe3"));
}

} // namespace
} // namespace marnavo::sandbox
