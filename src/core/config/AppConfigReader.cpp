#include "core/config/AppConfig.h"

#include "base/Format.h"
#include "base/Strings.h"

#include <pugixml.hpp>

namespace marnavo {
namespace {

// clang-format off
constexpr const char* linkNames[] = {
    "rate_Kestrava", "bugReport_mycountry", "bugReport_local", "bugReport_serverLess", "bugReport_middleeast",
    "zova_bugReport_fa", "zova_bugReport_en", "zova_bugReport_ar", "dorvana_bugReport_fa", "dorvana_bugReport_en",
    "dorvana_bugReport_ru", "dorvana_bugReport_ar", "store_AppStore", "store_GooglePlay", "store_AndroidStandalone",
    "store_Cafebazaar", "store_Myket", "store_CanDo", "store_Sibche", "store_Sibapp", "store_IA", "store_Aptoide",
    "store_ZovaGooglePlay", "store_ZovaAppStore", "store_DorvanaGooglePlay", "store_DorvanaAppStore", "rate_AppStore",
    "rate_GooglePlay", "rate_Cafebazaar", "rate_Myket", "rate_CanDo", "rate_Sibche", "rate_Sibapp", "rate_IA",
    "rate_Aptoide", "rate_ZovaGooglePlay", "rate_ZovaAppStore", "rate_DorvanaGooglePlay", "rate_DorvanaAppStore",
    "terms_fa", "terms_en", "credits", "website", "telegram_fa", "telegram_en", "telegram_ios", "instagram_fa",
    "instagram_en", "instagram_ios", "share_url", "zova_terms_fa", "zova_terms_ar", "zova_terms_en",
    "zova_credits_fa", "zova_credits_ar", "zova_credits_en", "zova_website", "zova_telegram_fa", "zova_telegram_ar",
    "zova_telegram_en", "zova_telegram_ios", "zova_instagram_fa", "zova_instagram_ar", "zova_instagram_en",
    "zova_instagram_ios", "zova_share_url", "dorvana_terms_fa", "dorvana_terms_ar", "dorvana_terms_en",
    "dorvana_terms_ru", "dorvana_credits_fa", "dorvana_credits_ar", "dorvana_credits_en", "dorvana_credits_ru",
    "dorvana_website", "dorvana_telegram_fa", "dorvana_telegram_ar", "dorvana_telegram_en", "dorvana_telegram_ru",
    "dorvana_telegram_ios", "dorvana_instagram_fa", "dorvana_instagram_ar", "dorvana_instagram_en",
    "dorvana_instagram_ru", "dorvana_instagram_ios", "dorvana_vk_fa", "dorvana_vk_ar", "dorvana_vk_en",
    "dorvana_vk_ru", "dorvana_vk_ios", "dorvana_share_url",
};
// clang-format on

template <class T>
T Parse(std::string_view name, std::string_view written) {
    const std::string text = Trim(written);
    std::optional<T> value;
    if constexpr (std::is_same_v<T, std::string>)
        value = text;
    else if constexpr (std::is_same_v<T, int>)
        value = ParseInt(text);
    else if constexpr (NamedEnum<T>)
        value = ParseEnum<T>(text);
    else if (EqualsIgnoreCase(text, "true") || EqualsIgnoreCase(text, "false"))
        value = EqualsIgnoreCase(text, "true");

    if (!value)
        throw ConfigurationError(Format("'{0}' is not a possible value of {1}", text, name));
    return *value;
}

// A field whose element is missing keeps its default.
template <class T>
void Read(pugi::xml_node root, const char* name, T& field) {
    if (const pugi::xml_node element = root.child(name))
        field = Parse<T>(name, element.text().get());
}

Connection ConnectionOf(pugi::xml_node element) {
    return Parse<Connection>("connection", element.attribute("connection").value());
}

OrderedMap<Connection, std::string> ReadByConnection(pugi::xml_node list, const char* itemName) {
    OrderedMap<Connection, std::string> values;
    for (const pugi::xml_node item : list.children(itemName))
        values.Set(ConnectionOf(item), Trim(item.text().get()));
    return values;
}

std::vector<ServerConnectionInfo> ReadServers(pugi::xml_node list) {
    std::vector<ServerConnectionInfo> servers;
    for (const pugi::xml_node server : list.children("server"))
        servers.push_back({.connection = ConnectionOf(server),
                           .hostOverride = server.attribute("hostOverride").value(),
                           .url = Trim(server.child_value("url"))});
    return servers;
}

pugi::xml_node ParseRoot(pugi::xml_document& document, std::string_view xml) {
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        const auto line = 1 + std::ranges::count(xml.substr(0, static_cast<std::size_t>(parsed.offset)), '\n');
        throw ConfigurationError(Format("line {0}: {1}", line, parsed.description()));
    }
    const pugi::xml_node root = document.child("AppConfig");
    if (!root)
        throw ConfigurationError("the root element is not AppConfig");
    return root;
}

} // namespace

