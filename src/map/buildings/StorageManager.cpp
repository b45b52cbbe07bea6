/*
 * Gives the rest of the game one place to ask about warehouse space. The warehouse is looked up on
 * the map on demand, and its capacity is compared with what the player has stored. Once the loader
 * has gone, the manager also listens for season pass changes, which it passes on as capacity
 * changes, and for network events that carry unused goods.
 */
#include "map/buildings/StorageManager.h"

#include "jshost/JsScriptClientEvents.h"
#include "map/SceneManager.h"
#include "map/buildings/Storage.h"
#include "model/Player.h"
#include "model/Requirements.h"
#include "net/NetworkManager.h"
#include "net/thrift/EventRecords.h"
#include "progress/seasonpass/SeasonPassController.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"

namespace marnavo {

Ref<Storage> StorageManager::storage() const {
    // The result is kept once found; while it is empty, each call searches again, so asking too
    // early does no lasting harm.
    if (!_storage && _sceneManager())
        _storage = _sceneManager()->mapElements.Get<Storage>(MapElementType::storage);
    return _storage;
}

int StorageManager::storageCapacity() const {
    return storage() ? storage()->capacity() : 0;
}

bool StorageManager::HasSpace(int amount) const {
    // The sum is taken in 64 bits so that a large amount cannot overflow an int. An exact fit
    // passes: 90 stored and 10 more fill a capacity of 100.
    if (std::int64_t{_player()->storage.sum()} + amount <= storageCapacity())
        return true;
    LogManager::instance()->Alert("warehouse_full", LogManager::Type::info,
                                  GUIUtils::GetColor(GUIUtils::Colors::availabledWhite),
                                  LogManager::AlertPosition::top);
    return false;
}

Task<> StorageManager::OnLoaderKilled() {
    _networkManager()->EventsReceived.Add(this, &StorageManager::NetworkManager_EventsReceived);
    // A season pass can raise the capacity.
    JsScriptClientEvents::SeasonPassCompletionTimePassed.Add(this, &StorageManager::CapacityChanged);
    SeasonPassController::instance()->OnSeasonpassPurchased.Add(this, &StorageManager::CapacityChanged);
    return LoadingStateHandler::OnLoaderKilled();
}

void StorageManager::NetworkManager_EventsReceived(const NetEvent::NetworkReceivedEventArgs& args) {
    if (!args.data)
        return;
    for (const Requirement& unused : Requirements(*args.data->unusedRequirements)) {
        _player()->AddResource(unused, Player::Reason::UnusedRequirements);
        _player()->UpdateGUI(unused.type());
    }
}

} // namespace marnavo
