/*
 * Runs one order through its wait, delivery and deletion. SetData takes over the received numbers
 * and decides from the clock whether the order counts down. The delivery state is not stored but
 * worked out at each read from finishTime and the two flags. While the order waits, the
 * TimeManager's pulse drives it until EndWait closes the wait, reached directly on a visit and
 * through SkipGems otherwise. Fields and flags are set before StateChange is raised, so its
 * listeners already read the new state.
 */
#include "model/Order.h"

#include "base/Format.h"
#include "base/PropertyTable.h"
#include "core/AppController.h"
#include "core/net/ServerLink.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeManagerCore.h"
#include "model/Player.h"
#include "net/thrift/EconomyRecords.h"
#include "net/thrift/LoadRecords.h"
#include "rules/Context.h"
#include "rules/ScriptEngine.h"
#include "shop/PurchaseManager.h"

namespace marnavo {
namespace {

// With equal sizes, finding each entry of the list in the map is enough to rule out extra keys
// there. This relies on the list naming no type twice.
bool SameCounts(const Requirements& list, const OrderedMap<int, int>& counts) {
    return list.size() == counts.size() && std::ranges::all_of(list, [&](const Requirement& entry) {
               const int* count = counts.Find(static_cast<int>(entry.type()));
               return count && *count == entry.count;
           });
}

} // namespace

int Order::GetOrderTime() {
    const auto player = Player::instance();
    // Player::Init builds the orders one by one, so currentOrders is still partial then: the third
    // order would count only 2. Until loading is past that stage, the count comes from the load
    // data instead.
    const bool boardIsFilled = AppController::instance()->loadingState() > LoadingStates::loadingScene;
    const int orders = boardIsFilled ? CountOf(player->currentOrders) : CountOf(player->loadedData->orders);
    return ScriptEngine::instance()->EvaluateFormula("order_delay", {{"n", orders}}).AsInt();
}

void Order::SetData(const OrderData& data) {
    index = data.index;
    id = data.id;
    money = data.money;
    xp = data.xp;
    finishTime = data.finishTime;
    rewards = Requirements(*data.reward);
    requirements = Requirements(*data.requirements);
    deleteTime = GetOrderTime();
    // The start is reckoned back from the end: a finishTime of 1000 with a delay of 300 gives 700.
    startTime = WrappingSubtract(finishTime, deleteTime);
    if (TimeManagerCore::UtcNowTimestamp() < finishTime)
        StartCountdown();
    else
        StopCountdown();
}

OrderDeliveryState Order::orderDeliveryState() const {
    // The comparison is strict, so at finishTime itself the wait is over. The deleted flag only
    // matters before that moment and the fulfilled flag only from it on, so a deleted order
    // becomes ready without its flag being cleared.
    if (TimeManagerCore::UtcNowTimestamp() < finishTime)
        return deleted ? OrderDeliveryState::deleted : OrderDeliveryState::waiting;
    return fulfilled ? OrderDeliveryState::fulfilled : OrderDeliveryState::ready;
}

bool Order::Equals(const OrderData& data) const {
    return money == data.money && xp == data.xp && SameCounts(requirements, data.requirements) &&
           SameCounts(rewards, data.reward);
}

void Order::Update(const OrderData& data) {
    // SetData leaves the flags alone. Without this reset, the new order would inherit the state of
    // the one it replaces.
    deleted = false;
    fulfilled = false;
    SetData(data);
    StateChange.Raise(this, {OrderDeliveryState::waiting, OrderDeliveryState::deleted});
}

void Order::Fill(int gemCount, int adsGemGain) {
    // Only the first requirement is reported, and there must be one.
    StringMap parameters{{"orderIndex", ToString(index)},
                         {"orderId", ToString(id)},
                         {"xp", ToString(xp)},
                         {"price", ToString(money)},
                         {"requirement", requirements.at(0).product->name},
                         {"gems", ToString(gemCount)},
                         {"cgem", ToString(Player::instance()->pearl())}};
    if (adsGemGain > 0)
        parameters.Set("videoGemsGained", ToString(adsGemGain));
    ServerLink::instance()->AddEvent("OnCompleteOrder", std::move(parameters));
    fulfilled = true;
    StateChange.Raise(this, {OrderDeliveryState::fulfilled, OrderDeliveryState::ready});
}

void Order::Delete() {
    // Together with the later finishTime, this makes the state read as deleted instead of ready.
    deleted = true;
    // The server starts the wait for the next order at this event.
    startTime = TimeManagerCore::UtcNowTimestamp();
    ServerLink::instance()->AddEventAt(startTime, "OnDeleteOrder", {{"orderIndex", ToString(index)}}, true);
    deleteTime = GetOrderTime();
    // Counts from the same second that the event carries, so both sides measure the wait from one
    // moment: 1000 and a delay of 300 give 1300.
    finishTime = WrappingAdd(startTime, deleteTime);
    StartCountdown();
    StateChange.Raise(this, {OrderDeliveryState::deleted, OrderDeliveryState::ready});
}

void Order::SkipGems(int gems) {
    // When this is refused, the countdown stays registered and nothing is reported.
    if (!PurchaseManager::instance()->TryToConsumeGem(gems, Player::Reason::OrderFulfilled))
        return;
    const int now = TimeManagerCore::UtcNowTimestamp();
    ServerLink::instance()->AddEventAt(
        now, "OnSkipOrderDelay",
        {{"orderIndex", ToString(index)}, {"gems", ToString(gems)}, {"cgem", ToString(Player::instance()->pearl())}});
    EndWait(now);
}

void Order::EndWait(int now) {
    StopCountdown();
    // Listeners for the seconds are dropped with each wait and must subscribe again for the next
    // one. Those of StateChange stay.
    TimeChange.Clear();
    finishTime = now;
    StateChange.Raise(this, {OrderDeliveryState::ready, OrderDeliveryState::waiting});
}

void Order::Destroy() {
    StopCountdown();
    TimeChange.Clear();
    StateChange.Clear();
}

void Order::StartCountdown() {
    // An update can reach an order that is already counting. Adding it only if absent keeps it
    // from ticking twice a second.
    TimeManager::instance()->SecondPulse.AddIfAbsent(this, &Order::TimeManager_SecondPulse);
}

void Order::StopCountdown() {
    // The manager may already be gone when an order is stopped or destroyed.
    if (const auto time = TimeManager::instance())
        time->SecondPulse.RemoveAll(this);
}

void Order::TimeManager_SecondPulse(const Events::TimeChangeEventArgs& args) {
    const int remaining = WrappingSubtract(finishTime, args.utcNow);
    // For a wait from 700 to 1000, a pulse at 940 reports 60 left, 240 passed and 300 in all. The
    // last pulse is reported too, with 0 or less remaining, before EndWait drops the listeners.
    TimeChange.Raise(this, {remaining, WrappingSubtract(args.utcNow, startTime), deleteTime});
    if (remaining > 0)
        return;
    // During a visit the order is the host's, while the events would be the visitor's.
    if (AppController::MAP_VISIT())
        EndWait(args.utcNow);
    else
        SkipGems(0);
}

Variant Order::getVariable(std::string_view name) {
    return Context(*this).getVariable(name);
}

void Order::setVariable(std::string_view name, const Variant& value) {
    Context(*this).setVariable(name, value);
}

const PropertyTable& Order::properties() const {
    // Built at the first call and shared by all orders. The table holds pointers to members, not
    // values, so it never needs rebuilding.
    static const PropertyTable table = Publish<Order>()
                                           .Field("index", &Order::index)
                                           .Field("id", &Order::id)
                                           .Field("money", &Order::money)
                                           .Field("xp", &Order::xp)
                                           .Field("startTime", &Order::startTime)
                                           .Field("finishTime", &Order::finishTime)
                                           .Field("deleteTime", &Order::deleteTime)
                                           .Property("requirements", &Order::requirements)
                                           .Property("rewards", &Order::rewards)
                                           .Property("feasible", &Order::feasible)
                                           .Property("orderDeliveryState", &Order::orderDeliveryState);
    return table;
}

} // namespace marnavo
