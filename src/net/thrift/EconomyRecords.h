#pragma once

#include "net/thrift/WireRecord.h"

namespace marnavo {

// A count of a named item: the price of an offer.
struct KeyValue : WireRecord {
    WIRE_RECORD(KeyValue);
    WIRE_REQUIRED(1, key, Text);
    WIRE_REQUIRED(2, value, std::int32_t);

    KeyValue() = default;
    KeyValue(std::string key, std::int32_t value);
};

// One slot of a factory's production or storage line.
struct QueueData : WireRecord {
    WIRE_RECORD(QueueData);
    WIRE_REQUIRED(300, id, std::int64_t);     // negative until the server knows the slot
    WIRE_REQUIRED(301, status, std::int32_t); // a factory product state
    WIRE_OPTIONAL(302, product, std::int32_t);
    WIRE_OPTIONAL(303, startTime, std::int32_t); // the largest value in an empty slot
    WIRE_OPTIONAL(304, finishTime, std::int32_t);

    QueueData() = default;
    QueueData(std::int64_t id, std::int32_t status);
};

// An order of the order board or of a caravansary line.
struct OrderData : WireRecord {
    WIRE_RECORD(OrderData);
    WIRE_REQUIRED(400, index, std::int32_t); // position on the board
    WIRE_REQUIRED(401, money, std::int32_t);
    WIRE_REQUIRED(402, xp, std::int32_t);
    WIRE_REQUIRED(403, requirements, Counts);
    WIRE_OPTIONAL(450, finishTime, std::int32_t); // end of the waiting period
    WIRE_OPTIONAL(451, reward, Counts);
    WIRE_OPTIONAL(452, id, std::int64_t);
    WIRE_OPTIONAL(453, accomplished, bool); // caravansary orders only

    OrderData() = default;
    OrderData(std::int32_t index, std::int32_t money, std::int32_t xp,
              OrderedMap<std::int32_t, std::int32_t> requirements);
};

// One offer of the trade center.
struct OfferData : WireRecord {
    WIRE_RECORD(OfferData);
    WIRE_REQUIRED(810, id, std::int64_t);
    WIRE_OPTIONAL(811, ownerId, std::int64_t); // in the backup: the pack type
    WIRE_REQUIRED(812, products, Counts);
    WIRE_REQUIRED(813, cost, std::shared_ptr<KeyValue>);
    WIRE_REQUIRED(814, startTime, std::int32_t);
    WIRE_REQUIRED(815, accepted, bool);
    WIRE_REQUIRED(816, collected, bool);
    WIRE_OPTIONAL(817, acceptor, Text); // in the backup: the pack's key

    OfferData() = default;
    OfferData(std::int64_t id, OrderedMap<std::int32_t, std::int32_t> products, std::shared_ptr<KeyValue> cost,
              std::int32_t startTime, bool accepted, bool collected);
};

// The trade center's offers, as they are kept in the preferences.
struct OfferDataList : WireRecord {
    WIRE_RECORD(OfferDataList);
    WIRE_REQUIRED(818, offers, List<OfferData>);
    WIRE_REQUIRED(819, arrivalTime, std::int32_t);
    WIRE_REQUIRED(820, deadline, std::int32_t);

    OfferDataList() = default;
    OfferDataList(std::vector<std::shared_ptr<OfferData>> offers, std::int32_t arrivalTime, std::int32_t deadline);
};

} // namespace marnavo
