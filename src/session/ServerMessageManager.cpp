/*
 * Waits for answers to event batches, starting when the loader is gone, and queues a popup for
 * each answer that carries a server message.
 */
#include "session/ServerMessageManager.h"

#include "hud/UIController.h"
#include "net/NetworkManager.h"
#include "net/thrift/EventRecords.h"
#include "net/thrift/InboxRecords.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

// In milliseconds.
constexpr int delayTime = 1;

} // namespace

Task<> ServerMessageManager::OnLoaderKilled() {
    _networkManager()->EventsReceived.Add(this, &ServerMessageManager::NetworkManager_EventsReceived);
    return {};
}

void ServerMessageManager::NetworkManager_EventsReceived(const NetEvent::NetworkReceivedEventArgs& args) {
    if (!args.data || !args.data->serverMessage)
        return;
    // Captures the message itself and not `args`, a reference that may no longer be valid when the
    // screen becomes clear.
    const auto show = [message = args.data->serverMessage] {
        _popupManager()->Add(PopupType::serverMessage, AnyMap{{"inboxMessage", message}});
    };
    UIController::instance()->RequestActionWhenScreenIsClear(show, delayTime);
}

} // namespace marnavo
