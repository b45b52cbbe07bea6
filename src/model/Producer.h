#pragma once

#include "core/events/UniqueEvent.h"
#include "model/Product.h"

#include <limits>

namespace marnavo {

struct QueueData;

MARNAVO_ENUM(FactoryProductState, free, wait, busy, ready, storageReady, storageFree);

// The product in one place of a factory's queue or store.
class FactoryProduct : public Product {
public:
    using State = FactoryProductState;

    // Never one of the two storage states: they read as `ready` and `free`.
    State state;
    // Of the place.
    std::int64_t id;
    int startTime;
    int finishTime;

    explicit FactoryProduct(const QueueData& data);

    // Negative once it has finished.
    int remainingTime() const;
    int elapsedTime() const;
    int GetGemForFinish() const;
};

// The product that is being made now.
class Producer : public FactoryProduct {
public:
    // Each second, up to and including the one in which it finishes. A handler may drop the producer.
    UniqueEvent<Producer*> TimeChange;

    explicit Producer(const QueueData& data);

    // It raises nothing more.
    void Close();

private:
    void Tick(int now);

    Object pulseReceiver;
};

// One place of a production line as the factory's screen shows it.
struct FactorySlot {
    static constexpr int never = std::numeric_limits<int>::max();
    enum class State { full = 0, free = never - 100, locked = never };

    State state = State::free;
    // Null unless it is full.
    std::shared_ptr<FactoryProduct> product;

    // Sorting by this puts the full places first, in the order in which they began.
    int startTime() const { return state == State::full ? product->startTime : never; }
    int finishTime() const { return state == State::full ? product->finishTime : never; }
};

} // namespace marnavo
