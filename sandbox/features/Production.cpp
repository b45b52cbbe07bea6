#include "base/Format.h"
#include "sandbox/features/Features.h"

// The client reports no natural finish, so the sandbox runs each factory by the times of the events. It starts the
// next product at once where the client waits for its pulse, and so is never behind the client, only a little ahead.
namespace marnavo::sandbox {
namespace {

using Line = std::vector<std::shared_ptr<QueueData>>;

template <class Test>
QueueData* FindSlot(const Line& line, Test test) {
    const auto found = std::ranges::find_if(line, [&](const auto& slot) { return test(*slot); });
    return found == line.end() ? nullptr : found->get();
}

void Fill(QueueData& slot, SlotStatus status, int product, int startTime, int finishTime) {
    slot.status = status;
    slot.product = product;
    slot.startTime = startTime;
    slot.finishTime = finishTime;
}

void Empty(QueueData& slot, SlotStatus status) {
    Fill(slot, status, 0, std::numeric_limits<int>::max(), 0);
}

// The product that is being made, or else the one that was ordered first.
QueueData* Foremost(const FactoryData& factory) {
    QueueData* first = FindSlot(factory.productLine, [](const QueueData& slot) { return slot.status == busy; });
    if (first)
        return first;
    for (const auto& slot : factory.productLine)
        if (slot->status == waiting && (!first || slot->startTime < first->startTime))
            first = slot.get();
    return first;
}

std::string ProductName(const QueueData& slot) {
    return EnumName(static_cast<ResourceType>(*slot.product));
}

// The event's factory, brought up to the event's time.
FactoryData& FactoryOf(City& city, const GameEvent& event) {
    FactoryData* factory = city.FindFactory(BuildingOf(city, event));
    Require(factory && factory->baseData->status == normal, "the building is no working factory");
    AdvanceProduction(city, *factory, event.time);
    return *factory;
}

// Null when the event's product has already left the production spot.
QueueData* RunningSlot(const FactoryData& factory, const GameEvent& event) {
    const std::int64_t id = event.Int64("queueId");
    return FindSlot(factory.productLine, [&](const QueueData& slot) { return slot.id == id && slot.status == busy; });
}

// A product that was held up by full storage leaves the production spot only now.
void Resume(City& city, FactoryData& factory, int time) {
    if (QueueData* held = Foremost(factory); held && held->status == busy && held->finishTime < time)
        held->finishTime = time;
    AdvanceProduction(city, factory, time);
}

void Start(City& city, const GameEvent& event) {
    FactoryData& factory = FactoryOf(city, event);
    const std::string& name = event.Text("product");
    const ResourceType product = ItemNamed(name);
    Require(city.IsA(name, "product") &&
                ParseEnum<MapElementType>(city.Attribute(name, "factory").AsString()) ==
                    static_cast<MapElementType>(factory.baseData->type) &&
                city.Attribute(name, "unlockLevel").AsInt() <= city.data().level,
            Format("{0} can't be made here", name));
    const std::int64_t id = event.Int64("queueId");
    QueueData* slot = FindSlot(factory.productLine, [&](const QueueData& each) { return each.id == id; });
    Require(slot && slot->status == free, "the queue is not free");

    Goods bill = ToGoods(city.Attribute(name, "requirements"));
    bill[ResourceType::money] += city.Attribute(name, "cost").AsInt();
    BuyShortfall(city, event, bill);
    for (const auto& [item, count] : bill)
        city.Take(item, count);
    Fill(*slot, waiting, static_cast<int>(product), event.time, 0);
    AdvanceProduction(city, factory, event.time);
}

// Being ahead, the sandbox may have finished the product already, and then it costs nothing more.
void FinishEarly(City& city, const GameEvent& event) {
    FactoryData& factory = FactoryOf(city, event);
    QueueData* slot = RunningSlot(factory, event);
    if (!slot)
        return PayAtLeast(city, event, 0);
    PayToSkip(city, event, city.Attribute(ProductName(*slot), "productionTime").AsInt(), slot->finishTime);
    slot->finishTime = std::min(*slot->finishTime, event.time);
    AdvanceProduction(city, factory, event.time);
}

void HalveTime(City& city, const GameEvent& event) {
    QueueData* slot = RunningSlot(FactoryOf(city, event), event);
    if (!slot || slot->finishTime <= event.time || event.Text("isVideoAdCompleted") != "true")
        return;
    CountVideo(city, event.time);
    slot->finishTime = event.time + (slot->finishTime - event.time) / 2;
}

// By product rather than by slot: being ahead, the sandbox may have stored it in another one.
void Collect(City& city, const GameEvent& event) {
    FactoryData& factory = FactoryOf(city, event);
    const std::string& name = event.Text("product");
    const auto holdsIt = [&](const QueueData& slot) {
        return slot.status == storageReady && ProductName(slot) == name;
    };
    const std::int64_t id = event.Int64("queueId");
    QueueData* slot = FindSlot(factory.storageLine, [&](const QueueData& each) { return each.id == id; });
    if (!slot || !holdsIt(*slot))
        slot = FindSlot(factory.storageLine, holdsIt);
    Require(slot != nullptr, Format("no {0} is ready", name));

    Empty(*slot, storageFree);
    city.Add(ItemNamed(name), 1);
    city.Add(ResourceType::xp, city.Attribute(name, "xp").AsInt());
    city.Tally("productionCount." + city.Attribute(name, "factory").AsString(), 1);
    Resume(city, factory, event.time);
}

// The rules give a building an unlock level of 1 unless they name another.
int UnlockLevel(City& city, const BuildingData& building) {
    const std::string kind = EnumName(static_cast<MapElementType>(building.type));
    return city.HasOwnAttribute(kind, "unlockLevel") ? city.Attribute(kind, "unlockLevel").AsInt() : 1;
}

void BuySlot(City& city, const GameEvent& event, WireRecord::List<QueueData> FactoryData::* member,
             std::string_view limit, std::string_view startingLimit, SlotStatus status) {
    FactoryData& factory = FactoryOf(city, event);
    Line& line = factory.*member;
    Require(CountOf(line) < city.Attribute(*factory.baseData, limit).AsInt(), "the factory has all its slots");
    const std::int64_t id = event.Int64("tempId");
    Require(id < 0 && !FindSlot(line, [&](const QueueData& slot) { return slot.id == id; }), "the slot's id is taken");
    // Numbered from the first slot beyond those that the factory starts with.
    const int number = CountOf(line) - city.Attribute(*factory.baseData, startingLimit).AsInt() + 1;
    PayAtLeast(city, event,
               city.rules()
                   .EvaluateFormula("queue_pearl_req", {{"u", UnlockLevel(city, *factory.baseData)}, {"q", number}})
                   .AsInt());
    line.push_back(std::make_shared<QueueData>(id, status));
    Resume(city, factory, event.time);
}

} // namespace

void AdvanceProduction(City& city, FactoryData& factory, int time) {
    int spotFreeSince = 0;
    while (QueueData* slot = Foremost(factory)) {
        if (slot->status == waiting) {
            slot->status = busy;
            slot->finishTime = std::max(*slot->startTime, spotFreeSince) +
                               city.Attribute(ProductName(*slot), "productionTime").AsInt();
        }
        QueueData* shelf =
            FindSlot(factory.storageLine, [](const QueueData& each) { return each.status == storageFree; });
        if (slot->finishTime > time || !shelf)
            return;
        spotFreeSince = slot->finishTime;
        Fill(*shelf, storageReady, slot->product, slot->startTime, slot->finishTime);
        Empty(*slot, free);
    }
}

void AddProduction(Handlers& handlers) {
    handlers.events["OnCreateProductStarted"] = Start;
    handlers.events["OnCreateProductFinished"] = FinishEarly;
    handlers.events["OnFactoryRewardedAdsViewed"] = HalveTime;
    handlers.events["OnCollect"] = Collect;
    handlers.events["OnIncreaseQueue"] = [](City& city, const GameEvent& event) {
        BuySlot(city, event, &FactoryData::productLine, "maxQueues", "queueLimit", free);
    };
    handlers.events["OnIncreaseStorage"] = [](City& city, const GameEvent& event) {
        BuySlot(city, event, &FactoryData::storageLine, "maxStorage", "storageLimit", storageFree);
    };
}

} // namespace marnavo::sandbox
