#pragma once

#include "net/thrift/EconomyRecords.h"
#include "net/thrift/WireRecord.h"

namespace marnavo {

// One element of the city map.
struct BuildingData : WireRecord {
    WIRE_RECORD(BuildingData);
    WIRE_REQUIRED(100, id, std::int32_t);     // negative for an element made on the client
    WIRE_REQUIRED(101, type, std::int32_t);   // a map element type
    WIRE_REQUIRED(102, status, std::int32_t); // a building state
    WIRE_REQUIRED(103, x, std::int32_t);
    WIRE_REQUIRED(104, y, std::int32_t);
    WIRE_OPTIONAL(105, id2, std::int64_t); // the element's identity
    WIRE_OPTIONAL(150, level, std::int32_t);
    WIRE_OPTIONAL(151, variant, std::int32_t);
    WIRE_OPTIONAL(152, finishTime, std::int32_t); // end of the running construction or upgrade

    BuildingData() = default;
    BuildingData(std::int32_t id, std::int32_t type, std::int32_t status, std::int32_t x, std::int32_t y);
};

// A factory with its production and storage slots.
struct FactoryData : WireRecord {
    WIRE_RECORD(FactoryData);
    WIRE_REQUIRED(200, baseData, std::shared_ptr<BuildingData>);
    WIRE_REQUIRED(201, productLine, List<QueueData>);
    WIRE_REQUIRED(202, storageLine, List<QueueData>);

    FactoryData() = default;
    FactoryData(std::shared_ptr<BuildingData> baseData, std::vector<std::shared_ptr<QueueData>> productLine,
                std::vector<std::shared_ptr<QueueData>> storageLine);
};

} // namespace marnavo
