#pragma once

#include "core/events/ShipEvents.h"
#include "model/MapElementType.h"
#include "social/chat/ChatController.h"

namespace marnavo {

class Harbor;
class HarborShip;

// Watches the harbor's ship and tells when one with a new id is there, and when it is gone.
class HarborChatConnector : public Object {
public:
    ShipEvents::NewHaborShipDetectedHandler NewHarborShipDetected;
    ShipEvents::HarborShipNoLongerExistHandler HarborShipNoLongerExisted;

    // The low 32 bits of the id of the ship last told of; 0 for none.
    int validChatID = 0;

    // Learns of the harbor when the map has built it.
    HarborChatConnector();

    static Ref<Harbor> harbor();
    static Ref<HarborShip> harborShip();
    bool HasShip() const;
    void UpdateChatState();
    bool NeedToUnsubscribed() const { return validChatID != 0; }

private:
    void SceneManager_OnMapElementInitilized(MapElementType type);
    void HarborShip_Update();
};

// The chat of the players who sail on the player's harbor ship, for as long as that ship lasts.
class HarborChatController : public ChatController, public Singleton<HarborChatController> {
public:
    std::string GetChatTopic() override;
    void ChatListRefresh() override;
    void OnMqttConnected() override;

    HarborChatConnector& connector() { return *harborChatConnector; }

protected:
    void OnCreated() override;

private:
    Task<> Connector_NewHarborShipDetected(ShipEvents::HarborShipDetectorArgs args);
    Task<> Connector_HarborShipNoLongerExisted(ShipEvents::HarborShipDetectorArgs args);

    std::shared_ptr<HarborChatConnector> harborChatConnector;
};

} // namespace marnavo
