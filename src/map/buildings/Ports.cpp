#include "map/buildings/Ports.h"

#include "jshost/JsValue.h"
#include "map/caravans/CaravansaryController.h"
#include "net/thrift/HarborRecords.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

void Port::Init(std::shared_ptr<PortData> data) {
    portData = std::move(data);
    Building::Init(portData->baseData);
}

// A long press that the base accepts opens the screen too.
bool Caravansary::Select(bool holdSelect) {
    if (!Building::Select(holdSelect) || level() == 0 || state() != BuildingState::normal)
        return false;
    _navigator()->Push(ScreenType::caravansary, {.owner = this});
    return true;
}

void Caravansary::OnInitCompleted() {
    Port::OnInitCompleted();
    auto controller = node().Get<CaravansaryController>();
    if (!controller)
        controller = &node().Add<CaravansaryController>();
    controller->Init(portData);
    controller->LateInit();
}

std::string Caravansary::lineParams() {
    return GetJSVariable("lineParams").AsJsonString();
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
