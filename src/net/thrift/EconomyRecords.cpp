/*
 * Builds the economy records from values the caller has at hand, moving strings, maps and lists
 * into place. Optional fields are left for the caller, such as a queue slot's product and times.
 */
#include "net/thrift/EconomyRecords.h"

namespace marnavo {

KeyValue::KeyValue(std::string key, std::int32_t value) : key(std::move(key)), value(value) {}

QueueData::QueueData(std::int64_t id, std::int32_t status) : id(id), status(status) {}

// Sets the board position, not the optional id, which has to be assigned separately where it is
// needed.
OrderData::OrderData(std::int32_t index, std::int32_t money, std::int32_t xp,
                     OrderedMap<std::int32_t, std::int32_t> requirements)
    : index(index), money(money), xp(xp), requirements(std::move(requirements)) {}

OfferData::OfferData(std::int64_t id, OrderedMap<std::int32_t, std::int32_t> products, std::shared_ptr<KeyValue> cost,
                     std::int32_t startTime, bool accepted, bool collected)
    : id(id),
      products(std::move(products)),
      cost(std::move(cost)),
      startTime(startTime),
      accepted(accepted),
      collected(collected) {}

OfferDataList::OfferDataList(std::vector<std::shared_ptr<OfferData>> offers, std::int32_t arrivalTime,
                             std::int32_t deadline)
    : offers(std::move(offers)), arrivalTime(arrivalTime), deadline(deadline) {}

} // namespace marnavo
