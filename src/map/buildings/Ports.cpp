#include "map/buildings/Ports.h"

#include "net/thrift/HarborRecords.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

void Port::Init(std::shared_ptr<PortData> data) {
    portData = std::move(data);
    Building::Init(portData->baseData);
}

bool Caravansary::Select(bool holdSelect) {
    if (!Building::Select(holdSelect) || level() == 0)
        return false;
    _navigator()->Push(ScreenType::buildinginfo, {.owner = this});
    return true;
}

} // namespace marnavo
