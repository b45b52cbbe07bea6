#pragma once

#include "net/thrift/PlayerRecords.h"
#include "net/thrift/WireRecord.h"

namespace marnavo {

// A request for a product, posted in the tribe chat.
struct DonationRequest : WireRecord {
    WIRE_RECORD(DonationRequest);
    WIRE_OPTIONAL(870, id, std::int64_t);
    WIRE_REQUIRED(871, product, std::int32_t);
    WIRE_REQUIRED(872, currentValue, std::int32_t);
    WIRE_REQUIRED(873, maxValue, std::int32_t);
    WIRE_REQUIRED(874, createdAt, std::int32_t);
    WIRE_OPTIONAL(875, collectedAt, std::int32_t);
    WIRE_OPTIONAL(877, isCollected, bool);
    WIRE_REQUIRED(876, owner, std::shared_ptr<PlayerRecord>);

    DonationRequest() = default;
    DonationRequest(std::int32_t product, std::int32_t currentValue, std::int32_t maxValue, std::int32_t createdAt,
                    std::shared_ptr<PlayerRecord> owner);
};

// A tribe's donation requests.
struct DonationRequestList : WireRecord {
    WIRE_RECORD(DonationRequestList);
    WIRE_REQUIRED(870, donationRequests, List<DonationRequest>);
};

// One chat message.
struct ChatMessageData : WireRecord {
    WIRE_RECORD(ChatMessageData);
    WIRE_REQUIRED(820, player, std::shared_ptr<PlayerRecord>);
    WIRE_REQUIRED(821, message, Text);
    WIRE_REQUIRED(822, timestamp, std::int32_t);
    WIRE_OPTIONAL(823, donationRequest, std::shared_ptr<DonationRequest>);
    WIRE_OPTIONAL(824, id, Text);

    ChatMessageData() = default;
    ChatMessageData(std::shared_ptr<PlayerRecord> player, std::string message, std::int32_t timestamp);

    // Sent by the player and not yet back from the server. Never on the wire.
    bool NotDeliveredYet = false;

    // The id, or for a message without one its sender, time and text. Equality goes by it.
    std::string chatMessageKey() const;
    bool operator==(const ChatMessageData& other) const;
    std::size_t GetHashCode() const;
};

// A chat record of the protocol that this client does not exchange.
struct MessageData : WireRecord {
    WIRE_RECORD(MessageData);
    WIRE_REQUIRED(820, playrName, Text);
    WIRE_REQUIRED(821, message, Text);
    WIRE_REQUIRED(822, timestamp, std::int32_t);
    WIRE_OPTIONAL(823, donation, Map<std::string, std::int32_t>);
};

} // namespace marnavo
