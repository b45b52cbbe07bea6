#pragma once

#include "net/thrift/WireRecord.h"

namespace marnavo {

// A message of the inbox, or one that the server wants shown at once.
struct InboxMessage : WireRecord {
    WIRE_RECORD(InboxMessage);
    WIRE_REQUIRED(830, id, std::int64_t);
    WIRE_REQUIRED(831, senderId, std::int64_t); // 1 is the system
    WIRE_REQUIRED(832, senderName, Text);
    WIRE_REQUIRED(833, type, std::int16_t);
    WIRE_REQUIRED(834, url, Text);
    WIRE_REQUIRED(835, icon, Text);
    WIRE_REQUIRED(836, body, Text);
    WIRE_REQUIRED(837, createdAt, std::int32_t);
    WIRE_REQUIRED(838, expiresAt, std::int32_t);

    InboxMessage() = default;
    InboxMessage(std::int64_t id, std::int64_t senderId, std::string senderName, std::int16_t type, std::string url,
                 std::string icon, std::string body, std::int32_t createdAt, std::int32_t expiresAt);
};

// The answer to inbox/list.
struct InboxData : WireRecord {
    WIRE_RECORD(InboxData);
    WIRE_REQUIRED(800, messageList, List<InboxMessage>);
};

// A live notice on the player's own topic.
struct UserMQTTNotification : WireRecord {
    WIRE_RECORD(UserMQTTNotification);
    WIRE_REQUIRED(900, type, std::int32_t);
    WIRE_OPTIONAL(901, subType, std::int32_t);
    WIRE_OPTIONAL(902, str1, Text);
    WIRE_OPTIONAL(903, str2, Text);
    WIRE_OPTIONAL(904, int1, std::int32_t);
    WIRE_OPTIONAL(905, int2, std::int32_t);
};

} // namespace marnavo
