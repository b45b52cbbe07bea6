/*
 * Builds the event records and defines when two network events are the same one.
 */
#include "net/thrift/EventRecords.h"

namespace marnavo {

NetworkEvent::NetworkEvent(std::string type, std::int32_t timestamp, StringMap parameters, std::int64_t sequenceNumber)
    : type(std::move(type)), timestamp(timestamp), parameters(std::move(parameters)), sequenceNumber(sequenceNumber) {}

PlayerState::PlayerState(std::int32_t pearl, std::int32_t money) : pearl(pearl), money(money) {}

NetworkEventBatch::NetworkEventBatch(std::vector<std::shared_ptr<NetworkEvent>> events) : events(std::move(events)) {}

bool NetworkEvent::operator==(const NetworkEvent& other) const {
    // Parameters are left out, so events that differ only in them are equal.
    return type == other.type && timestamp == other.timestamp && sequenceNumber == other.sequenceNumber;
}

std::size_t NetworkEvent::GetHashCode() const {
    // Uses the same three fields as equality, so equal events hash alike; the unsigned arithmetic
    // may wrap around harmlessly.
    return (std::hash<std::string>{}(type) * 31 + std::hash<std::int32_t>{}(timestamp)) * 31 +
           std::hash<std::int64_t>{}(sequenceNumber);
}

} // namespace marnavo
