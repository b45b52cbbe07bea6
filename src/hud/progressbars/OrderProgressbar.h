#pragma once

#include "core/events/OrderEvents.h"
#include "hud/progressbars/ElementProgressbar.h"

namespace marnavo {

class CustomerCharacter;

// The time until a customer has a new order.
class OrderProgressbar : public ElementProgressbar {
public:
    // The customer's order is waiting.
    void Init(CustomerCharacter& owner);

private:
    void Release() override;
    void Finish() override;
    void Order_TimeChangeHandler(const OrderTimeChangeArgs& args);

    std::shared_ptr<Order> order;
    int skipGemCost = -1;
};

} // namespace marnavo
