#pragma once

#include "core/events/ChatEvent.h"
#include "social/harbor/ShipDataChatController.h"

namespace marnavo {

// Follows the topic of the running event while the player takes part or waits for its reward, and turns its
// notifications into the manager's three events.
class CoopDataChatController : public DataChatController {
public:
    ChatEvent::CoopRewardDataReceivedHandler OnCoopRewardReceived;
    ChatEvent::NewChosenShipProposalDataReceivedHandler OnNewChosenShipProposalReceived;
    ChatEvent::AccomplishedShipProposalDataReceivedHandler OnAccomplishedShipProposalReceived;

    CoopDataChatController() : DataChatController(SubChannelType::CoopData) {}

    void AddListeners() override;
    Task<> UpdateChatState() override;
    void OnCoopDataReceived(const ChatEvent::CoopDataArgs& args) override;
    void OnMqttConnected() override;
    // A notification may carry several parts; each raises its event, the reward first.
    void ProcessChatMessage(const std::shared_ptr<CoopMQTTNotification>& notification);

    void HandleCoopRewardNotificationReceived(std::shared_ptr<CoopMQTTNotification> notification);
    void HandleNewChosenShipProposalNotificationReceived(std::shared_ptr<CoopMQTTNotification> notification);
    void HandleAccomplishedShipProposalNotificationReceived(std::shared_ptr<CoopMQTTNotification> notification);

private:
    void Manager_Changed();
};

// Follows the topic of the tribe's current coop ship, and hands its port records to the ship.
class CoopShipDataChatController : public ShipDataChatController {
public:
    // The ship whose topic is subscribed; 0 for none. The full id, which the topic is made of.
    std::int64_t shipId = 0;

    std::int64_t GetCurrentShipId() override { return shipId; }
    bool HaveCoopShip() const;
    std::string GetChatTopic() override;
    bool IsChatIdValid() const override { return shipId != 0; }
    void AddListeners() override;
    Task<> UpdateChatState() override;
    Task<> UnsubscribeFromChatTopic() override;
    void OnShipDataReceived(const ChatEvent::ShipDataArgs& args) override;
    bool IsCurrentTopic(const ChatEvent::ShipDataArgs& args) const;
    void DispatchShipDataReceivedEvent(const ChatEvent::ShipDataArgs& args);

private:
    void CoopShip_Update();

    // One wait for the tribe at a time: the updates meanwhile leave it to that one, which reads the ship once the
    // tribe is known.
    bool waitingForTribe = false;
};

} // namespace marnavo
