/*
 * Chooses the ad networks, asks them for rewarded videos and a native banner, and holds the daily
 * video limit. When loading ends, OnLoaderKilled builds the provider list, which must exist before
 * the networks are initialized and asked for ads. Requests and shows go down that list in order,
 * while the networks' events come back up through handlers that raise the manager's own events.
 * The count of watched videos and its date are kept in UserPrefs. Showing a video counts nothing
 * by itself: the caller reports a finished one with RewardVideoAdDisplayComplete.
 */
#include "shop/ads/AdsManager.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/UserPrefs.h"
#include "core/analytics/Analytics.h"
#include "core/time/TimeManagerCore.h"
#include "model/Player.h"
#include "net/NetworkManager.h"
#include "platform/AdNetwork.h"
#include "rules/ScriptEngine.h"
#include "shop/ads/AdNetworks.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"

#include <nlohmann/json.hpp>

namespace marnavo {
namespace {

// The wait, 86,400 seconds, that is set when the server refuses to name the next time-skip time.
constexpr int secondsPerDay = 24 * 60 * 60;
// The count and the date are saved as a pair, since a count holds only for the day stored beside
// it.
constexpr auto countKey = UserPrefs::prefKey::todays_displayed_ads_count;
constexpr auto dateKey = UserPrefs::prefKey::last_date_with_a_reward_video_ad_impresssion;

// The text is compared for equality and stored between runs, as in "03/09/2024". With another
// format the saved date would no longer match, and the day's count would start again from zero.
std::string Today() {
    return FormatLocalTime(Clock::Now(), "%m/%d/%Y");
}

// One network's failure must not keep the others from their turn.
bool Attempt(const std::function<void()>& call) {
    // True means only that the call did not throw, not that an ad was loaded or shown.
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        Ulvlogger::LogError(Describe(failure));
        return false;
    }
}

void ReportVideo(const std::string& source, AdZone zone, bool completed) {
    // Without a network manager the game event is dropped, but analytics still gets its own.
    if (const auto network = NetworkManager::instance())
        network->AddEvent(
            "OnVideoAdWatched",
            {{"source", source}, {"adZone", EnumName(zone)}, {"isVideoAdCompleted", completed ? "true" : "false"}});
    Analytics::LogEvent("VideoAds",
                        {{"Source", source}, {"AdZone", EnumName(zone)}, {"Completion", Format("{0}", completed)}});
}

std::optional<int> ReadNextVideoTime(const std::string& reply) {
    // Malformed text gives a discarded value instead of an exception, and find() on anything but
    // an object gives end(), so both come out as no time.
    const auto record = nlohmann::json::parse(reply, nullptr, /*allow_exceptions=*/false);
    const auto time = record.find("nextVideoAt");
    if (time == record.end())
        return std::nullopt;
    // The time may come as 1700000000 or as "1700000000". dump() turns the number into digits, but
    // it would leave the quotes around a string, so a string is taken with get().
    return ParseInt(time->is_string() ? time->get<std::string>() : time->dump());
}

} // namespace

Task<> AdsManager::OnLoaderKilled() {
    LoadRewardVideoAdProviders();
    InitializeRewardVideoAdsServices();
    RequestForRewardVideoAds();
    RequestNativeBannerAds();
    // The task is not awaited, so loading ends without waiting for the server's answer.
    SetNextTimeSkipVideoAdsTime();
    co_return;
}

void AdsManager::LoadRewardVideoAdProviders() {
    LoadRewardVideoAdData();
    ExecutionContext context("adsController");
    rewardVideoDailyLimit = _scriptEngine()->GetVariable("@numberOfShow", context).AsInt();
    // The market is an argument for the choice of networks; the daily limit above is read without
    // it.
    context.Arguments["market"] = EnumName(AppController::market());
    const VariantMap networks = _scriptEngine()->GetVariable("@adsVariablesPriortyByOS", context).AsMap();
    Ulvlogger::LogFormat("Daily limit for Reward Videos is : {0}", rewardVideoDailyLimit);

    // Assigning the list destroys any former providers, so pointers that provider() gave out
    // earlier end here.
    adProviders = ChooseAdNetworks(networks);
    for (const auto& provider : adProviders) {
        provider->VideoLoaded.AddIfAbsent(this, &AdsManager::RewardVideoBecameAvailable);
        provider->BannerLoaded.AddIfAbsent(this, &AdsManager::NativeBannerBecameAvailable);
        provider->VideoClosed.AddIfAbsent(this, &AdsManager::GetPrizeRewardVideo);
        if (AdNetwork* network = provider->adNetwork())
            network->VideoStarted.AddIfAbsent(this, &AdsManager::VideoBegan);
    }
}

