#include "core/config/AppConfig.h"

#include "base/ProcessState.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/resources/ResourceManager.h"
#include "net/ServerSelector.h"
#include "platform/Platform.h"
#include "ui/localization/Localization.h"

namespace marnavo {
namespace {

struct CurrentConfig {
    std::optional<AppConfig> config;
};

// The store whose links a market uses: store_NAME and rate_NAME.
std::string StoreOf(Market market) {
    switch (market) {
    case Market::Parsian:
    case Market::TelegramParsian:
    case Market::GooglePlayZarinPal: return "GooglePlay";
    case Market::Disabled:
    case Market::TelegramCafebazaar: return "Cafebazaar";
    case Market::WebView: return "AppStore";
    case Market::ZovaGooglePlayZarinPal: return "ZovaGooglePlay";
    case Market::ZovaAppStoreZarinPal: return "ZovaAppStore";
    case Market::AndroidStandaloneZarinPal: return "AndroidStandalone";
    default: return EnumName(market);
    }
}

std::string EditionPrefix(const AppConfig& config) {
    if (config.isZovaVersion())
        return "zova_";
    return config.isDorvanaVersion() ? "dorvana_" : "";
}

std::string LanguageSuffix(const AppConfig& config) {
    switch (Localization::locale()) {
    case Localization::Locales::fa_IR: return "_fa";
    case Localization::Locales::ar_SA: return "_ar";
    case Localization::Locales::ru_RU: return config.isDorvanaVersion() ? "_ru" : "_en";
    default: return "_en";
    }
}

} // namespace

AppConfig& AppConfig::current() {
    auto& config = ProcessState<CurrentConfig>().config;
    if (!config)
        ReloadCurrent();
    return *config;
}

bool AppConfig::DEBUG() {
    return current().developmentMode;
}

void AppConfig::ReloadCurrent() {
    const std::string* xml = ResourceManager::GetTextAsset("app-data");
    if (!xml)
        throw ConfigurationError("the built-in configuration is missing");
    auto& config = ProcessState<CurrentConfig>().config;
    config = Load(*xml);
    config->PrepareAppConfig();
}

void AppConfig::PrepareAppConfig() {
    if (connection != Connection::middleeast || isDorvanaVersion() || !isMyCountryTimezone())
        return;
    connection = Connection::mycountry;
    Ulvlogger::Log("===== Switched to MyCountry... ");
    Validate();
}

std::string AppConfig::GetBaseURL(bool withVersion) const {
    return ServerSelector::currentServerBaseUrl().url + (withVersion ? serverVersion : "");
}

const std::string& AppConfig::GetURL(std::string_view name) const {
    return urls.at(name);
}

std::string AppConfig::GetSpecificURL(std::string_view name) const {
    const std::string stem = EditionPrefix(*this) + std::string(name);
    const std::string* link = urls.Find(stem + (market == Market::AppStore ? "_ios" : LanguageSuffix(*this)));
    return link ? *link : urls.GetOr(stem + "_en");
}

std::string AppConfig::GetBugReportURL() const {
    if (isZovaVersion() && connection == Connection::mycountry)
        return GetURL("zova_bugReport_fa");
    if (isZovaVersion() || isDorvanaVersion())
        return GetURL(EditionPrefix(*this) + "bugReport" + LanguageSuffix(*this));
    if (connection == Connection::middleeast && isMyCountryTimezone())
        return GetURL("bugReport_mycountry");
    return GetURL("bugReport_" + EnumName(connection == Connection::dev ? Connection::serverLess : connection));
}

std::string AppConfig::GetStoreURL() const {
    const std::string name = market == Market::Kestrava ? "rate_Kestrava" : "store_" + StoreOf(market);
    return Replace(GetURL(name), "[appId]", applicationId);
}

std::string AppConfig::GetRateURL() const {
    if (market == Market::AndroidStandaloneZarinPal)
        return {};
    const bool ratedOnGooglePlay = market == Market::Kestrava || market == Market::Disabled;
    return Replace(GetURL("rate_" + StoreOf(ratedOnGooglePlay ? Market::GooglePlay : market)), "[appId]",
                   applicationId);
}

bool AppConfig::isGooglePlay() const {
    return market == Market::GooglePlay || market == Market::DorvanaGooglePlay || market == Market::ZovaGooglePlay;
}

bool AppConfig::isMyCountryTimezone() {
    const std::string name = GetTimeZoneStandardName();
    return name == "+0330" || name == "Iran Standard Time" || name == "IRST";
}

std::string AppConfig::GetTimeZoneStandardName() {
    return Platform::instance().device().timeZone;
}

} // namespace marnavo
