// Rewarded videos and the customers who carry an advertisement: how many the day still pays for, and what they pay.
// The counts are the sandbox's, by its own clock, and the rewards come from the rules.

#include "base/Format.h"
#include "base/Strings.h"
#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

constexpr char videoType[] = "rewarded_video_button";
constexpr char bannerType[] = "banner_screen_tapsell";
constexpr std::string_view bannersKey = "sandbox.bannerOrders";
constexpr int day = 86400;

int BannersServed(City& city, int time) {
    const std::vector<std::string> served = Split(city.profile().GetOr(bannersKey), " ");
    return served.size() == 2 && served[0] == ToString(time / day) ? ParseInt(served[1]).value_or(0) : 0;
}

int BannersLeft(City& city, int time) {
    return std::max(city.Attribute("adsController", "numberOfBannerOrders").AsInt() - BannersServed(city, time), 0);
}

int Remaining(City& city, const std::string& type, int time) {
    if (type == videoType)
        return VideosLeft(city, time);
    if (type == bannerType)
        return BannersLeft(city, time);
    throw Refusal(404, "no such kind of advertisement");
}

Response RemainingCount(Call& call) {
    return {ToString(Remaining(call.city(), call.form().Text("type"), Now()))};
}

// The gems of a video, or the coins of a served customer.
void PayForAd(City& city, const GameEvent& event) {
    const std::string& type = event.Text("type");
    Require(Remaining(city, type, event.time) > 0, "the day pays for no more of these");
    if (type == videoType) {
        CountVideo(city, event.time);
        city.Add(ResourceType::gem, city.rules().EvaluateFormula("ads_video_gem_order_reward").AsInt());
        return;
    }
    city.profile().Set(bannersKey, Format("{0} {1}", event.time / day, BannersServed(city, event.time) + 1));
    city.Add(ResourceType::money, city.rules().EvaluateFormula("ads_order_reward").AsInt());
}

// The trackers' ids and attribution, kept only in the log.
Response ReceiveAttribution(Call& call) {
    const std::int64_t player = call.playerId();
    call.sandbox.Log(Format("Attribution of player {0}: {1}", player, call.request.body));
    return {};
}

} // namespace

void AddAds(Handlers& handlers) {
    handlers.requests["player/rewardedAdRemainingCount"] = RemainingCount;
    handlers.requests["player/setAttributionInfo"] = ReceiveAttribution;
    // Refused, the client stops offering videos for the day.
    handlers.requests["ads/canWatchAnyMoreVideoAdsToday"] = [](Call& call) {
        return Response{.code = call.hasSession() && VideosLeft(call.city(), Now()) > 0 ? 200 : 403};
    };
    handlers.requests["ads/getNextTimeSkipVideoAdsTime"] = [](Call& call) {
        const int next = call.hasSession() ? NextVideoTime(call.city(), Now()) : Now();
        return Response{Format(R"({{"nextVideoAt":"{0}"}})", next)};
    };
    handlers.events["OnRewardedAdViewed"] = PayForAd;
}

} // namespace marnavo::sandbox