void AdsManager::InitializeRewardVideoAdsServices() {
    Ulvlogger::Log("Initializing all reward video ad services");
    for (const auto& provider : adProviders)
        Attempt([&] { provider->Initialize(); });
}

void AdsManager::RequestForRewardVideoAds() {
    if (adProviders.empty())
        return;
    Ulvlogger::Log("Reward Video Ads: Requesting for Reward Video Ads in AdsManager");
    for (const auto& provider : adProviders) {
        // One Attempt covers all the zones of a network: a throw on the first zone skips its
        // second, and the loop goes on with the next network.
        Attempt([&] {
            for (const AdZone zone : EnumValues<AdZone>())
                provider->RequestForRewardVideoAd(zone);
        });
    }
}

bool AdsManager::IsARewardVideoAvailable(AdZone zone) {
    for (const auto& provider : adProviders) {
        bool available = false;
        // The answer comes back through the captured variable, because Attempt tells only whether
        // the call threw. A network that throws counts as having no video.
        Attempt([&] { available = provider->IsRewardVideoAvailable(zone); });
        if (available)
            return true;
    }
    // The answer is still false now; a video that loads later is announced through
    // OnRewardVideoBecomeAvailable.
    RequestForRewardVideoAds();
    return false;
}

bool AdsManager::CanShowRewardVideoAd(int gemCount, AdZone zone) {
    // The limit is tested first, so that a day already used up sends no load requests through
    // IsARewardVideoAvailable. This test can also start a new day's count.
    if (RewardVideoAdDailyLimitPassed()) {
        Ulvlogger::Log("Can't show Reward Video, passed the daily limit");
        return false;
    }
    if (!IsARewardVideoAvailable(zone)) {
        Ulvlogger::Log("No Reward Video is available from any network");
        return false;
    }
    // If a video may replace 10 gems, a cost of 8 or 10 passes and a cost of 12 does not.
    return _player()->gemsToReplaceByVideo() >= gemCount;
}

void AdsManager::ShowRewardVideo(IAdsService::FinishHandler callback, AdZone zone) {
    const auto ready =
        std::ranges::find_if(adProviders, [&](const auto& provider) { return provider->IsRewardVideoAvailable(zone); });
    if (ready == adProviders.end())
        return;

    // The name is copied into the callback, so the report at the end does not need the provider.
    const std::string source = (*ready)->Source();
    Ulvlogger::Log("Ads provider is: " + source + " and adzone is: " + EnumName(zone));
    // A video can outlast the game that asked for it.
    const auto finish = [self = Ref(this), callback = std::move(callback), source, zone](bool completed) {
        if (!self)
            return;
        // The caller is told before the report is sent, so an exception from its callback leaves
        // the video unreported.
        callback(completed);
        ReportVideo(source, zone, completed);
    };
    (*ready)->ShowRewardVideo(finish, zone);
}

Task<bool> AdsManager::CanWatchAnyMoreRewardVideosToday() {
    const NetworkResult result = co_await NetworkManager::SendAPIRequestAsync(
        {.url = AppController::baseURL() + AppConfig::DEF_ADS_CAN_WATCH_ANY_MORE_VIDEO_ADS_TODAY});
    // A stale result that is not ok also gives false, but it raises no alert and does not end the
    // day.
    if (result.ok() || result.stale())
        co_return result.ok();

    LogManager::instance()->Alert("cant_see_any_more_videos_today", LogManager::Type::info,
                                  GUIUtils::GetColor(GUIUtils::Colors::unavailbledOrange));
    StopShowingRewardVideosForToday();
    co_return false;
}

void AdsManager::RewardVideoAdDisplayComplete() {
    Ulvlogger::Log("Reward Video Ad display is complete.");
    // The count, its date and the save go together, so that the video still counts after a restart
    // on the same day.
    ++numberOfRewardVideosDisplayedToday;
    lastDateWithARewardVideoAdImpresssion = Today();
    SaveRewardVideoAdsData();
}

bool AdsManager::RewardVideoAdDailyLimitPassed() {
    // On the counted day the limit itself is already too many: with a limit of 5, a count of 4
    // passes and a count of 5 does not.
    if (!NowIsADifferentDateFromTheLastDayWithARewardVideoImpression())
        return numberOfRewardVideosDisplayedToday >= rewardVideoDailyLimit;
    // A new day clears the old count. With 5 videos dated yesterday, the count goes to 0 and the
    // date stays empty until a video is watched.
    numberOfRewardVideosDisplayedToday = 0;
    lastDateWithARewardVideoAdImpresssion.clear();
    SaveRewardVideoAdsData();
    return false;
}

