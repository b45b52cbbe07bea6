#pragma once

#include "base/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace marnavo {

struct StorePurchase {
    // The store's answers, as `response`.
    static constexpr int completed = 0;
    static constexpr int cancelledByPlayer = 1;
    static constexpr int failed = 6;

    std::string productId;
    std::string orderId;
    // 0 when the store has taken the money.
    int response = completed;
    bool succeeded = false;
    // Why a purchase that the player did not cancel failed, in the store's words for the log.
    std::string reason;

    bool cancelled() const { return response == cancelledByPlayer; }
};

// The device's store, which sells the shop's packs for money. It answers on the main thread.
class StoreService {
public:
    // Once for each purchase that was started, whether it was completed, cancelled or failed.
    Event<const StorePurchase&> PurchaseFinished;

    virtual ~StoreService() = default;

    // Whether it has been given what to sell, and knows their prices.
    virtual bool isReady() const = 0;
    virtual void Initialize(std::vector<std::string> skus) = 0;
    // Only when ready.
    virtual void Purchase(const std::string& sku) = 0;
    // The price in the store's own words, or none for a product that it does not sell.
    virtual std::optional<std::string> LocalizedPrice(const std::string& sku) const = 0;
    // Whether it shows its sheet over the game, which stays in view behind it, rather than a screen of its own.
    virtual bool showsSheetOverGame() const { return false; }
};

} // namespace marnavo
