#include "map/buildings/Ports.h"

#include "net/thrift/HarborRecords.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

void Port::Init(std::shared_ptr<PortData> data) {
    portData = std::move(data);
    Building::Init(portData->baseData);
}

bool Caravansary::Select(bool holdSelect) {
    if (!Building::Select(holdSelect) || level() == 0)
        return false;
    _navigator()->Push(ScreenType::caravansary, {.owner = this});
    return true;
}

bool Harbor::Select(bool holdSelect) {
    if (!Building::Select(holdSelect) || level() == 0)
        return false;
    _popupManager()->Add(PopupType::harbor, AnyMap{{"overlayEnabled", true}, {"payload", AnyMap{{"harbor", this}}}});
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
