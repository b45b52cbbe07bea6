#include "social/harbor/HarborChatController.h"

#include "base/Format.h"
#include "core/AppController.h"
#include "map/SceneManager.h"
#include "map/buildings/Ports.h"
#include "map/harbor/Ship.h"
#include "net/thrift/HarborRecords.h"
#include "social/chat/ChatWatchdogHandler.h"
#include "social/harbor/ShipDataChatController.h"

namespace marnavo {

// The connector

HarborChatConnector::HarborChatConnector() {
    if (const auto scene = SceneManager::instance())
        scene->OnMapElementInitilized.Add(this, &HarborChatConnector::SceneManager_OnMapElementInitilized);
}

Ref<Harbor> HarborChatConnector::harbor() {
    return Ship::harbor();
}

Ref<HarborShip> HarborChatConnector::harborShip() {
    const auto building = harbor();
    return building ? building->harborShip : nullptr;
}

// A visited city's harbor holds its owner's ship, whose chat is not the player's: a visit has none.
bool HarborChatConnector::HasShip() const {
    const auto ship = harborShip();
    return !AppController::MAP_VISIT() && ship && ship->shipData();
}

void HarborChatConnector::SceneManager_OnMapElementInitilized(MapElementType type) {
    if (type != MapElementType::harbor)
        return;
    if (const auto ship = harborShip())
        ship->Update.AddIfAbsent(this, &HarborChatConnector::HarborShip_Update);
    UpdateChatState();
}

void HarborChatConnector::HarborShip_Update() {
    UpdateChatState();
}

// A change from one ship straight to another tells only of the new one.
void HarborChatConnector::UpdateChatState() {
    if (HasShip()) {
        const auto id = static_cast<std::int32_t>(harborShip()->shipData()->id);
        if (validChatID == id)
            return;
        validChatID = id;
        NewHarborShipDetected.Raise(this, {id});
    } else if (validChatID != 0) {
        HarborShipNoLongerExisted.Raise(this, {validChatID});
        validChatID = 0;
    }
}

// The controller

void HarborChatController::OnCreated() {
    ChatController::OnCreated();
    chatType = SubChannelType::HarborChat;
    harborChatConnector = std::make_shared<HarborChatConnector>();
    harborChatConnector->NewHarborShipDetected.Add(this, &HarborChatController::Connector_NewHarborShipDetected);
    harborChatConnector->HarborShipNoLongerExisted.Add(this,
                                                       &HarborChatController::Connector_HarborShipNoLongerExisted);
    // The harbor's data channel, which asks for nothing of its own.
    if (const auto scene = SceneManager::instance())
        scene->OnMapElementInitilized.Add(this, [](MapElementType type) {
            if (type == MapElementType::harbor)
                if (const auto harbor = Ship::harbor(); harbor && !harbor->harborShipDataChatController) {
                    const auto channel = std::make_shared<HarborShipDataChatController>();
                    channel->Initialize();
                    harbor->harborShipDataChatController = channel;
                }
        });
}

// Without a ship there is no topic.
std::string HarborChatController::GetChatTopic() {
    if (validChatID == 0)
        return ChatWatchdogHandler::notInitializedString;
    return ChatWatchdogHandler::GetChannelTopic(chatType, ToString(validChatID));
}

// A ship that was found before the broker answered is subscribed once it does.
void HarborChatController::OnMqttConnected() {
    if (validChatID != 0 && !IsSubscribeToChatChannel())
        InitialChatMessages();
    else
        ChatController::OnMqttConnected();
}

void HarborChatController::ChatListRefresh() {
    ChatController::ChatListRefresh();
    DispatchNotificationChangedEvent();
}

// The last ship's lines go with it, also when a new one replaces it at once.
Task<> HarborChatController::Connector_NewHarborShipDetected(ShipEvents::HarborShipDetectorArgs args) {
    validChatID = args.shipId;
    ClearChatlist();
    if (!IsSubscribeToChatChannel())
        co_await InitialChatMessages();
}

Task<> HarborChatController::Connector_HarborShipNoLongerExisted(ShipEvents::HarborShipDetectorArgs args) {
    validChatID = args.shipId;
    ClearChatlist();
    co_await UnsubscribeFromChat();
}

} // namespace marnavo
