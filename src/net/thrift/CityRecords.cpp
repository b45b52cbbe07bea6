/*
 * Fills the city records from their required fields; optional ones such as level stay unset, and a
 * factory shares its slot records with other holders of the pointers.
 */
#include "net/thrift/CityRecords.h"

namespace marnavo {

BuildingData::BuildingData(std::int32_t id, std::int32_t type, std::int32_t status, std::int32_t x, std::int32_t y)
    : id(id), type(type), status(status), x(x), y(y) {}

FactoryData::FactoryData(std::shared_ptr<BuildingData> baseData, std::vector<std::shared_ptr<QueueData>> productLine,
                         std::vector<std::shared_ptr<QueueData>> storageLine)
    : baseData(std::move(baseData)), productLine(std::move(productLine)), storageLine(std::move(storageLine)) {}

} // namespace marnavo
