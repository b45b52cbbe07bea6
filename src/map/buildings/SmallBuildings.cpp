/*
 * Holds the tap handling of the simple buildings, which differ in what they open and in whether
 * they stay selected afterwards.
 */
#include "map/buildings/SmallBuildings.h"

#include "core/AppController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

bool TownHall::Select(bool holdSelect) {
    // A long press reaches the base first and keeps its effect there, though the answer is false.
    if (!Building::Select(holdSelect) || holdSelect)
        return false;
    _popupManager()->Add(PopupType::achievement);
    DeSelect();
    return true;
}

bool Shop::Select(bool holdSelect) {
    if (!Building::Select(holdSelect))
        return false;
    // With the market disabled, a tap still selects the shop.
    if (!holdSelect && AppController::market() != Market::Disabled)
        _navigator()->Push(ScreenType::purchase, {.applicant = node().name});
    return true;
}

bool UnknownBuilding::Select(bool holdSelect) {
    if (!Building::Select(holdSelect) || holdSelect)
        return false;
    DeSelect();
    return true;
}

} // namespace marnavo
