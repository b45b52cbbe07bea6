#include "base/Arithmetic.h"
#include "sandbox/features/Features.h"

#include <nlohmann/json.hpp>

namespace marnavo::sandbox {
namespace {

// The client makes the trade center's offers itself, so their prices are taken as reported.
void Buy(City& city, const GameEvent& event) {
    const ResourceType currency = ItemNamed(event.Text("costType"));
    const std::string& product = event.Text("product");
    Require(currency == ResourceType::gem || currency == ResourceType::money, "offers cost gems or coins");
    Require(city.IsA(product, "product") || city.IsA(product, "material"), "that is not for sale");
    const int price = event.Amount("costAmount");
    BuyShortfall(city, event, {{currency, price}});
    city.Perform(BuildingOf(city, event), "OnSystemBuy",
                 {{"product", product},
                  {"count", event.Amount("count")},
                  {"costType", EnumName(currency)},
                  {"costAmount", price}});
}

void Sell(City& city, const GameEvent& event) {
    const auto name = nlohmann::json::parse(event.Text("product")).at("name").get<std::string>();
    const int amount = event.Amount("amount");
    city.Take(ItemNamed(name), amount);
    const double ratio = city.Attribute(BuildingOf(city, event), "systemSellRatio").AsDouble();
    city.Add(ResourceType::money, CeilToInt(ratio * city.Attribute(name, "price").AsInt() * amount));
}

} // namespace

void PayGems(City& city, const GameEvent& event) {
    city.Take(ResourceType::gem, event.Amount("gems"));
}

void BuyShortfall(City& city, const GameEvent& event, const Goods& bill) {
    // Where the bill itself is in gems, "gems" only repeats it.
    if (bill.GetOr(ResourceType::gem) > 0 || (event.Amount("gems") == 0 && event.Amount("videoGemsGained") == 0))
        return;
    PayGems(city, event);
    for (const auto& [item, count] : bill)
        if (city.Count(item) < count)
            city.Add(item, count - city.Count(item));
}

void AddTrade(Handlers& handlers) {
    handlers.events["OnSystemBuy"] = Buy;
    handlers.events["OnSystemSell"] = Sell;
    handlers.events["OnSkipTradeCenterWait"] = PayGems;
}

} // namespace marnavo::sandbox
