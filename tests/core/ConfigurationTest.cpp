/*
 * Checks how a configuration document is validated, which links and connection it leads to, and
 * how stored preferences are keyed. The tests feed a document to AppConfig::Load or Configure, or
 * put raw values in the fake platform's stores, and read back through AppConfig, AppController and
 * UserPrefs. Configure changes the current connection, and with it the suffix of the preference
 * keys, so its place between the steps matters.
 */
#include "base/Strings.h"
#include "core/UserPrefs.h"
#include "platform/KeyValueStore.h"
#include "support/BareGameTest.h"
#include "ui/localization/Localization.h"

namespace marnavo {
namespace {

using prefKey = UserPrefs::prefKey;
using AppConfigTest = BareGameTest;
using UserPrefsTest = BareGameTest;

TEST_F(AppConfigTest, SaysWhatIsWrongWithADocument) {
    const std::pair<std::string, const char*> cases[] = {
        {"<AppConfig>\n<market>", "line 2"},
        {"<Other/>", "root element"},
        {ConfigurationWith("<market>Bazaar</market>"), "'Bazaar' is not a possible value of market"},
        {ConfigurationWith("<skipTraining>yes</skipTraining>"), "skipTraining"},
        {ConfigurationWith("<connection>local</connection>"), "no server for the connection local"},
        {ConfigurationWith("<network_retry_count>0</network_retry_count>"), "at least 1"},
        {Replace(ConfigurationWith(""), "http://", "file://"), "not an http"},
    };
    for (const auto& [xml, complaint] : cases)
        EXPECT_THAT([&] { AppConfig::Load(xml); },
                    testing::ThrowsMessage<ConfigurationError>(testing::HasSubstr(complaint)));
}

TEST_F(AppConfigTest, ChoosesLinksByEditionLanguageAndMarket) {
    const std::string links = R"(<applicationId>id</applicationId><terms_fa>fa</terms_fa><terms_en>en</terms_en>
        <zova_terms_ar>zova ar</zova_terms_ar><dorvana_terms_ru>dorvana ru</dorvana_terms_ru>
        <rate_Kestrava>kestrava/[appId]</rate_Kestrava><rate_GooglePlay>rate/[appId]</rate_GooglePlay>)";
    // An edition's own link for the language wins, as with zova_terms_ar. Otherwise Persian text
    // goes to Myket only: AppStore with fa_IR gets "en" although terms_fa is there.
    const std::tuple<const char*, Locales, const char*> cases[] = {
        {"Myket", Locales::fa_IR, "fa"},
        {"Myket", Locales::ru_RU, "en"},
        {"Myket", Locales::ar_SA, "en"},
        {"AppStore", Locales::fa_IR, "en"},
        {"ZovaAppStore", Locales::ar_SA, "zova ar"},
        {"DorvanaAppStore", Locales::ru_RU, "dorvana ru"},
    };
    for (const auto& [market, locale, link] : cases) {
        Configure(links + "<market>" + market + "</market>");
        Localization::SetLocale(locale);
        EXPECT_EQ(AppConfig::current().GetSpecificURL("terms"), link) << market;
    }

    // Kestrava has a store link of its own, but its rate link comes from rate_GooglePlay. In both,
    // [appId] becomes the applicationId "id".
    Configure(links + "<market>Kestrava</market>");
    EXPECT_EQ(AppConfig::current().GetStoreURL(), "kestrava/id");
    EXPECT_EQ(AppConfig::current().GetRateURL(), "rate/id");
    // Setting the market directly skips the document, so a value added to the enum is tried here
    // without a new case.
    for (const Market market : EnumValues<Market>()) {
        AppConfig::current().market = market;
        EXPECT_NO_THROW(AppConfig::current().GetStoreURL() + AppConfig::current().GetRateURL() +
                        AppConfig::current().GetBugReportURL())
            << EnumName(market);
    }
}

TEST_F(AppConfigTest, ADeviceAtHomeUsesTheHomeServers) {
    // The time zone turns middleeast into mycountry, except for the DorvanaAppStore market.
    platform.device().timeZone = "IRST";
    Configure("<connection>middleeast</connection>");
    EXPECT_EQ(AppController::connection(), Connection::mycountry);
    Configure("<connection>middleeast</connection><market>DorvanaAppStore</market>");
    EXPECT_EQ(AppController::connection(), Connection::middleeast);
}

TEST_F(UserPrefsTest, KeepsConnectionsApartAndReadsWhatEarlierVersionsWrote) {
    platform.preferences().SetString("salt_iran", "old");
    platform.preferences().SetInt("rate_req_num_iran", 4);
    platform.preferences().SetInt("sfx_sounds_enabled_iran", 1);
    // A stored 0 read without a default gives way to the older 4, while a stored 0 read with a
    // default of 1 stays 0.
    UserPrefs::SetInt(prefKey::rate_req_num, 0);
    UserPrefs::SetInt(prefKey::sfx_sounds_enabled, 0);
    EXPECT_EQ(UserPrefs::GetString(prefKey::salt), "old");
    // HasKey looks only under the present name, though GetString has just found the older one.
    EXPECT_FALSE(UserPrefs::HasKey(prefKey::salt));
    EXPECT_EQ(UserPrefs::GetInt(prefKey::rate_req_num), 4);
    EXPECT_EQ(UserPrefs::GetInt(prefKey::sfx_sounds_enabled, 1), 0);

    Configure("<connection>dev</connection>");
    EXPECT_EQ(UserPrefs::GetString(prefKey::salt), "");
    // Clearing dev must leave the older key, which belongs to mycountry; clearing mycountry
    // further down has to take it along, or "old" would come back.
    UserPrefs::DeleteAll(Connection::dev);
    EXPECT_TRUE(platform.preferences().HasKey("salt_iran"));

    Configure("");
    UserPrefs::DeleteAll(Connection::mycountry);
    EXPECT_EQ(UserPrefs::GetString(prefKey::salt), "");
}

TEST_F(UserPrefsTest, TheCredentialMovesToTheProtectedStore) {
    platform.preferences().SetString("salt_mycountry", "plain");
    EXPECT_EQ(UserPrefs::GetString(prefKey::salt), "plain");

    // Writing puts the value in the protected store and removes the plain copy under the same key.
    UserPrefs::SetString(prefKey::salt, "secret");
    EXPECT_FALSE(platform.preferences().HasKey("salt_mycountry"));
    EXPECT_EQ(platform.protectedStore().GetString("salt_mycountry"), "secret");
    EXPECT_TRUE(UserPrefs::HasKey(prefKey::salt));
    UserPrefs::DeleteKey(prefKey::salt);
    EXPECT_FALSE(UserPrefs::HasKey(prefKey::salt));
}

} // namespace
} // namespace marnavo
