/*
 * Takes an order from purchase to report. Purchase opens it and shows it to the counter, Answer
 * records the player's choice, and Settle brings the server's verdict on a bought one. Every
 * ending goes through Finish, which closes the order and raises PurchaseFinished.
 */
#include "platform/desktop/StandInStore.h"

#include "base/Random.h"

#include <algorithm>

namespace marnavo {

void StandInStore::Initialize(std::vector<std::string> skus) {
    wanted = std::move(skus);
    PricesWanted.Raise(wanted);
}

void StandInStore::SetPrices(std::map<std::string, std::string> prices) {
    // Replaces the whole price list, so a product left out of the new one is no longer sold.
    priceTexts = std::move(prices);
    ready = true;
}

std::optional<std::string> StandInStore::LocalizedPrice(const std::string& sku) const {
    const auto found = priceTexts.find(sku);
    return found == priceTexts.end() ? std::nullopt : std::optional(found->second);
}

void StandInStore::Purchase(const std::string& sku) {
    Order order{sku, Guid::New().ToString(), LocalizedPrice(sku).value_or("")};
    // Entered before the checks, because Finish takes the order out of this map even when it is
    // refused at once.
    open.emplace(order.orderId, order);
    if (!ready || !LocalizedPrice(sku)) {
        Finish(order.orderId, StorePurchase::failed, ready ? "the store does not sell it" : "the store is not ready");
        return;
    }
    OrderOpened.Raise(order);
}

void StandInStore::Answer(const std::string& orderId, Choice choice) {
    // A second answer to a bought order is ignored, so a late cancel cannot close what the server
    // is still to settle.
    if (!open.contains(orderId) || bought.contains(orderId))
        return;
    if (choice == Choice::buy)
        bought.insert(orderId);
    else if (choice == Choice::cancel)
        Finish(orderId, StorePurchase::cancelledByPlayer);
    else
        Finish(orderId, StorePurchase::failed, "the payment was declined");
}

void StandInStore::Settle(const std::string& orderId, bool taken, std::string refusal) {
    // Finish removes the order from both collections, so a repeated verdict finds nothing and is
    // not reported twice.
    if (open.contains(orderId) && bought.contains(orderId))
        Finish(orderId, taken ? StorePurchase::completed : StorePurchase::failed,
               taken ? std::string() : std::move(refusal));
}

// The order must be open: the extracted node is read without a test.
void StandInStore::Finish(const std::string& orderId, int response, std::string reason) {
    // Closed before the event is raised, so a handler already finds the order gone and may start
    // another purchase.
    const auto order = open.extract(orderId);
    bought.erase(orderId);
    const StorePurchase purchase{.productId = order.mapped().sku,
                                 .orderId = orderId,
                                 .response = response,
                                 .succeeded = response == StorePurchase::completed,
                                 .reason = std::move(reason)};
    PurchaseFinished.Raise(purchase);
}

} // namespace marnavo
