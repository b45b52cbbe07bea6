#include "hud/progressbars/OrderProgressbar.h"

#include "core/time/TimeManager.h"
#include "map/walkers/Character.h"
#include "model/Order.h"

namespace marnavo {

void OrderProgressbar::Init(CustomerCharacter& owner) {
    ShowBeside(owner);
    order = owner.order;
    order->TimeChange.Add(this, &OrderProgressbar::Order_TimeChangeHandler);
    const int remaining = TimeManager::GetRemaining(order->finishTime);
    Order_TimeChangeHandler({remaining, order->deleteTime - remaining, order->deleteTime});
}

void OrderProgressbar::Release() {
    if (order)
        order->TimeChange.RemoveAll(this);
    order = nullptr;
    ElementProgressbar::Release();
}

void OrderProgressbar::Order_TimeChangeHandler(const OrderTimeChangeArgs& args) {
    if (args.remaining <= 0) {
        Hide();
        return;
    }
    skipGemCost =
        std::max(TimeManager::CalculateTimeToGem(args.totalTime, args.remaining, /*isConstruction=*/false), 0);
    ShowCountdown(args.elapsed, args.totalTime, skipGemCost);
}

void OrderProgressbar::Finish() {
    const std::shared_ptr<Order> skipped = order;
    if (!skipped || !Confirm(skipGemCost))
        return;
    skipped->SkipGems(skipGemCost);
    Hide();
}

} // namespace marnavo
