#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/NetEvent.h"

namespace marnavo {

class Storage;

// Answers for the warehouse's capacity, and gives back the goods that the server did not need.
class StorageManager : public LoadingStateHandler, public Singleton<StorageManager> {
public:
    UniqueEvent<> OnCapacityChange;

    // Empty on a map without one.
    Ref<Storage> storage() const;
    // 0 without a warehouse.
    int storageCapacity() const;
    // Tells the player when there is none.
    bool HasSpace(int amount) const;

    void CapacityChanged() { OnCapacityChange.Raise(); }

protected:
    Task<> OnLoaderKilled() override;

private:
    void NetworkManager_EventsReceived(const NetEvent::NetworkReceivedEventArgs& args);

    mutable Ref<Storage> _storage;
};

} // namespace marnavo
