// The reward of each day, once in 24 hours. The days come from the rules' table, and repeat when the cycle ends.

#include "base/Format.h"
#include "base/Strings.h"
#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

constexpr int day = 86400;

int CycleLength(City& city) {
    int days = 0;
    while (city.IsA(Format("day{0}", days + 1), "dailyReward"))
        ++days;
    return days;
}

void CollectDailyReward(City& city, const GameEvent& event) {
    LoadData& player = city.data();
    const int days = CycleLength(city);
    Require(days > 0, "there are no daily rewards");
    Require(event.time >= player.dailyRewardLastCollected + day, "the day's reward has been collected");

    const int iteration = std::max(*player.dailyRewardIteration, 1);
    const std::string row = Format("day{0}", (iteration - 1) % days + 1);
    for (const auto& [item, count] : ToGoods(city.Attribute(row, "rewards")))
        city.Add(item, count);
    player.dailyRewardIteration = iteration + 1;
    player.dailyRewardLastCollected = event.time;
    // The day's gifts are counted anew from each collection on.
    city.SetTally("social.totalGiftsSent", 0);
}

} // namespace

void AddDailyRewards(Handlers& handlers) {
    handlers.events["OnDailyRewardCollect"] = CollectDailyReward;
}

} // namespace marnavo::sandbox
