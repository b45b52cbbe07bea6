/*
 * Turns the rules script's ad entries into constructed providers, lowest priority number first.
 * ChooseAdNetworks keeps and sorts the active entries, FindProvider drops a type that is not
 * supported or that the device has no library for, and MakeProvider picks the class. The providers
 * are not initialized here; that is left to the caller.
 */
#include "shop/ads/AdNetworks.h"

#include "base/Ulvlogger.h"
#include "platform/AdNetwork.h"
#include "platform/Platform.h"
#include "shop/ads/TapsellMidationService.h"

#include <map>

namespace marnavo {
namespace {

// FindProvider lets only these names through to MakeProvider, whose last line takes whatever is
// left as Vungle. A name added here needs its own branch there, or it becomes a VungleAdsService.
constexpr std::array<std::string_view, 5> supportedTypes{
    "GoogleAdMobAdsService", "EngineAdsService", "TapsellMidationService", "VungleAdsService", "AdiveryAdsService"};

// Older scripts still name these.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> retiredTypes{{
    {"ApplovinAdsService",
     "Applovin removed from the project. please check the priorities to provide ads from available sdk. "},
    {"AppodealAdsService", "AppodealAdsService's sdk removed"},
    {"ChartboostAdsService", "Loading ChartboostAdsService as a reward video ad provider"},
}};

std::unique_ptr<IAdsService> MakeProvider(const std::string& type, AdNetwork& network) {
    if (type == "TapsellMidationService")
        return std::make_unique<TapsellMidationService>(network);
    if (type == "AdiveryAdsService")
        return std::make_unique<AdiveryAdsService>(network);
    if (type == "GoogleAdMobAdsService")
        return std::make_unique<GoogleAdMobAdsService>(network);
    if (type == "EngineAdsService")
        return std::make_unique<EngineAdsService>(network);
    return std::make_unique<VungleAdsService>();
}

std::unique_ptr<IAdsService> FindProvider(const std::string& type) {
    // A retired name is only logged. It is not among the supported types, so the check below then
    // returns null for it.
    for (const auto& [retired, remark] : retiredTypes)
        if (type == retired)
            Ulvlogger::Log(remark);
    if (std::ranges::find(supportedTypes, type) == supportedTypes.end())
        return nullptr;
    Ulvlogger::Log("Loading " + type + " as a reward video ad provider");
    AdNetwork* network = Platform::instance().adNetwork(type);
    return network ? MakeProvider(type, *network) : nullptr;
}

} // namespace

std::vector<std::unique_ptr<IAdsService>> ChooseAdNetworks(const VariantMap& entries) {
    // Equal priorities keep the order in which they were added.
    std::multimap<int, std::string> typesByPriority;
    // Priorities 3, 1, 3 come out as 1, 3, 3. An inactive entry is read no further than its
    // activation.
    for (const auto& [key, entry] : entries) {
        const VariantMap& fields = entry.AsMap();
        if (fields.at("activation").AsInt() == 1)
            typesByPriority.emplace(fields.at("priority").AsInt(), fields.at("type").AsString());
    }

    std::vector<std::unique_ptr<IAdsService>> providers;
    for (const auto& [priority, type] : typesByPriority)
        if (auto provider = FindProvider(type))
            providers.push_back(std::move(provider));
    return providers;
}

} // namespace marnavo