bool AdsManager::NowIsADifferentDateFromTheLastDayWithARewardVideoImpression() const {
    // An empty date never equals today's, so having no counted day is treated as a new day.
    return lastDateWithARewardVideoAdImpresssion != Today();
}

void AdsManager::StopShowingRewardVideosForToday() {
    // Raising the count to the limit makes RewardVideoAdDailyLimitPassed true. Today's date has to
    // go with it, or the next check would take the count for an old one and clear it.
    numberOfRewardVideosDisplayedToday = rewardVideoDailyLimit;
    lastDateWithARewardVideoAdImpresssion = Today();
    SaveRewardVideoAdsData();
}

void AdsManager::LoadRewardVideoAdData() {
    numberOfRewardVideosDisplayedToday = UserPrefs::GetInt(countKey);
    lastDateWithARewardVideoAdImpresssion = UserPrefs::GetString(dateKey);
}

void AdsManager::SaveRewardVideoAdsData() const {
    UserPrefs::SetInt(countKey, numberOfRewardVideosDisplayedToday);
    UserPrefs::SetString(dateKey, lastDateWithARewardVideoAdImpresssion);
}

Task<> AdsManager::SetNextTimeSkipVideoAdsTime() {
    const NetworkResult result = co_await NetworkManager::SendAPIRequestAsync(
        {.url = AppController::baseURL() + AppConfig::DEF_ADS_NEXT_TIME_SKIP_VIDEO_ADS_TIME});
    if (!result.ok()) {
        Ulvlogger::LogWarning("error in get next time skip video ads time " + HttpStatus::Name(result.response));
        // A refusal puts the next time a day ahead, from 1700000000 to 1700086400, and leaves the
        // disable flag as it was.
        nextTimeSkipVideoAdsTime = static_cast<int>(Clock::UnixSeconds() + secondsPerDay);
        co_return;
    }
    Ulvlogger::Log("got response for get next time for time skip video ads " + result.data);
    // A reply without a readable time changes neither the time nor the flag.
    if (const auto time = ReadNextVideoTime(result.data)) {
        nextTimeSkipVideoAdsTime = *time;
        isNextTimeSkipVideoAdsTimeDisable = false;
    }
}

bool AdsManager::CanShowTimeSkipVideoAds() const {
    // The time starts at 0, so this alone is true before the server has answered. The separate
    // flag behind getIsNextTimeSkipVideoAdsTimeDisable holds the videos back until then.
    return TimeManagerCore::UtcNowTimestamp() >= nextTimeSkipVideoAdsTime;
}

bool AdsManager::getIsNextTimeSkipVideoAdsTimeDisable() {
    // Availability is asked first, so this query can send load requests even while the flag is
    // set.
    return !IsARewardVideoAvailable(AdZone::timeSkipVideoAd) || isNextTimeSkipVideoAdsTimeDisable;
}

IAdsService* AdsManager::provider(const std::string& source) const {
    // The manager keeps ownership of the provider it returns; a source that matches none gives
    // null.
    const auto found = std::ranges::find_if(adProviders, [&](const auto& each) { return each->Source() == source; });
    return found == adProviders.end() ? nullptr : found->get();
}

void AdsManager::RequestNativeBannerAds() {
    Ulvlogger::Log("Native Ads: Request Native Banner Ads in AdsManager");
    // The first network that takes the request without throwing ends the loop. Whether a banner
    // really comes is told later, by its BannerLoaded event.
    for (const auto& provider : adProviders)
        if (Attempt([&] { provider->RequestForNativeBannerAd(*this); }))
            return;
}

void AdsManager::ShowNativeBannerAds(Node& target, bool isIcon) {
    Ulvlogger::Log("Native Ads: Show Native Banner Ads in AdsManager");
    for (const auto& provider : adProviders) {
        // A network that throws while showing gives way to the next, and only the one that gets
        // through is logged as viewed.
        if (provider->IsNativeBannerAdAvailable() &&
            Attempt([&] { provider->ShowForNativeBannerAd(target, isIcon); })) {
            Analytics::LogEvent("BannerAdViewed", {{"Source", provider->Source()}});
            return;
        }
    }
}

} // namespace marnavo
