/*
 * Keeps a factory's production line and storage moving, and turns their records into the slots
 * that are shown. A change is written to the records first; RefreshLists then moves ended products
 * to storage, starts the next waiting one, and makes the producer and both slot lists again. Code
 * that needs an old producer or slot after a refresh must hold its own pointer. When the
 * producer's time runs out, its handler calls FinishProduction, which comes back here through
 * ChangeQueue.
 */
#include "map/buildings/Factory2.h"

#include "base/PropertyTable.h"
#include "core/time/TimeManagerCore.h"
#include "model/Producer.h"
#include "net/thrift/CityRecords.h"

namespace marnavo {
namespace {

using Status = FactoryProductState;
using Queues = std::vector<std::shared_ptr<QueueData>>;

// The start time of an empty slot, so that it is never the earliest.
constexpr int never = FactorySlot::never;

bool Is(const QueueData& queue, Status status) {
    return queue.status == static_cast<int>(status);
}

std::shared_ptr<QueueData> FirstThatIs(const Queues& line, Status status) {
    const auto found = std::ranges::find_if(line, [status](const auto& queue) { return Is(*queue, status); });
    return found == line.end() ? nullptr : *found;
}

// Changes only the record; the slots and the producer are out of date until RefreshLists runs.
void Write(QueueData& queue, Status status, int product, int finishTime, int startTime) {
    queue.status = static_cast<int>(status);
    queue.product = product;
    queue.startTime = startTime;
    queue.finishTime = finishTime;
}

std::shared_ptr<FactorySlot> FullSlot(const QueueData& queue) {
    return std::make_shared<FactorySlot>(FactorySlot::State::full, std::make_shared<FactoryProduct>(queue));
}

std::shared_ptr<FactorySlot> EmptySlot(FactorySlot::State state) {
    return std::make_shared<FactorySlot>(state, nullptr);
}

} // namespace

void Factory2::Init(std::shared_ptr<FactoryData> record) {
    data = std::move(record);
    Building::Init(data->baseData);
    RefreshLists();
}

bool Factory2::CreateFromMenu(const std::string& name) {
    const bool placed = Building::CreateFromMenu(name);
    InitEmptyLines();
    return placed;
}

bool Factory2::CreateQuickly(const std::string& name, bool openAutomatically, bool moveCamera, bool zoomCamera) {
    const bool built = Building::CreateQuickly(name, openAutomatically, moveCamera, zoomCamera);
    InitEmptyLines();
    return built;
}

void Factory2::InitEmptyLines() {
    data = std::make_shared<FactoryData>(buildingData, Queues(), Queues());
    for (int left = GetVariable("queueLimit").AsInt(); left > 0; --left)
        AddSlot(Line::queues);
    for (int left = GetVariable("storageLimit").AsInt(); left > 0; --left)
        AddSlot(Line::storage);
    RefreshLists();
}

void Factory2::OnDestroyed() {
    CloseProducer();
    Building::OnDestroyed();
}

// Temporary ids count down, queues from -1 and storage from -101, so the first 100 queue ids stay
// clear of the storage ones. The record is owned by a shared pointer, so the returned reference
// outlives growth of the list.
QueueData& Factory2::AddSlot(Line line) {
    if (line == Line::queues)
        return *data->productLine.emplace_back(std::make_shared<QueueData>(--queueID, static_cast<int>(Status::free)));
    return *data->storageLine.emplace_back(
        std::make_shared<QueueData>(--storageID, static_cast<int>(Status::storageFree)));
}

Status Factory2::workingState() const {
    if (!data)
        return Status::wait;
    const int now = TimeManagerCore::UtcNowTimestamp();
    // A busy record whose finish time has come no longer counts: with a finish at 1000, the state
    // is busy at 999 but not at 1000.
    for (const auto& queue : data->productLine)
        if (Is(*queue, Status::busy) && queue->finishTime > now)
            return Status::busy;
    return FirstThatIs(data->storageLine, Status::storageReady) ? Status::ready : Status::wait;
}

int Factory2::maxQueues() {
    if (_maxQueues == -1)
        _maxQueues = GetVariable("maxQueues").AsInt();
    return _maxQueues;
}

int Factory2::maxStorage() {
    if (_maxStorage == -1)
        _maxStorage = GetVariable("maxStorage").AsInt();
    return _maxStorage;
}

const Factory2::Products& Factory2::allProducts() {
    if (!_allProducts) {
        Products products;
        for (const auto& [key, name] : GetVariable("availableProducts").AsMap())
            products.push_back(std::make_shared<Product>(name.AsString()));
        _allProducts = std::move(products);
    }
    return *_allProducts;
}

// Not cached: the player's level changes some time after the level-up is announced.
Factory2::Products Factory2::availableProducts() {
    Products products;
    for (const auto& product : allProducts()) {
        products.push_back(product);
        if (product->locked())
            break;
    }
    return products;
}

bool Factory2::ExistsInFactoryProducts(const Product& product) {
    return std::ranges::any_of(allProducts(), [&](const auto& own) { return own->type == product.type; });
}

std::shared_ptr<QueueData> Factory2::GetFreeQueue() const {
    return FirstThatIs(data->productLine, Status::free);
}

std::shared_ptr<QueueData> Factory2::GetFreeStorage() const {
    return FirstThatIs(data->storageLine, Status::storageFree);
}

// Includes the busy queue, not just the waiting ones. A started product keeps the start time it
// was queued with, so it stays ahead of later ones; on equal times the first in the list wins.
std::shared_ptr<QueueData> Factory2::GetEarliestWaitSlot() const {
    std::shared_ptr<QueueData> earliest;
    for (const auto& queue : data->productLine)
        if (!Is(*queue, Status::free) && (!earliest || queue->startTime < earliest->startTime))
            earliest = queue;
    return earliest;
}

void Factory2::ChangeQueue(QueueData& queue, Status status, int product, int finishTime, int startTime) {
    // By the clock a product that has just ended is no longer busy, but it is what everyone last heard of.
    const Status oldState = announcedState;
    Write(queue, status, product, finishTime, startTime);
    RefreshLists();
    // Busy is announced even when the state is the same, since the finish time or the product may
    // have changed.
    if (const Status newState = workingState(); newState != oldState || newState == Status::busy)
        WorkingStateChange.Raise(this, {.newState = newState, .oldState = oldState});
}

// Call only while there is a producer: its id finds the record to change.
void Factory2::MoveProducerFinish(int finishTime) {
    const auto queue = std::ranges::find(data->productLine, _producer->id, [](const auto& entry) { return entry->id; });
    const std::shared_ptr<QueueData> running = *queue;
    ChangeQueue(*running, Status::busy, running->product, finishTime, running->startTime);
}

void Factory2::RefreshLists() {
    // The order matters: AdvanceLine settles the records, the producer is made from its result,
    // and RebuildProductLine leaves the producer's queue out. DataUpdate comes last, so listeners
    // find the new lists complete.
    CloseProducer();
    if (const auto running = AdvanceLine()) {
        _producer = std::make_shared<Producer>(*running);
        _producer->TimeChange.Add(this, &Factory2::Producer_TimeChangeHandler);
    }
    announcedState = workingState();
    RebuildProductLine();
    RebuildStorage();
    DataUpdate.Raise(this);
}

void Factory2::MoveFinishedProducts() {
    const int now = TimeManagerCore::UtcNowTimestamp();
    for (const auto& queue : data->productLine) {
        if (!Is(*queue, Status::busy) || queue->finishTime > now)
            continue;
        // With no room the record stays busy past its finish time. It keeps the production spot,
        // and the queues behind it wait until a storage slot is free.
        if (const auto slot = GetFreeStorage()) {
            Write(*slot, Status::storageReady, queue->product, queue->finishTime, queue->startTime);
            Write(*queue, Status::free, 0, 0, never);
        }
    }
}

// Gives the queue in the production spot. A waiting product counts its time from the moment it gets there.
std::shared_ptr<QueueData> Factory2::AdvanceLine() {
    // Each pass starts at most one waiting product, and nothing here makes a record wait, so the
    // loop ends. A product started at 1000 with a time of 60 gets finish 1060, and the next pass
    // returns it. With a time of 0 it goes straight to storage, if there is room, and the next one
    // starts.
    for (;;) {
        MoveFinishedProducts();
        const auto next = GetEarliestWaitSlot();
        if (!next || !Is(*next, Status::wait))
            return next;
        const int time = Resource(*next->product).productionTime();
        Write(*next, Status::busy, next->product, WrappingAdd(TimeManagerCore::UtcNowTimestamp(), time),
              next->startTime);
    }
}

void Factory2::CloseProducer() {
    // The member is emptied before Close runs, so code reached from Close finds no producer.
    if (const auto old = std::exchange(_producer, nullptr))
        old->Close();
}

void Factory2::RebuildProductLine() {
    const Queues& queues = data->productLine;
    _productLine.clear();
    // One queue stands for the production spot and is not shown. With 3 queues and a producer, its
    // own is skipped, leaving 2; without one, all are free and the last is dropped, again leaving
    // 2.
    for (const auto& queue : queues | std::views::take(std::max(0, CountOf(queues) - (_producer ? 0 : 1)))) {
        if (Is(*queue, Status::free))
            _productLine.push_back(EmptySlot(FactorySlot::State::free));
        else if (!_producer || queue->id != _producer->id)
            _productLine.push_back(FullSlot(*queue));
    }
    if (CountOf(_productLine) < maxQueues() - 1)
        _productLine.push_back(EmptySlot(FactorySlot::State::locked));
    // Full slots come first, in the order they were queued. Empty ones sort last, and the stable
    // sort keeps the locked slot behind the free ones.
    std::ranges::stable_sort(_productLine, {}, [](const auto& slot) { return slot->startTime(); });
}

void Factory2::RebuildStorage() {
    _storage.clear();
    // The order must stay that of data->storageLine, because Collect uses one index for both
    // lists.
    for (const auto& slot : data->storageLine)
        _storage.push_back(Is(*slot, Status::storageReady) ? FullSlot(*slot) : EmptySlot(FactorySlot::State::free));
    if (CountOf(_storage) < maxStorage())
        _storage.push_back(EmptySlot(FactorySlot::State::locked));
}

void Factory2::Producer_TimeChangeHandler() {
    if (_producer && _producer->remainingTime() <= 0)
        FinishProduction(false);
}

const PropertyTable& Factory2::properties() const {
    static const PropertyTable table = Publish<Factory2>(Building::properties())
                                           .Property("workingState", &Factory2::workingState)
                                           .Property("producer", &Factory2::producer)
                                           .Property("maxQueues", &Factory2::maxQueues)
                                           .Property("maxStorage", &Factory2::maxStorage)
                                           .Property("allProducts", &Factory2::allProducts)
                                           .Property("availableProducts", &Factory2::availableProducts);
    return table;
}

} // namespace marnavo
