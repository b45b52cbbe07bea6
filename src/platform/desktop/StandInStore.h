#pragma once

#include "platform/StoreService.h"

#include <map>
#include <set>

namespace marnavo {

// The desktop has no store, so the game keeps the counter of this one: it learns the prices, shows the sheet of each
// order with its Buy, Cancel and Fail, and has the game's server settle a bought one. The store reports each order
// once, as completed only when the server has taken it.
class StandInStore final : public StoreService {
public:
    enum class Choice { buy, cancel, fail };
    struct Order {
        std::string sku;
        std::string orderId;
        std::string price;
    };

    // The counter's part: the products whose prices are wanted, and each order to show.
    Event<const std::vector<std::string>&> PricesWanted;
    Event<const Order&> OrderOpened;

    bool isReady() const override { return ready; }
    void Initialize(std::vector<std::string> skus) override;
    // Refused by a report of failure when the store is not ready or does not sell the product.
    void Purchase(const std::string& sku) override;
    std::optional<std::string> LocalizedPrice(const std::string& sku) const override;
    bool showsSheetOverGame() const override { return true; }

    // From the counter. The store is ready once it has prices; a product without one is not sold.
    void SetPrices(std::map<std::string, std::string> prices);
    // What the player chose on the sheet. Buy leaves the order open until it is settled.
    void Answer(const std::string& orderId, Choice choice);
    // Whether the server took the order, and why not. Only an open order that was bought is settled; any other
    // answer is ignored.
    void Settle(const std::string& orderId, bool taken, std::string refusal = {});

    const std::map<std::string, Order>& openOrders() const { return open; }

private:
    // An empty reason completes the order; a cancel has none to give either.
    void Finish(const std::string& orderId, int response, std::string reason = {});

    bool ready = false;
    std::vector<std::string> wanted;
    std::map<std::string, std::string> priceTexts;
    std::map<std::string, Order> open;
    std::set<std::string> bought;
};

} // namespace marnavo
