/*
 * Turns a queue record into a product with its times, and follows the one being made until it is
 * done. Remaining and elapsed time are worked out at each call, while the producer listens to the
 * second pulse and passes it on as TimeChange.
 */
#include "model/Producer.h"

#include "base/Arithmetic.h"
#include "core/time/TimeManager.h"
#include "net/thrift/EconomyRecords.h"

namespace marnavo {
namespace {

FactoryProductState ShownState(FactoryProductState status) {
    switch (status) {
    case FactoryProductState::storageReady: return FactoryProductState::ready;
    case FactoryProductState::storageFree: return FactoryProductState::free;
    default: return status;
    }
}

} // namespace

FactoryProduct::FactoryProduct(const QueueData& data)
    : Product(*data.product),
      state(ShownState(State(data.status))),
      id(data.id),
      startTime(data.startTime),
      finishTime(data.finishTime) {}

int FactoryProduct::remainingTime() const {
    return TimeManager::GetRemaining(finishTime);
}

// Counted back from the finish, not from startTime: of 60 seconds with 20 left, 40 have passed.
int FactoryProduct::elapsedTime() const {
    return WrappingSubtract(productionTime(), remainingTime());
}

int FactoryProduct::GetGemForFinish() const {
    return TimeManager::CalculateTimeToGem(productionTime(), remainingTime(), false);
}

Producer::Producer(const QueueData& data) : FactoryProduct(data) {
    // A product that has already finished never subscribes, so it raises no TimeChange.
    if (remainingTime() > 0)
        TimeManager::instance()->SecondPulse.Add(
            &pulseReceiver, [this](const Events::TimeChangeEventArgs& args) { Tick(args.utcNow); });
}

void Producer::Tick(int now) {
    // A handler may destroy this producer, and pulseReceiver with it. The reference is tested
    // before finishTime so that no member is read after that.
    const Ref<Object> self = pulseReceiver;
    TimeChange.Raise(this);
    if (self && now >= finishTime)
        Close();
}

void Producer::Close() {
    TimeChange.Clear();
    if (const auto time = TimeManager::instance())
        time->SecondPulse.RemoveAll(&pulseReceiver);
}

} // namespace marnavo
