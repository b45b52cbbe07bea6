#pragma once

#include "base/OrderedMap.h"
#include "core/config/ApiNames.h"
#include "core/config/Market.h"
#include "core/config/ServerConnectionInfo.h"

namespace marnavo {

class ConfigurationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The client's configuration, read from the text asset "app-data". Each field is named as its XML element.
class AppConfig : public ApiNames {
public:
    using Connection = marnavo::Connection;
    using Market = marnavo::Market;

    // Throws ConfigurationError unless the game could start with it.
    static AppConfig Load(std::string_view xml);

    // The configuration in force. It is there between two application controllers too.
    static AppConfig& current();
    // Reads the asset again, which forgets what the rules script has changed.
    static void ReloadCurrent();

    // The configuration in force is a development one.
    static bool DEBUG();

    // The package identifier, by which the stores know the game.
    std::string applicationId;
    std::string bundleVersion;
    Connection connection = Connection::mycountry;
    Market market = Market::Cafebazaar;
    bool developmentMode = false;
    bool skipTraining = false;
    bool freeBuildingsMovement = false;
    bool freezePlayer = false;

    // The rules script replaces these when it arrives. Times are seconds.
    int network_batch_threshold = 0;
    int network_batch_timeout = 0;
    int network_batch_agile_timeout = 0;
    int network_retry_count = 0;
    int http_request_timeout_initial = 0;
    int http_request_timeout_multiplier = 0;
    int http_request_timeout_max = 0;

    std::string serverVersion;
    std::vector<ServerConnectionInfo> base_url;

    // 32 characters each. The first is the one with which the server enciphers its bundle.
    std::string js_bundle_key;
    std::string js_cache_password;

    std::string support_mail;
    std::string smartlook_appId;
    // The attribution tracker's key for this application.
    std::string tenjin_api_key;
    std::string moderator_user;
    // iterations$salt$digest of PBKDF2-HMAC-SHA256, the last two in hex.
    std::string moderator_pass;

    // The servers of the configured connection, in their order.
    std::vector<ServerConnectionInfo> servers() const;
    std::string GetBaseURL(bool withVersion = true) const;

    // A link by the name of its element, such as "website"; empty when the document gives none. Throws
    // std::out_of_range for a name that is no link.
    const std::string& GetURL(std::string_view name) const;
    // The link of this edition and language: "terms" gives terms_fa, or zova_terms_ar.
    std::string GetSpecificURL(std::string_view name) const;
    std::string GetBugReportURL() const;
    std::string GetStoreURL() const;
    std::string GetRateURL() const;

    // An ad network's id by its name, such as "adivery_app" or "tapsell_native_zone"; empty when none is set.
    std::string adId(const std::string& name) const { return adIds.GetOr(name); }

    std::string onesignal_appID() const { return onesignal_android_appID.GetOr(connection); }
    std::string metrix_android() const { return metrix_android_appID.GetOr(connection); }
    // The attribution service's token for this market, of the application and of its revenue event.
    const std::string& attributionToken() const { return isGooglePlay() ? attribution_GooglePlay : attribution_other; }
    const std::string& revenueToken() const { return isGooglePlay() ? revenue_GooglePlay : revenue_other; }

    bool isZovaVersion() const { return market == Market::ZovaGooglePlay || market == Market::ZovaAppStore; }
    bool isDorvanaVersion() const { return market == Market::DorvanaGooglePlay || market == Market::DorvanaAppStore; }
    bool isGooglePlay() const;

    static bool isMyCountryTimezone();
    static std::string GetTimeZoneStandardName();

private:
    void Validate() const;
    void PrepareAppConfig();

    StringMap urls;
    StringMap adIds;
    OrderedMap<Connection, std::string> onesignal_android_appID;
    OrderedMap<Connection, std::string> metrix_android_appID;
    std::string attribution_GooglePlay = "k7hpwx2mra9d";
    std::string attribution_other = "t3cfue8qnj6b";
    std::string revenue_GooglePlay = "qmzrka";
    std::string revenue_other = "vhtdwe";
};

} // namespace marnavo
