/*
 * Turns the player's orders into customers on the map and keeps both in step with the server.
 * Orders already known get their customers at the start; later ones come with network events,
 * which update an order in its slot or replace it. Advertisement customers come by a separate way,
 * on a request from the banner controller, and depend on the player's level and a remaining limit.
 * In both ways the customer is filled in first, then announced, then given its balloon.
 */
#include "map/walkers/OrderProvider.h"

#include "base/Ulvlogger.h"
#include "core/resources/ResourceManager.h"
#include "map/balloons/OrderBalloon.h"
#include "model/Order.h"
#include "model/Player.h"
#include "net/NetworkManager.h"
#include "net/thrift/EconomyRecords.h"
#include "net/thrift/EventRecords.h"
#include "shop/ads/BannerAdController.h"

namespace marnavo {

Task<> OrderProvider::OnLoaderKilled() {
    for (const auto& order : _player()->currentOrders)
        InstatiateCustomer(order);
    _networkManager()->EventsReceived.Add(this, &OrderProvider::NetworkManager_EventsReceivedHandler);
    _player()->LevelUp.Add(this, &OrderProvider::CheckLevelForCreateAds);
    BannerAdController::GenerateNewCustomer.Add(this, &OrderProvider::AddNewAdsOrder);
    return {};
}

void OrderProvider::InstatiateCustomer(std::shared_ptr<Order> order) {
    CustomerCharacter& customer = characterBuilder.InstatiateNewCustomer(node(), false);
    customer.order = std::move(order);
    // The order must be set before this, since CustomerMover reads it while handling the event to
    // choose its place.
    OnCustomerOrderInit.Raise();
    ResourceManager::InstantiatePrefab<OrderBalloon>("OrderBalloon", PrefabType::others, false, &customer.node())
        ->Init(customer);
}

void OrderProvider::InstatiateAdsCustomer() {
    CustomerCharacter& customer = characterBuilder.InstatiateNewCustomer(node(), true);
    customer.isAdsOrder = true;
    // There is no order here, so the mover looks for a road near the dealer.
    OnCustomerOrderInit.Raise();
    ResourceManager::InstantiatePrefab<AdsOrderBalloon>("AdsOrderBalloon", PrefabType::others, false, &customer.node())
        ->Init(customer);
}

void OrderProvider::NetworkManager_EventsReceivedHandler(const NetEvent::NetworkReceivedEventArgs& args) {
    if (!args.data)
        return;
    for (const auto& data : args.data->orders) {
        const auto& orders = _player()->currentOrders;
        const auto known = std::ranges::find(orders, *data->id, [](const auto& order) { return order->id; });
        // Orders that are known and unchanged are passed over. Only new or differing ones go on.
        if (known == orders.end() || !(*known)->Equals(*data))
            AddNewOrder(*data);
    }
}

// The index names the order's slot. With three orders, index 3 appends a fourth with its own
// customer, while index 1 updates or replaces the second.
void OrderProvider::AddNewOrder(const OrderData& data) {
    auto& orders = _player()->currentOrders;
    if (data.index < 0) {
        Ulvlogger::LogErrorFormat("OrderProvider/AddNewOrder: order {0} has the index {1}.", *data.id, data.index);
        return;
    }
    if (data.index >= std::ssize(orders)) {
        InstatiateCustomer(orders.emplace_back(std::make_shared<Order>(data)));
        return;
    }
    std::shared_ptr<Order>& order = orders[data.index];
    // An order that is not yet fulfilled is changed in place, so its customer stays. Only a
    // fulfilled one gives up its slot to a new order and a new customer.
    if (order->orderDeliveryState() != OrderDeliveryState::fulfilled) {
        order->Update(data);
        return;
    }
    order->Destroy();
    order = std::make_shared<Order>(data);
    InstatiateCustomer(order);
}

void OrderProvider::CheckLevelForCreateAds() {
    // Tests for equality, so the banner is requested when a level-up lands on this very level and
    // not at each one after it.
    if (_player()->level() != BannerAdController::Instance()->startLevelShow)
        return;
    Ulvlogger::Log("Create banner ads in start level");
    BannerAdController::Instance()->RequestNativeBanner();
}

Task<> OrderProvider::AddNewAdsOrder() {
    if (_player()->level() < BannerAdController::Instance()->startLevelShow)
        co_return;
    // The answer is awaited, so the customer appears some time after the request, and only if the
    // limit leaves something.
    const int remaining = co_await BannerAdController::Instance()->CheckLimitAds();
    Ulvlogger::Log("Check limit banner Ads: " + std::to_string(remaining));
    if (remaining > 0)
        InstatiateAdsCustomer();
}

} // namespace marnavo
