#pragma once

#include "net/thrift/WireRecord.h"

namespace marnavo {

// A named game event with its parameters as text.
struct NetworkEvent : WireRecord {
    WIRE_RECORD(NetworkEvent);
    WIRE_REQUIRED(1, type, Text);
    WIRE_REQUIRED(2, timestamp, std::int32_t);
    WIRE_REQUIRED(3, parameters, TextMap);
    WIRE_REQUIRED(4, sequenceNumber, std::int64_t);

    NetworkEvent() = default;
    NetworkEvent(std::string type, std::int32_t timestamp, StringMap parameters, std::int64_t sequenceNumber);

    // The parameters are not compared: the queue adds to them after an event is queued.
    bool operator==(const NetworkEvent& other) const;
    std::size_t GetHashCode() const;
};

// The player's gems and coins as the client sees them.
struct PlayerState : WireRecord {
    WIRE_RECORD(PlayerState);
    WIRE_REQUIRED(940, pearl, std::int32_t);
    WIRE_REQUIRED(941, money, std::int32_t);

    PlayerState() = default;
    PlayerState(std::int32_t pearl, std::int32_t money);
};

// The events of one send.
struct NetworkEventBatch : WireRecord {
    WIRE_RECORD(NetworkEventBatch);
    WIRE_REQUIRED(5, events, List<NetworkEvent>);
    WIRE_OPTIONAL(6, playerCurrentState, std::shared_ptr<PlayerState>); // absent from the recovery copy

    NetworkEventBatch() = default;
    explicit NetworkEventBatch(std::vector<std::shared_ptr<NetworkEvent>> events);

    // The most events that one batch carries. A game sends its queue every few seconds, and at once from a handful of
    // events on, so it never holds nearly as many; the server refuses a longer batch rather than be held up by it.
    static constexpr std::size_t mostEvents = 1000;
};

// The answer to an event batch and to several other requests.
struct NetworkResultData : WireRecord {
    WIRE_RECORD(NetworkResultData);
    WIRE_OPTIONAL(6, rank, std::int32_t);
    // Free names, when the one asked for is taken.
    WIRE_OPTIONAL(7, suggestions, TextList);
    WIRE_OPTIONAL(8, reward, Counts);
    WIRE_OPTIONAL(10, orders, List<OrderData>);
    WIRE_OPTIONAL(11, ports, List<PortData>);
    WIRE_OPTIONAL(12, purchasedGemPack, std::shared_ptr<GemPack>);
    WIRE_OPTIONAL(13, serverMessage, std::shared_ptr<InboxMessage>);
    WIRE_OPTIONAL(14, serverTime, std::int32_t);
    WIRE_OPTIONAL(15, unusedRequirements, Counts); // handed back to the player
    WIRE_OPTIONAL(16, giftDialogMessage, std::shared_ptr<InboxMessage>);
    WIRE_OPTIONAL(17, currentGemCount, std::int32_t);
};

} // namespace marnavo
