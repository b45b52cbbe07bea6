#include "base/Arithmetic.h"
#include "base/Format.h"
#include "sandbox/features/Features.h"

#include <nlohmann/json.hpp>

namespace marnavo::sandbox {
namespace {

BuildingData& MarketOf(City& city, const GameEvent& event) {
    BuildingData& market = BuildingOf(city, event);
    Require(city.IsA(EnumName(static_cast<MapElementType>(market.type)), "market"), "that is no trade center");
    return market;
}

// The client draws the trade center's offers itself, but what an offer of `count` costs follows from the rules. The
// client reckons in single precision, and so does this.
std::pair<ResourceType, int> OfferPrice(City& city, BuildingData& market, const std::string& item, int count) {
    if (city.IsA(item, "material")) {
        const float ratio = static_cast<float>(city.Attribute(market, "systemBuyRatio").AsDouble());
        const float gems = static_cast<float>(
            city.rules().EvaluateFormula("pearl_missing_resource", {{"n", item}, {"c", count}, {"p", 0}}).AsDouble());
        return {ResourceType::gem, Truncate(ratio * gems)};
    }
    const Variant price = city.Attribute("tradeCenter", "tradePrice",
                                         {{"product_price", city.Attribute(item, "price").AsInt()}, {"count", count}});
    return {ResourceType::money, price.AsInt() / 100 * 100};
}

void Buy(City& city, const GameEvent& event) {
    BuildingData& market = MarketOf(city, event);
    const std::string& item = event.Text("product");
    const int count = event.Amount("count");
    Require((city.IsA(item, "product") || city.IsA(item, "material")) &&
                city.Attribute(item, "unlockLevel").AsInt() <= city.data().level && count > 0,
            "that is not for sale");
    const auto [currency, price] = OfferPrice(city, market, item, count);
    Require(ItemNamed(event.Text("costType")) == currency && event.Amount("costAmount") == price,
            Format("{0} {1} cost {2} {3}", count, item, price, currency));
    BuyShortfall(city, event, {{currency, price}});
    city.Perform(market, "OnSystemBuy",
                 {{"product", item}, {"count", count}, {"costType", EnumName(currency)}, {"costAmount", price}});
}

void Sell(City& city, const GameEvent& event) {
    const auto name = nlohmann::json::parse(event.Text("product")).at("name").get<std::string>();
    const int amount = event.Amount("amount");
    city.Take(ItemNamed(name), amount);
    const double ratio = city.Attribute(BuildingOf(city, event), "systemSellRatio").AsDouble();
    city.Add(ResourceType::money, CeilToInt(ratio * city.Attribute(name, "price").AsInt() * amount));
}

// The sandbox keeps no offers, so it cannot tell how long the wait had to run: it takes the price as reported.
void SkipWait(City& city, const GameEvent& event) {
    MarketOf(city, event);
    PayAtLeast(city, event, 0);
}

} // namespace

void AddTrade(Handlers& handlers) {
    handlers.events["OnSystemBuy"] = Buy;
    handlers.events["OnSystemSell"] = Sell;
    handlers.events["OnSkipTradeCenterWait"] = SkipWait;
}

} // namespace marnavo::sandbox
