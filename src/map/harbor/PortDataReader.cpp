/*
 * Keeps one ship's port record in step with both the player's loads and the server's newer
 * records. ShipLineLoad takes a slot and counts the load as unanswered, LoadAnswered lowers that
 * count, and PortsUpdate consults it when it merges a record. ShipOf picks the part of the record
 * to work on, so the harbor ship and the coop ship share the same merge.
 */
#include "map/harbor/PortDataReader.h"

#include "net/thrift/HarborRecords.h"

namespace marnavo {

void PortDataReader::ShipLineLoad(const ShipOrderLine* line) {
    HarborShipData* ship = _data && line ? ShipOf(*_data) : nullptr;
    if (!ship)
        return;
    // The record may have been replaced since the cell was given its line.
    for (const auto& own : ship->shipOrderLines) {
        // Only the id of the given line is used; the slot is taken from the record's own line.
        if (own->id != line->id)
            continue;
        --own->availableSlots;
        unansweredLoads.Set(own->id, unansweredLoads.GetOr(own->id) + 1);
        DispatchUpdateEvent();
        return;
    }
}

void PortDataReader::LoadAnswered(std::int64_t lineId) {
    // A line leaves the map at zero. An answer that arrives after the counts were cleared gives -1
    // and erases nothing.
    const int left = unansweredLoads.GetOr(lineId) - 1;
    if (left > 0)
        unansweredLoads.Set(lineId, left);
    else
        unansweredLoads.erase(lineId);
}

void PortDataReader::PortsUpdate(std::shared_ptr<PortData> port) {
    if (!port)
        return;
    const std::shared_ptr<PortData> old = std::exchange(_data, std::move(port));
    HarborShipData* newShip = ShipOf(*_data);
    HarborShipData* oldShip = old ? ShipOf(*old) : nullptr;
    if (newShip && oldShip && newShip->id == oldShip->id) {
        // With a load unanswered and 4 slots free here, a record that says 5 is set to 4, while
        // one that says 2 stands, since others have loaded too.
        for (const auto& line : newShip->shipOrderLines) {
            if (unansweredLoads.GetOr(line->id) <= 0)
                continue;
            for (const auto& before : oldShip->shipOrderLines)
                if (before->id == line->id && before->availableSlots < line->availableSlots)
                    line->availableSlots = before->availableSlots;
        }
    } else {
        // Unanswered loads belong to the lines of the former ship and must not hold down the
        // counts of another.
        unansweredLoads.clear();
    }
    DispatchUpdateEvent();
}

void PortDataReader::DispatchUpdateEvent() {
    if (!Update.empty())
        Update.Raise(this);
}

HarborShipData* HarborShipPortDataReader::ShipOf(PortData& port) const {
    return port.harborData.get();
}

void HarborShipPortDataReader::PortsUpdate(std::shared_ptr<PortData> port) {
    // A record of another harbor, or one without base data, is dropped before it can replace the
    // current one. Null goes on to the base, which ignores it.
    if (port && (!port->baseData || *port->baseData->id2 != harborId))
        return;
    PortDataReader::PortsUpdate(std::move(port));
}

HarborShipData* CoopShipPortDataReader::ShipOf(PortData& port) const {
    return port.coopShipData.get();
}

} // namespace marnavo
