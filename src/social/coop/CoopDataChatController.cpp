/*
 * Keeps two channels in step with the player's state and passes their messages on as events. The
 * event's channel is reconsidered at each signal of CoopManager, and a notification there is split
 * into events by the parts it carries. The ship's channel is reconsidered when the harbor's ship
 * updates, but only once the tribe's data is known; it remembers the ship's id so that it can
 * leave the topic after the ship is gone. Its messages are filtered by ship id before CoopShip's
 * event is raised.
 */
#include "social/coop/CoopDataChatController.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "map/buildings/Ports.h"
#include "map/harbor/CoopShip.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/HarborRecords.h"
#include "social/chat/ChatWatchdogHandler.h"
#include "social/coop/CoopManager.h"

namespace marnavo {
namespace {

// Gives an empty text for an absent record, since the log lines below also name parts that a
// notification may lack.
std::string Text(const auto& record) {
    return record ? record->ToString() : std::string();
}

Ref<CoopShip> CurrentCoopShip() {
    const auto harbor = ShipDataChatController::harbor();
    return harbor ? harbor->coopShip : nullptr;
}

} // namespace

// The event's channel

void CoopDataChatController::AddListeners() {
    if (const auto manager = CoopManager::instance()) {
        manager->OnCoopDataUpdated.Add(this, &CoopDataChatController::Manager_Changed);
        manager->OnCoopStateChange.Add(this, &CoopDataChatController::Manager_Changed);
    }
}

void CoopDataChatController::Manager_Changed() {
    UpdateChatState();
}

Task<> CoopDataChatController::UpdateChatState() {
    const auto manager = CoopManager::instance();
    if (manager && manager->ShouldListenToCoopEvents()) {
        chatId = manager->GetCoopData()->id;
        co_await ChatWatchdogHandler::instance()->RequestToSubscribe(GetChatTopic());
    } else {
        co_await UnsubscribeFromChatTopic();
    }
}

void CoopDataChatController::OnCoopDataReceived(const ChatEvent::CoopDataArgs& args) {
    const std::string topic = GetChatTopic();
    // An empty topic is refused first, as it would otherwise match a message whose own topic is
    // empty.
    if (!topic.empty() && args.chatTopic == topic)
        ProcessChatMessage(args.coopNotification);
}

void CoopDataChatController::ProcessChatMessage(const std::shared_ptr<CoopMQTTNotification>& notification) {
    if (!notification)
        return;
    // The three parts are tested independently, so one notification can raise up to three events,
    // in the order reward, new proposal, accomplished proposal.
    if (notification->coopReward) {
        HandleCoopRewardNotificationReceived(notification);
        Ulvlogger::Log("coop notification = > reward = " + Text(notification->coopReward));
    }
    if (notification->newChosenShipProposal) {
        HandleNewChosenShipProposalNotificationReceived(notification);
        Ulvlogger::Log(" coop new chosen ship proposal = " + Text(notification->newChosenShipProposal) +
                       " new chosen ship data = " + Text(notification->newChosenShipData) +
                       " accomplished proposal = " + Text(notification->accomplishedShipProposal));
    }
    if (notification->accomplishedShipProposal) {
        HandleAccomplishedShipProposalNotificationReceived(notification);
        Ulvlogger::Log(" accomplished proposal = " + Text(notification->accomplishedShipProposal));
    }
}

void CoopDataChatController::HandleCoopRewardNotificationReceived(std::shared_ptr<CoopMQTTNotification> notification) {
    // The pointer came by value, so the move empties only this copy; ProcessChatMessage goes on
    // using its own for the log and the remaining parts.
    OnCoopRewardReceived.Raise(this, {std::move(notification), {}});
}

void CoopDataChatController::HandleNewChosenShipProposalNotificationReceived(
    std::shared_ptr<CoopMQTTNotification> notification) {
    OnNewChosenShipProposalReceived.Raise(this, {std::move(notification), {}});
}

void CoopDataChatController::HandleAccomplishedShipProposalNotificationReceived(
    std::shared_ptr<CoopMQTTNotification> notification) {
    OnAccomplishedShipProposalReceived.Raise(this, {std::move(notification), {}});
}

// What changed while the connection was down is asked for again.
void CoopDataChatController::OnMqttConnected() {
    Ulvlogger::Log("Mqtt reconnected. Will refresh coop and coop ship states.");
    Harbor::PullData({});
    if (const auto manager = CoopManager::instance())
        manager->GetCurrentCoop();
}

// The ship's channel

bool CoopShipDataChatController::HaveCoopShip() const {
    const auto player = Player::instance();
    const auto ship = CurrentCoopShip();
    // A ship whose id is 0 counts as none. GetChatTopic and UpdateChatState rely on this whole
    // chain of checks before they read the ship's data without testing it again.
    return player && player->hasTribe() && ship && ship->shipData() && ship->shipData()->id != 0;
}

std::string CoopShipDataChatController::GetChatTopic() {
    if (!HaveCoopShip())
        return ChatWatchdogHandler::notInitializedString;
    return ChatWatchdogHandler::GetChannelTopic(SubChannelType::ShipData, ToString(CurrentCoopShip()->shipData()->id));
}

void CoopShipDataChatController::AddListeners() {
    // AddIfAbsent lets this run again for the same ship without handling each update twice.
    if (const auto ship = CurrentCoopShip())
        ship->Update.AddIfAbsent(this, &CoopShipDataChatController::CoopShip_Update);
}

void CoopShipDataChatController::CoopShip_Update() {
    UpdateChatState();
}

Task<> CoopShipDataChatController::UpdateChatState() {
    // Updates can arrive during the wait below. They return here, so only one call polls, and it
    // looks at the ship after the wait and thus sees the latest state.
    if (waitingForTribe)
        co_return;
    const auto tribeKnown = [] {
        const auto player = Player::instance();
        return player && player->tribe && player->tribe->IsTribeDataCatched();
    };
    if (!tribeKnown()) {
        waitingForTribe = true;
        while (!tribeKnown())
            co_await Delay(50ms);
        waitingForTribe = false;
    }
    if (HaveCoopShip()) {
        // Stored before the await, so that the topic can still be named if the ship disappears
        // later.
        shipId = CurrentCoopShip()->shipData()->id;
        co_await ChatWatchdogHandler::instance()->RequestToSubscribe(GetChatTopic());
    } else if (shipId != 0) {
        co_await UnsubscribeFromChatTopic();
    }
}

// The topic of the ship that was held, which the ship's data no longer names.
Task<> CoopShipDataChatController::UnsubscribeFromChatTopic() {
    if (shipId == 0)
        co_return;
    // Kept in a local because shipId can change during the await. If ship 5 is being left and an
    // update meanwhile stores 6, the comparison afterwards fails and 6 is kept.
    const std::int64_t unsubscribed = shipId;
    co_await ChatWatchdogHandler::instance()->RequestToUnsubscribe(
        ChatWatchdogHandler::GetChannelTopic(SubChannelType::ShipData, ToString(unsubscribed)));
    if (shipId == unsubscribed)
        shipId = 0;
}

void CoopShipDataChatController::OnShipDataReceived(const ChatEvent::ShipDataArgs& args) {
    // HaveCoopShip rules out id 0, so two unset ids cannot pass as a match.
    if (HaveCoopShip() && IsCurrentTopic(args))
        DispatchShipDataReceivedEvent(args);
}

void CoopShipDataChatController::DispatchShipDataReceivedEvent(const ChatEvent::ShipDataArgs& args) {
    CoopShip::OnShipPortDataReceived.Raise(this, args);
}

bool CoopShipDataChatController::IsCurrentTopic(const ChatEvent::ShipDataArgs& args) const {
    const auto ship = CurrentCoopShip();
    // Compares ship ids, not topic names, and a message without port data or ship data never
    // matches.
    return args.portdata && args.portdata->coopShipData && ship && ship->shipData() &&
           args.portdata->coopShipData->id == ship->shipData()->id;
}

} // namespace marnavo
