#include "base/Arithmetic.h"
#include "sandbox/features/Features.h"

#include <map>

namespace marnavo::sandbox {
namespace {

// `known` holds the answers already found for this city.
bool CanMake(City& city, const std::string& good, std::map<std::string, bool, std::less<>>& known) {
    if (const auto found = known.find(good); found != known.end())
        return found->second;
    const auto factory = ParseEnum<MapElementType>(city.Attribute(good, "factory").AsString());
    const bool can =
        city.Attribute(good, "unlockLevel").AsInt() <= city.data().level && city.FindBuilding(factory.value()) &&
        std::ranges::all_of(ToGoods(city.Attribute(good, "requirements")),
                            [&](const auto& input) { return CanMake(city, EnumName(input.first), known); });
    known.emplace(good, can);
    return can;
}

// Customers ask only for what the city can make.
std::shared_ptr<OrderData> NewOrder(City& city, int index, int readyAt) {
    const auto order = std::make_shared<OrderData>();
    order->index = index;
    order->id = city.NewId();
    order->finishTime = readyAt;
    order->reward = {};
    // Seeded by the order's id, so that applying the same events again makes the same orders.
    Dice dice(order->id);

    std::vector<std::string> goods = GoodsToAskFor(city);
    for (int left = 1 + dice.Below(city.Attribute("orderBoard", "mostGoods").AsInt()); left > 0 && !goods.empty();
         --left) {
        VariantMap line{{"good", dice.Draw(goods)}};
        const int count = 1 + dice.Below(city.Attribute("orderBoard", "mostOfOneGood", line).AsInt());
        line.Set("count", count);
        order->requirements.Set(static_cast<int>(ItemNamed(line.at("good").AsString())), count);
        order->money += city.Attribute("orderBoard", "money", line).AsInt();
        order->xp += city.Attribute("orderBoard", "xp", line).AsInt();
    }

    if (dice.Below(100) < 100 * city.Attribute("orderBoard", "materialChance").AsDouble()) {
        std::vector<std::string> materials = city.rules().GetAllInstancesOfModel("material");
        order->reward.Set(static_cast<int>(ItemNamed(dice.Draw(materials))), 1);
    }
    return order;
}

std::shared_ptr<OrderData>& OrderOf(City& city, const GameEvent& event) {
    const int index = event.Int("orderIndex");
    Require(index >= 0 && index < CountOf(city.data().orders), "the board has no such place");
    return city.data().orders[index];
}

void Complete(City& city, const GameEvent& event) {
    auto& order = OrderOf(city, event);
    Require(order->id == event.Int64("orderId"), "the order is no longer on the board");
    Goods bill;
    for (const auto& [item, count] : order->requirements)
        bill.Set(static_cast<ResourceType>(item), count);
    BuyShortfall(city, event, bill);
    for (const auto& [item, count] : bill)
        city.Take(item, count);

    city.Add(ResourceType::money, order->money);
    city.Add(ResourceType::xp, order->xp);
    for (const auto& [item, count] : order->reward)
        city.Add(static_cast<ResourceType>(item), count);
    city.Tally("totalDelivered.orders", 1);
    order = NewOrder(city, order->index, 0);
}

void Refuse(City& city, const GameEvent& event) {
    auto& order = OrderOf(city, event);
    const int delay = city.rules().EvaluateFormula("order_delay", {{"n", CountOf(city.data().orders)}}).AsInt();
    order = NewOrder(city, order->index, event.time + delay);
}

void EndDelay(City& city, const GameEvent& event) {
    auto& order = OrderOf(city, event);
    const int delay = city.rules().EvaluateFormula("order_delay", {{"n", CountOf(city.data().orders)}}).AsInt();
    PayToSkip(city, event, delay, order->finishTime);
    order->finishTime = std::min(*order->finishTime, event.time);
}

} // namespace

bool CanMake(City& city, const std::string& good) {
    std::map<std::string, bool, std::less<>> known;
    return CanMake(city, good, known);
}

std::vector<std::string> GoodsToAskFor(City& city) {
    std::vector<std::string> goods = city.rules().GetAllInstancesOfModel("product");
    const std::string staple = goods.front();
    // The goods share their inputs, so each is looked into once.
    std::map<std::string, bool, std::less<>> known;
    std::erase_if(goods, [&](const std::string& good) { return good != staple && !CanMake(city, good, known); });
    return goods;
}

void FillOrderBoard(City& city) {
    auto& orders = city.data().orders;
    while (CountOf(orders) < city.Attribute("orderBoard", "size").AsInt())
        orders.push_back(NewOrder(city, CountOf(orders), 0));
}

void AddOrders(Handlers& handlers) {
    handlers.events["OnCompleteOrder"] = Complete;
    handlers.events["OnDeleteOrder"] = Refuse;
    handlers.events["OnSkipOrderDelay"] = EndDelay;
}

} // namespace marnavo::sandbox
