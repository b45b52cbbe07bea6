#include "shop/analytics/Trackers.h"

#include "base/ProcessState.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "jshost/JsScript.h"

namespace marnavo {

bool IsMilestoneLevel(int level) {
    return level <= 10 || (level <= 30 && level % 5 == 0);
}

Task<bool> BaseAttributionProvider::IsActive() {
    try {
        if (!isActiveValue)
            isActiveValue = (co_await JsScript::Analytics::IsTrackerActive(trackerName)).AsBoolean();
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("BaseAttributionProvider.IsActive: Exception occurred - ") + error.what());
    }
    co_return isActiveValue.value_or(false);
}

Task<> BaseAttributionProvider::SendIfActive(std::string eventName) {
    if (co_await IsActive())
        AnalyticsServices::Send({service, "event", eventName});
    else
        Ulvlogger::LogFormat("{0} tracking is not active.", service);
}

Ref<TenjinManager> TenjinManager::instance() {
    return ProcessState<TenjinManager>();
}

std::string TenjinManager::ParseAdsProviderName(const std::string& videoSource) {
    const StringMap networks{{"ApplovinAdsService", "AppLovin"}, {"AppodealAdsService", "Appodeal"},
                             {"AdMobAdsService", "AdMob"},       {"TapsellMidationService", "TapsellMediation"},
                             {"EngineAdsService", "EngineAds"},  {"VungleAdsService", "Vungle"},
                             {"AdiveryAdsService", "Adivery"},   {"ChartboostAdsService", "Chartboost"}};
    return networks.GetOr(videoSource, videoSource);
}

void TenjinManager::TrackLevelUp(int level) {
    if (level == 5 || level == 10 || level == 15)
        SendIfActive(Format("level_up_{0}", level));
}

void TenjinManager::TrackVideoAds(const std::string& videoSource) {
    SendIfActive("RewardedAdComplete_" + ParseAdsProviderName(videoSource));
}

void TenjinManager::TrackBannerAds(const std::string& videoSource) {
    SendIfActive("InterstitialAdComplete_" + ParseAdsProviderName(videoSource));
}

Ref<KochavaManager> KochavaManager::instance() {
    return ProcessState<KochavaManager>();
}

void KochavaManager::TrackLevelByKochava(int level) {
    if (IsMilestoneLevel(level))
        SendIfActive("Level " + ToString(level));
}

void KochavaManager::TrackVideoAdsByKochava(const std::string& videoSource) {
    SendIfActive("VideoAds Source:" + videoSource);
}

Ref<MetrixManager> MetrixManager::instance() {
    return ProcessState<MetrixManager>();
}

void MetrixManager::LogPlayerLevel(int playerLevel) {
    Send("reach_level_" + ToString(playerLevel));
}

void MetrixManager::LogAdsData(const std::string& source) {
    Send("marnavo_video_ads_" + source);
}

void MetrixManager::Send(const std::string& eventName) {
    if (AppController::connection() != Connection::middleeast)
        SendIfActive(eventName);
}

Ref<SingularManager> SingularManager::instance() {
    return ProcessState<SingularManager>();
}

void SingularManager::TrackLevelBySingular(int level) {
    if (IsMilestoneLevel(level))
        AnalyticsServices::Send({AnalyticsService::Singular, "event", "Level " + ToString(level)});
}

void SingularManager::TrackVideoAdBySingular(const std::string& videoSource) {
    AnalyticsServices::Send({AnalyticsService::Singular, "event", "VideoAds Source:" + videoSource});
}

} // namespace marnavo
