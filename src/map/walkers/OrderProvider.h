#pragma once

#include "core/events/NetEvent.h"
#include "map/walkers/CharacterBuilder.h"

namespace marnavo {

// Keeps a customer on the map for each of the player's orders. They are children of its node.
class OrderProvider : public LoadingStateHandler {
public:
    // A new customer has its order, and may now look for a place.
    static inline Event<> OnCustomerOrderInit;

protected:
    Task<> OnLoaderKilled() override;

private:
    void InstatiateCustomer(std::shared_ptr<Order> order);
    void InstatiateAdsCustomer();
    void NetworkManager_EventsReceivedHandler(const NetEvent::NetworkReceivedEventArgs& args);
    void AddNewOrder(const OrderData& data);
    void CheckLevelForCreateAds();
    Task<> AddNewAdsOrder();

    CharacterBuilder characterBuilder;
};

} // namespace marnavo
