#include "platform/desktop/StandInStore.h"

#include "base/Random.h"

#include <algorithm>

namespace marnavo {

void StandInStore::Initialize(std::vector<std::string> skus) {
    wanted = std::move(skus);
    PricesWanted.Raise(wanted);
}

void StandInStore::SetPrices(std::map<std::string, std::string> prices) {
    priceTexts = std::move(prices);
    ready = true;
}

std::optional<std::string> StandInStore::LocalizedPrice(const std::string& sku) const {
    const auto found = priceTexts.find(sku);
    return found == priceTexts.end() ? std::nullopt : std::optional(found->second);
}

void StandInStore::Purchase(const std::string& sku) {
    Order order{sku, Guid::New().ToString(), LocalizedPrice(sku).value_or("")};
    open.emplace(order.orderId, order);
    if (!ready || !LocalizedPrice(sku)) {
        Finish(order.orderId, false);
        return;
    }
    OrderOpened.Raise(order);
}

void StandInStore::Answer(const std::string& orderId, Choice choice) {
    if (!open.contains(orderId) || bought.contains(orderId))
        return;
    if (choice == Choice::buy)
        bought.insert(orderId);
    else
        Finish(orderId, false);
}

void StandInStore::Settle(const std::string& orderId, bool taken) {
    if (open.contains(orderId) && bought.contains(orderId))
        Finish(orderId, taken);
}

void StandInStore::Finish(const std::string& orderId, bool succeeded) {
    const auto order = open.extract(orderId);
    bought.erase(orderId);
    const StorePurchase purchase{order.mapped().sku, orderId, succeeded ? 0 : 1, succeeded};
    PurchaseFinished.Raise(purchase);
}

} // namespace marnavo
