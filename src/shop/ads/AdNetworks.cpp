#include "shop/ads/AdNetworks.h"

#include "base/Ulvlogger.h"
#include "platform/Platform.h"

#include <map>

namespace marnavo {
namespace {

constexpr std::array<std::string_view, 5> supportedTypes{
    "GoogleAdMobAdsService", "EngineAdsService", "TapsellMidationService", "VungleAdsService", "AdiveryAdsService"};

// Older scripts still name these.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> retiredTypes{{
    {"ApplovinAdsService",
     "Applovin removed from the project. please check the priorities to provide ads from available sdk. "},
    {"AppodealAdsService", "AppodealAdsService's sdk removed"},
    {"ChartboostAdsService", "Loading ChartboostAdsService as a reward video ad provider"},
}};

IAdsService* FindProvider(const std::string& type) {
    for (const auto& [retired, remark] : retiredTypes)
        if (type == retired)
            Ulvlogger::Log(remark);
    if (std::ranges::find(supportedTypes, type) == supportedTypes.end())
        return nullptr;
    Ulvlogger::Log("Loading " + type + " as a reward video ad provider");
    return Platform::instance().adsService(type);
}

} // namespace

std::vector<IAdsService*> ChooseAdNetworks(const VariantMap& entries) {
    // Equal priorities keep the order in which they were added.
    std::multimap<int, std::string> typesByPriority;
    for (const auto& [key, entry] : entries) {
        const VariantMap& fields = entry.AsMap();
        if (fields.at("activation").AsInt() == 1)
            typesByPriority.emplace(fields.at("priority").AsInt(), fields.at("type").AsString());
    }

    std::vector<IAdsService*> providers;
    for (const auto& [priority, type] : typesByPriority)
        if (IAdsService* provider = FindProvider(type))
            providers.push_back(provider);
    return providers;
}

} // namespace marnavo
