/*
 * Builds a caravansary line and derives from its id, position and order requirements a text that
 * leaves out times and rewards.
 */
#include "net/thrift/HarborRecords.h"

#include "base/Format.h"
#include "base/Strings.h"

#include <algorithm>

namespace marnavo {

PortLineData::PortLineData(std::int64_t id, std::int32_t position, std::vector<std::shared_ptr<OrderData>> orders,
                           std::int32_t arrivalTime)
    : id(id), position(position), orders(std::move(orders)), arrivalTime(arrivalTime) {}

std::string PortLineData::GetIdString() const {
    const std::string head = Format("id:{0}\nposition:{1}\n", id, position);
    // An unset list yields no requirements line, while a set but empty one yields the line with
    // nothing after the colon.
    if (!orders.IsSet())
        return head;

    std::vector<std::pair<std::int32_t, std::int32_t>> wanted;
    for (const auto& order : orders)
        for (const auto& [product, count] : order->requirements)
            wanted.emplace_back(product, count);
    // Orders that want {7: 2} and {3: 1, 7: 4} give "3->1,7->2,7->4": counts of one product are
    // not added up and keep the sequence of the orders.
    std::ranges::stable_sort(wanted, {}, [](const auto& entry) { return entry.first; });

    std::vector<std::string> entries;
    for (const auto& [product, count] : wanted)
        entries.push_back(Format("{0}->{1}", product, count));
    return head + "requirements:" + Join(entries, ",") + "\n";
}

} // namespace marnavo
