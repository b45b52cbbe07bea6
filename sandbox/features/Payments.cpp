// What a player pays in gems, and what a video pays instead. Each price comes from the rules, at the event's time; the
// client may have offered a little more, having reckoned it a moment earlier, and pays what it offered.

#include "base/Format.h"
#include "base/Strings.h"
#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

constexpr std::string_view videosKey = "sandbox.videos";
constexpr int day = 86400;

// The gems that the rules ask for the goods, coins or materials that a bill lacks.
int ShortfallPrice(City& city, const Goods& shortfall) {
    int gems = 0;
    for (const auto& [item, count] : shortfall) {
        Require(item != ResourceType::gem, "gems can't be bought with gems");
        const std::string name = EnumName(item);
        const int price = item == ResourceType::money ? 1 : city.Attribute(name, "price").AsInt();
        gems +=
            city.rules().EvaluateFormula("pearl_missing_resource", {{"n", name}, {"c", count}, {"p", price}}).AsInt();
    }
    return gems;
}

// The day is that of the event, by the sandbox's clock in UTC.
int VideosWatched(City& city, int time) {
    const std::vector<std::string> seen = Split(city.profile().GetOr(videosKey), " ");
    return seen.size() == 2 && seen[0] == ToString(time / day) ? ParseInt(seen[1]).value_or(0) : 0;
}

} // namespace

void PayAtLeast(City& city, const GameEvent& event, int price) {
    const int offered = event.Amount("gems");
    Require(offered >= price, Format("that costs {0} gems, not {1}", price, offered));
    city.Take(ResourceType::gem, offered);
}

void PayToSkip(City& city, const GameEvent& event, int total, int until, bool construction) {
    const int remaining = until - event.time;
    const char* formula = construction ? "construction_time_to_gem_relative" : "time_to_gems_relative";
    const int price = remaining <= 0
                          ? 0
                          : city.rules().EvaluateFormula(formula, {{"total", total}, {"remaining", remaining}}).AsInt();
    PayAtLeast(city, event, std::max(price, 0));
}

int VideosLeft(City& city, int time) {
    return std::max(city.Attribute("adsController", "numberOfShow").AsInt() - VideosWatched(city, time), 0);
}

int NextVideoTime(City& city, int time) {
    return VideosLeft(city, time) > 0 ? time : time - time % day + day;
}

void CountVideo(City& city, int time) {
    Require(VideosLeft(city, time) > 0, "the videos of the day have all been watched");
    city.profile().Set(videosKey, Format("{0} {1}", time / day, VideosWatched(city, time) + 1));
}

void BuyShortfall(City& city, const GameEvent& event, const Goods& bill) {
    Goods shortfall;
    for (const auto& [item, count] : bill)
        if (city.Count(item) < count)
            shortfall.Set(item, count - city.Count(item));
    if (shortfall.empty())
        return;

    const int price = ShortfallPrice(city, shortfall);
    if (event.Amount("videoGemsGained") > 0) {
        const int videoWorth = city.Attribute("player", "gemsToReplaceByVideo").AsInt();
        Require(price <= videoWorth, Format("a video pays for {0} gems, not {1}", videoWorth, price));
        CountVideo(city, event.time);
    } else {
        PayAtLeast(city, event, price);
    }
    for (const auto& [item, count] : shortfall)
        city.Add(item, count);
}

} // namespace marnavo::sandbox
