// The caravansary's lines. A line's wagons ask for goods; when the last one is loaded the caravan leaves, and its
// record comes back under a new id with a reward on each wagon, to be collected once it has arrived. When every
// reward has been collected, the line asks for new goods under another id.

#include "base/Format.h"
#include "sandbox/features/Features.h"

#include <cmath>

namespace marnavo::sandbox {
namespace {

// The order of the names matters: the line at position 1 takes its attributes from the first name.
std::vector<std::string> LineNames(City& city) {
    return city.rules().GetAllInstancesOfModel("caravanLine");
}

PortData* CaravansaryOf(City& city) {
    for (const auto& port : city.data().ports)
        if (port->baseData->type == static_cast<int>(MapElementType::caravansary))
            return port.get();
    return nullptr;
}

// Builds a line whose wagons, numbered from 1, each ask for one good, between 1 and mostOfOne
// pieces of it. The pay is rounded up: 3 pieces at a price of 7 and a ratio of 1.5 give 31.5, so
// 32.
std::shared_ptr<PortLineData> NewLine(City& city, const std::string& name, int position) {
    const auto line =
        std::make_shared<PortLineData>(city.NewId(), position, std::vector<std::shared_ptr<OrderData>>{}, 0);
    Dice dice(line->id);
    std::vector<std::string> goods = GoodsToAskFor(city);
    const int wagons = city.Attribute(name, "wagons").AsInt();
    const int mostOfOne = city.Attribute(name, "mostOfOneGood").AsInt();
    const double payRatio = city.Attribute(name, "payRatio").AsDouble();
    for (int index = 1; index <= wagons; ++index) {
        // The list can run out before the wagons do; filling it again lets a good be asked for a
        // second time.
        if (goods.empty())
            goods = GoodsToAskFor(city);
        const std::string good = dice.Draw(goods);
        const int count = 1 + dice.Below(mostOfOne);
        const auto order = std::make_shared<OrderData>(
            index, static_cast<int>(std::ceil(city.Attribute(good, "price").AsInt() * count * payRatio)),
            city.Attribute(good, "xp").AsInt() * count, OrderedMap<std::int32_t, std::int32_t>{});
        order->requirements.Set(static_cast<int>(ItemNamed(good)), count);
        // Load reads this flag on all wagons of the line without asking whether it is set, so it
        // needs a value from the start.
        order->accomplished = false;
        line->orders.push_back(order);
    }
    return line;
}

// The same orders, now each with its reward, under a new id.
void SendAway(City& city, PortLineData& line, const std::string& name, int arrivalTime) {
    line.id = city.NewId();
    line.arrivalTime = arrivalTime;
    Dice dice(line.id);
    const Goods rewards = ToGoods(city.Attribute(name, "rewards"));
    for (const auto& order : line.orders) {
        order->accomplished = false;
        order->reward = {};
        auto reward = rewards.begin();
        // Picks one entry of the rewards for this wagon. The list is not used up, so several
        // wagons can bring the same.
        std::advance(reward, dice.Below(CountOf(rewards)));
        order->reward.Set(static_cast<int>(reward->first), reward->second);
    }
}

// The line is a reference into the port's data, so what a handler changes or assigns through it
// stays in the city.
struct Place {
    PortLineData& line;
    const std::string name;
};

Place LineOf(City& city, const GameEvent& event) {
    const BuildingData& building = BuildingOf(city, event);
    PortData* port = CaravansaryOf(city);
    // Compares addresses, not ids: the building found must be the very object that the port holds.
    Require(port && port->baseData.get() == &building, "that is not the caravansary");
    const int position = event.Int("lineIndex");
    const std::vector<std::string> names = LineNames(city);
    for (const auto& line : port->lines)
        if (line->position == position && position >= 1 && position <= CountOf(names))
            return {*line, names[position - 1]};
    throw Refusal(409, "the caravansary has no such line");
}

OrderData& WagonOf(PortLineData& line, const GameEvent& event) {
    for (const auto& order : line.orders)
        if (order->index == event.Int("wagonIndex"))
            return *order;
    throw Refusal(409, "the line has no such wagon");
}

// A reward that was never set, as on a new line, and one emptied by collecting both count as none.
bool HasReward(const OrderData& order) {
    return order.reward.IsSet() && !order.reward.empty();
}

// The caravan counts as back once the rest of its way would cost no gems.
bool HasArrived(City& city, const PortLineData& line, const std::string& name, int time) {
    const int remaining = line.arrivalTime - time;
    if (remaining <= 0)
        return true;
    const int total = city.Attribute(name, "arrivalTime").AsInt();
    return city.rules()
               .EvaluateFormula("time_to_gems_relative", {{"total", total}, {"remaining", remaining}})
               .AsInt() <= 0;
}

void Load(City& city, const GameEvent& event) {
    auto [line, name] = LineOf(city, event);
    OrderData& wagon = WagonOf(line, event);
    // A loaded wagon has its flag set. Once the caravan leaves the flag is cleared again, and then
    // it is the reward that keeps the wagon from being loaded.
    Require(!*wagon.accomplished && !HasReward(wagon), "the wagon is not waiting for goods");
    Goods bill;
    for (const auto& [item, count] : wagon.requirements)
        bill.Set(static_cast<ResourceType>(item), count);
    // Has to come before the goods are taken, so that what the stock lacks is there to take.
    BuyShortfall(city, event, bill);
    for (const auto& [item, count] : bill)
        city.Take(item, count);
    city.Add(ResourceType::money, wagon.money);
    city.Add(ResourceType::xp, wagon.xp);
    // Must be set before the check below, or the last wagon would never send the caravan away.
    wagon.accomplished = true;

    if (std::ranges::all_of(line.orders, [](const auto& order) { return *order->accomplished; })) {
        SendAway(city, line, name, event.time + city.Attribute(name, "arrivalTime").AsInt());
        // Counted when the caravan leaves, not when its rewards are collected.
        city.Tally("totalDelivered.caravans", 1);
    }
}

void ForceArrival(City& city, const GameEvent& event) {
    auto [line, name] = LineOf(city, event);
    Require(line.arrivalTime > event.time, "the caravan is not on its way");
    PayToSkip(city, event, city.Attribute(name, "arrivalTime").AsInt(), line.arrivalTime);
    // Leaves nothing of the way, so HasArrived is true at once and a second forced arrival is
    // refused.
    line.arrivalTime = event.time;
}

void CollectReward(City& city, const GameEvent& event) {
    auto [line, name] = LineOf(city, event);
    OrderData& wagon = WagonOf(line, event);
    Require(HasReward(wagon), "the wagon has brought nothing");
    Require(HasArrived(city, line, name, event.time), "the caravan has not arrived");
    int size = 0;
    for (const auto& [item, count] : wagon.reward)
        size += count;
    // The whole reward must fit, whatever its kind: with 95 of 100 places taken, 5 pieces pass and
    // 6 are refused.
    Require(city.stockSize() + size <= city.stockCapacity(), "the warehouse is full");
    for (const auto& [item, count] : wagon.reward)
        city.Add(static_cast<ResourceType>(item), count);
    // Emptied so that it can't be collected twice, and so that the check below sees this wagon as
    // done.
    wagon.reward = {};

    // The last reward replaces the line's content in place, under a new id but at the same
    // position. The old orders go with it, so wagon must not be used after this.
    if (std::ranges::none_of(line.orders, [](const auto& order) { return HasReward(*order); }))
        line = *NewLine(city, name, line.position);
}

} // namespace

// Can be called again at any time: it adds the lines that are missing and leaves the others with
// their cargo and arrival time. The handlers only find lines that were added here.
void FillCaravanLines(City& city) {
    PortData* port = CaravansaryOf(city);
    if (!port || port->baseData->level < 1)
        return;
    if (!port->lines.IsSet())
        port->lines = {};
    const std::vector<std::string> names = LineNames(city);
    for (int position = 1; position <= CountOf(names); ++position) {
        const std::string& name = names[position - 1];
        // Stops at the first locked line, so the names must come in rising order of unlock level.
        // With levels 10, 15 and 20, a city at level 16 gets two lines.
        if (city.Attribute(name, "unlockLevel").AsInt() > city.data().level)
            break;
        if (std::ranges::none_of(port->lines, [&](const auto& line) { return line->position == position; }))
            port->lines.push_back(NewLine(city, name, position));
    }
}

void AddCaravans(Handlers& handlers) {
    handlers.events["OnLoadCargo"] = Load;
    handlers.events["OnCargoForcedArrival"] = ForceArrival;
    handlers.events["OnCargoRewardCollect"] = CollectReward;
}

} // namespace marnavo::sandbox
