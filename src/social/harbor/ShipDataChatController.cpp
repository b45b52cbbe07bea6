/*
 * Looks up the harbor for the ship data channels and has the harbor ship's channel take its
 * connector's events with empty handlers.
 */
#include "social/harbor/ShipDataChatController.h"

#include "map/buildings/Ports.h"
#include "map/harbor/Ship.h"
#include "social/harbor/HarborChatController.h"

namespace marnavo {

Ref<Harbor> ShipDataChatController::harbor() {
    return Ship::harbor();
}

// The connector is its own, with a validChatID apart from HarborChatController's.
HarborShipDataChatController::HarborShipDataChatController()
    : harborChatConnector(std::make_shared<HarborChatConnector>()) {}

// Nothing is carried on this channel yet.
void HarborShipDataChatController::AddListeners() {
    harborChatConnector->NewHarborShipDetected.Add(this, [] {});
    harborChatConnector->HarborShipNoLongerExisted.Add(this, [] {});
}

} // namespace marnavo
