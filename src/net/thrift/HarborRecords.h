#pragma once

#include "net/thrift/CityRecords.h"
#include "net/thrift/EconomyRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "net/thrift/WireRecord.h"

namespace marnavo {

// One line of the caravansary with its orders.
struct PortLineData : WireRecord {
    WIRE_RECORD(PortLineData);
    WIRE_REQUIRED(470, id, std::int64_t);
    WIRE_REQUIRED(471, position, std::int32_t); // counted from 1
    WIRE_REQUIRED(472, orders, List<OrderData>);
    WIRE_REQUIRED(480, arrivalTime, std::int32_t);
    WIRE_OPTIONAL(481, deadline, std::int32_t);

    PortLineData() = default;
    PortLineData(std::int64_t id, std::int32_t position, std::vector<std::shared_ptr<OrderData>> orders,
                 std::int32_t arrivalTime);

    // Equal for two records of the same line with the same requirements, whatever their times and rewards.
    std::string GetIdString() const;
};

// One cargo line of a ship.
struct ShipOrderLine : WireRecord {
    WIRE_RECORD(ShipOrderLine);
    WIRE_REQUIRED(230, id, std::int64_t);
    WIRE_REQUIRED(231, productType, Text);          // the product's name
    WIRE_REQUIRED(232, productCount, std::int32_t); // items in one slot
    WIRE_REQUIRED(233, availableSlots, std::int32_t);
    WIRE_REQUIRED(234, totalSlots, std::int32_t);
    WIRE_OPTIONAL(235, shipType, std::int32_t);
};

// A ship with its cargo lines and its leaderboard.
struct HarborShipData : WireRecord {
    WIRE_RECORD(HarborShipData);
    WIRE_REQUIRED(220, id, std::int64_t);
    WIRE_REQUIRED(221, members, std::int32_t);
    WIRE_REQUIRED(222, leaderBoard, std::shared_ptr<RankingData>);
    WIRE_REQUIRED(223, arrivalTime, std::int32_t);
    WIRE_REQUIRED(224, deadline, std::int32_t);
    WIRE_OPTIONAL(225, destCityId, std::int32_t);
    WIRE_REQUIRED(226, shipOrderLines, List<ShipOrderLine>);
    WIRE_REQUIRED(227, localRank, std::int32_t);
    WIRE_OPTIONAL(228, isCancelled, bool);
    WIRE_OPTIONAL(229, shipType, std::int32_t);
};

// The harbor or the caravansary with what is calling there.
struct PortData : WireRecord {
    WIRE_RECORD(PortData);
    WIRE_REQUIRED(210, baseData, std::shared_ptr<BuildingData>);
    WIRE_OPTIONAL(211, lines, List<PortLineData>);
    WIRE_OPTIONAL(212, harborData, std::shared_ptr<HarborShipData>);
    WIRE_OPTIONAL(213, nextHarborEnrollAt, std::int32_t);
    WIRE_OPTIONAL(214, coopShipData, std::shared_ptr<HarborShipData>);
};

// The answer to the harbor's requests.
struct CargoData : WireRecord {
    WIRE_RECORD(CargoData);
    WIRE_REQUIRED(930, success, bool);
    WIRE_REQUIRED(931, ports, List<PortData>);
};

} // namespace marnavo