AppConfig AppConfig::Load(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_node root = ParseRoot(document, xml);

    AppConfig config;
    Read(root, "applicationId", config.applicationId);
    Read(root, "bundleVersion", config.bundleVersion);
    Read(root, "connection", config.connection);
    Read(root, "market", config.market);
    Read(root, "developmentMode", config.developmentMode);
    Read(root, "skipTraining", config.skipTraining);
    Read(root, "freeBuildingsMovement", config.freeBuildingsMovement);
    Read(root, "freezePlayer", config.freezePlayer);
    Read(root, "network_batch_threshold", config.network_batch_threshold);
    Read(root, "network_batch_timeout", config.network_batch_timeout);
    Read(root, "network_batch_agile_timeout", config.network_batch_agile_timeout);
    Read(root, "network_retry_count", config.network_retry_count);
    Read(root, "http_request_timeout_initial", config.http_request_timeout_initial);
    Read(root, "http_request_timeout_multiplier", config.http_request_timeout_multiplier);
    Read(root, "http_request_timeout_max", config.http_request_timeout_max);
    Read(root, "serverVersion", config.serverVersion);
    Read(root, "smartlook_appId", config.smartlook_appId);
    Read(root, "tenjin_api_key", config.tenjin_api_key);
    Read(root, "moderator_user", config.moderator_user);
    Read(root, "moderator_pass", config.moderator_pass);
    Read(root, "js_bundle_key", config.js_bundle_key);
    Read(root, "js_cache_password", config.js_cache_password);
    Read(root, "support_mail", config.support_mail);
    Read(root, "attribution_GooglePlay", config.attribution_GooglePlay);
    Read(root, "attribution_other", config.attribution_other);
    Read(root, "revenue_GooglePlay", config.revenue_GooglePlay);
    Read(root, "revenue_other", config.revenue_other);
    config.base_url = ReadServers(root.child("base_url"));
    config.onesignal_android_appID = ReadByConnection(root.child("onesignal_android_appID"), "key");
    config.metrix_android_appID = ReadByConnection(root.child("metrix_android_appID"), "appID");
    for (const pugi::xml_node id : root.child("ad_ids").children("id"))
        config.adIds.Set(id.attribute("name").value(), Trim(id.child_value()));
    for (const char* name : linkNames)
        config.urls.Set(name, Trim(root.child_value(name)));

    config.Validate();
    return config;
}

std::vector<ServerConnectionInfo> AppConfig::servers() const {
    std::vector<ServerConnectionInfo> found = base_url;
    std::erase_if(found, [this](const auto& server) { return server.connection != connection; });
    return found;
}

void AppConfig::Validate() const {
    if (servers().empty())
        throw ConfigurationError("base_url lists no server for the connection " + EnumName(connection));
    for (const ServerConnectionInfo& server : base_url)
        if (!server.url.starts_with("http://") && !server.url.starts_with("https://"))
            throw ConfigurationError("'" + server.url + "' is not an http or https address");
    if (network_retry_count < 1 || http_request_timeout_initial < 1 || http_request_timeout_multiplier < 1 ||
        http_request_timeout_max < 1)
        throw ConfigurationError("network_retry_count and the three http_request_timeout values must be at least 1");
}

} // namespace marnavo
