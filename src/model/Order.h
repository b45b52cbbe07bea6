#pragma once

#include "core/events/Events.h"
#include "core/events/OrderEvents.h"
#include "core/events/UniqueEvent.h"
#include "model/Requirements.h"

namespace marnavo {

struct OrderData;

MARNAVO_ENUM(OrderDeliveryState, ready, fulfilled, deleted, waiting);

// One entry of the order board. Its state follows from the clock, and it counts down by itself while it waits.
class Order : public Object, public IContext {
public:
    using OrderDeliveryState = marnavo::OrderDeliveryState;

    // Each second of the wait.
    OrderTimeChangeHandler TimeChange;
    UniqueEvent<Order*, const OrderStateChangeArgs&> StateChange;

    // Its place on the board, by which the server knows it.
    int index = 0;
    std::int64_t id = 0;
    int money = 0;
    int xp = 0;
    Requirements requirements;
    Requirements rewards;
    // The wait: its ends in Unix seconds, and its length.
    int startTime = 0;
    int finishTime = 0;
    int deleteTime = 0;
    bool deleted = false;
    bool fulfilled = false;

    explicit Order(const OrderData& data) { SetData(data); }

    // The seconds that a deleted order makes its place wait.
    static int GetOrderTime();

    OrderDeliveryState orderDeliveryState() const;
    // The player has all that it asks for.
    bool feasible() const { return !requirements.empty() && requirements.enough(); }
    // The same goods for the same pay.
    bool Equals(const OrderData& data) const;

    // Raises StateChange from `deleted` to `waiting`, whatever the states are.
    void Update(const OrderData& data);
    // Reports the delivery. Taking the goods and paying for them is the caller's work.
    void Fill(int gemCount, int adsGemGain);
    void Delete();
    // Does nothing when the player has too few gems.
    void SkipGems(int gems);
    // It has left the board.
    void Destroy();

    Variant getVariable(std::string_view name) override;
    void setVariable(std::string_view name, const Variant& value) override;
    const PropertyTable& properties() const override;

private:
    void SetData(const OrderData& data);
    void StartCountdown();
    void StopCountdown();
    void TimeManager_SecondPulse(const Events::TimeChangeEventArgs& args);
    void EndWait(int now);
};

} // namespace marnavo
