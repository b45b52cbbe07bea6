#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/Events.h"
#include "model/Player.h"

namespace marnavo {

class StorePack;
class StorePacks;
class StoreManager;
class StoreService;

// The shop's catalog, its sale and its special offer, the start of a purchase, and every direct spending of gems. The
// game event that carries the gems spent is the caller's.
class PurchaseManager : public LoadingStateHandler, public Singleton<PurchaseManager> {
public:
    using PackList = std::vector<std::shared_ptr<StorePack>>;
    using PurchaseManagerEvent = Event<>;

    // Each complete build of the catalog, and each second of a sale with the seconds left as its offset.
    PurchaseManagerEvent PacksInitialized;
    Events::TimeChangeHandler SpecialTimeChange;

    Ref<StoreManager> storeManager;
    // Bundles that can be bought once. Nothing fills it.
    std::vector<std::string> singleUseBundlePacksList;

    // Each list is replaced whole once a build has it complete; one that was never built is empty.
    const StorePacks& packs() const;
    const PackList& bundles() const;
    const PackList& specialOffers() const;

    // Starts a build of the catalog and returns at once.
    void CreateAndInitPacks();
    bool inSpecialSelling() const;
    bool haveSaleOnPrice() const;
    float GetHighestBonusRate() const;
    // Searched in the packs, then the bundles, then the special offers.
    std::shared_ptr<StorePack> GetStorePackBySku(const std::string& sku) const;
    std::shared_ptr<StorePack> GetValidSpecialOfferPack() const { return specialOfferValidPack; }
    int GetValidSpecialOfferPackTimeLimit() const { return specialOfferValidPackTimeLimit; }
    void UpdateValidSpecialOfferPackTimeLimitFromScript();
    static std::string currentCurrency();
    // Hides the HUD's gem, money and special offer buttons while the store is busy.
    void SetShopIndicatorWaiting(bool state);
    // Hands a pack of type purchase to the store. False when the store is not ready.
    bool Purchase(std::shared_ptr<StorePack> pack);
    // The same from a shop screen, which then closes, unless the store's sheet leaves it in view: the player goes back
    // to it after buying or cancelling.
    void PurchaseFromShop(std::shared_ptr<StorePack> pack);
    static StoreService& store();

    bool HasEnoughGems(int gemCount) const { return _player()->pearl() >= gemCount; }
    // With too few gems it spends nothing and sends the player to the shop.
    bool TryToConsumeGem(int gemCount, Player::Reason reasonEvent, const std::string& reasonId = {});
    // Throws std::invalid_argument with too few gems.
    void ConsumeGems(int gemCount, Player::Reason reasonEvent, const std::string& reasonId = {});
    // Carries out an exchange pack that the bundle has accepted. When the bundle fails, nothing is sent.
    Task<> Exchange(std::shared_ptr<const StorePack> pack);
    // Sends the exchange that has been carried out, with the gems it left, and shows its counters.
    void ReportExchange(const StorePack& pack);

protected:
    Task<> OnLoaderKilled() override;

private:
    bool BuildingIsNeeded() const;
    Task<> BuildCatalog();
    Task<> CreatePacks();
    void RefreshBundles();
    Task<> CreateBundles();
    Task<> CreateSpecialOffers();
    Task<> UpdateSpecialOfferTimeLimit(std::string key);
    void SaleCountdown(int remaining, int elapsed, int total);

    std::shared_ptr<StorePacks> _packs;
    std::shared_ptr<const PackList> _bundles;
    std::shared_ptr<const PackList> _specialOffers;
    std::shared_ptr<StorePack> specialOfferValidPack;
    int specialOfferValidPackTimeLimit = 0;
};

} // namespace marnavo
