#pragma once

#include "base/Event.h"
#include "base/OrderedMap.h"

namespace marnavo {

struct HarborShipData;
struct PortData;
struct ShipOrderLine;

// Holds the harbor's port record for one ship and decides how a newer record replaces it. A slot that the player has
// loaded is counted at once, while the server's next record may still show it free: for a line with one of the
// player's loads unanswered, the smaller count of free slots is kept; otherwise the newer record holds.
class PortDataReader : public Object {
public:
    using UpdateHandler = Event<PortDataReader*>;

    // The record or a count of free slots has changed.
    UpdateHandler Update;

    explicit PortDataReader(std::shared_ptr<PortData> data) : _data(std::move(data)) {}

    const std::shared_ptr<PortData>& data() const { return _data; }
    // The ship part that this reader follows; null when the record has none.
    virtual HarborShipData* ShipOf(PortData& port) const = 0;

    // Takes a free slot of the current record's line with that line's id, until the server answers the load.
    virtual void ShipLineLoad(const ShipOrderLine* line);
    // The server has answered one of the player's loads of that line.
    void LoadAnswered(std::int64_t lineId);
    virtual void PortsUpdate(std::shared_ptr<PortData> port);
    void DispatchUpdateEvent();

protected:
    std::shared_ptr<PortData> _data;
    // Of each line, the player's loads that the server has yet to answer.
    OrderedMap<std::int64_t, int> unansweredLoads;
};

// Reads the harbor ship, and only the records of its own harbor.
class HarborShipPortDataReader : public PortDataReader {
public:
    HarborShipPortDataReader(std::shared_ptr<PortData> data, std::int64_t harborId)
        : PortDataReader(std::move(data)), harborId(harborId) {}

    HarborShipData* ShipOf(PortData& port) const override;
    void PortsUpdate(std::shared_ptr<PortData> port) override;

private:
    std::int64_t harborId;
};

// Reads the tribe's ship.
class CoopShipPortDataReader : public PortDataReader {
public:
    using PortDataReader::PortDataReader;

    HarborShipData* ShipOf(PortData& port) const override;
};

} // namespace marnavo
