#include "map/buildings/Ports.h"

#include "net/thrift/HarborRecords.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

void Port::Init(std::shared_ptr<PortData> data) {
    portData = std::move(data);
    Building::Init(portData->baseData);
}

bool Caravansary::Select(bool holdSelect) {
    if (!Building::Select(holdSelect))
        return false;
    if (!holdSelect)
        _navigator()->Push(ScreenType::caravansary, {.owner = this});
    return true;
}

// No ship ever calls, so there is nothing to enrol for: the harbor's screen, ruined or not, tells that its trade has
// not begun.
bool Harbor::Select(bool holdSelect) {
    if (!Building::Select(holdSelect))
        return false;
    if (!holdSelect)
        _navigator()->Push(ScreenType::harbor, {.owner = this});
    return true;
}

bool Club::Select(bool holdSelect) {
    if (!Building::Select(holdSelect))
        return false;
    if (!holdSelect)
        _navigator()->Push(ScreenType::club, {.owner = this});
    return true;
}

} // namespace marnavo
