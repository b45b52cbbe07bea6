#pragma once

#include "base/Event.h"
#include "core/events/EventEnums.h"
#include "net/thrift/RecordsFwd.h"

#include <string>

namespace marnavo {

class CoopDataChatController;
class MQTTManager;
class UserMQTTNotificationManager;
struct MqttMessage;

struct ChatEvent {
    using DisconnectedHandler = Event<MQTTManager*>;
    using SuccessfullyConnectedHandler = Event<MQTTManager*>;
    using ConnectionAttemptFailedHandler = Event<MQTTManager*>;
    using GeneralNotificationHandler = Event<MQTTManager*, const MqttMessage&>;

    struct ChatMessageEventArgs {
        std::shared_ptr<ChatMessageData> chatMessage;
        std::string chatTopic;
    };
    using ChatMessageEventHandler = Event<MQTTManager*, const ChatMessageEventArgs&>;

    struct ChatHistoryEventArgs {
        std::string chatTopic;
    };
    using UnsubscribeHandler = Event<MQTTManager*, const ChatHistoryEventArgs&>;

    struct ShipDataArgs {
        std::shared_ptr<PortData> portdata;
    };
    using ShipDataReceivedHandler = Event<MQTTManager*, const ShipDataArgs&>;

    struct CoopDataArgs {
        std::shared_ptr<CoopMQTTNotification> coopNotification;
        std::string chatTopic;
    };
    using CoopDataReceivedHandler = Event<MQTTManager*, const CoopDataArgs&>;
    using CoopRewardDataReceivedHandler = Event<CoopDataChatController*, const CoopDataArgs&>;
    using NewChosenShipProposalDataReceivedHandler = Event<CoopDataChatController*, const CoopDataArgs&>;
    using AccomplishedShipProposalDataReceivedHandler = Event<CoopDataChatController*, const CoopDataArgs&>;

    struct UserMQTTNotificationArgs {
        std::shared_ptr<UserMQTTNotification> data;
    };
    // The name is the one that the chat's other pieces know, misspelt.
    using UsreGeneralNotificationReceived = Event<UserMQTTNotificationManager*, const UserMQTTNotificationArgs&>;
    // The notices of the player's own topic, as UserMQTTNotificationManager raises them. It lives here, so that what
    // lies below the chat, such as the club on the map, may hear them too.
    static inline UsreGeneralNotificationReceived userNotificationReceived;

    struct ChatNotificationArgs {
        std::vector<std::shared_ptr<ChatMessageData>> chatList;
    };
    using ChatNotificationHandler = Event<const ChatNotificationArgs&>;

    struct DonationEventArgs {
        std::shared_ptr<ChatMessageData> messageData;
        DonationEventType eventType;
    };
    using DonationEventHandler = Event<const DonationEventArgs&>;
};

} // namespace marnavo
