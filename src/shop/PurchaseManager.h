#pragma once

#include "core/events/Events.h"
#include "model/Player.h"

namespace marnavo {

class StorePack;

// Every direct spending of gems goes through here. The game event that carries the gems is the caller's.
class PurchaseManager : public QovrelObject, public Singleton<PurchaseManager> {
public:
    // The store's packs have arrived, and each second of a sale with the seconds left as its offset.
    Event<> PacksInitialized;
    Events::TimeChangeHandler SpecialTimeChange;

    // This client has no store, and so no sale.
    bool inSpecialSelling() const { return false; }
    float GetHighestBonusRate() const { return 0; }

    bool HasEnoughGems(int gemCount) const { return _player()->pearl() >= gemCount; }
    // With too few gems it spends nothing and sends the player to the shop.
    bool TryToConsumeGem(int gemCount, Player::Reason reasonEvent, const std::string& reasonId = {});
    // Throws std::invalid_argument with too few gems.
    void ConsumeGems(int gemCount, Player::Reason reasonEvent, const std::string& reasonId = {});
    // Carries out an exchange pack that the bundle has accepted. When the bundle fails, nothing is sent.
    Task<> Exchange(std::shared_ptr<const StorePack> pack);
};

} // namespace marnavo
