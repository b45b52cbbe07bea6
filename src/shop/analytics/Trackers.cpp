/*
 * Sends levels, watched ads and purchases to Tenjin, Kochava, Metrix and Singular through
 * AnalyticsServices, and reads install ids and attribution back from the first three. Tracking
 * calls mostly start a coroutine without waiting for it; the coroutine passes an activity gate and
 * then sends. For Tenjin and Metrix the gate is Initialize, which itself awaits IsActive; Kochava
 * awaits IsActive directly, and Singular has no gate. IsActive keeps the bundle's answer in the
 * tracker and loads the retry settings that GetAttributionInfoAsync hands to RetryHelper, so it
 * has to run first.
 */
#include "shop/analytics/Trackers.h"

#include "base/Format.h"
#include "base/ProcessState.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "jshost/JsScript.h"

#include <nlohmann/json.hpp>

namespace marnavo {
namespace {

// Tenjin's own levels, matched exactly by TrackLevelUp. Kochava and Singular go by the wider
// IsMilestoneLevel instead.
constexpr int milestoneLevels[] = {5, 10, 15};

// In these markets TrackPurchaseByKochava reports the store's price and currency. No market is
// both here and in IsHomeStore, and one that is in neither gets no Kochava purchase event.
bool IsGlobalStore(Market market) {
    using enum Market;
    return market == GooglePlay || market == AppStore || market == ZovaGooglePlay || market == ZovaAppStore ||
           market == DorvanaGooglePlay || market == DorvanaAppStore;
}

// GooglePlayZarinPal belongs here and not with the other Google Play markets, so its purchases are
// reported from the record's scaled "Revenue" rather than from the store's price.
bool IsHomeStore(Market market) {
    using enum Market;
    return market == Cafebazaar || market == Myket || market == Sibche || market == Sibapp ||
           market == GooglePlayZarinPal;
}

} // namespace

// The first half has no lower bound, so zero and negative levels pass too. Level 12 fails because
// 12 % 5 is 2, 20 passes, and 35 fails because it is above 30.
bool IsMilestoneLevel(int level) {
    return level <= 10 || (level <= 30 && level % 5 == 0);
}

// The attribution base

Task<bool> BaseAttributionProvider::IsActive() {
    try {
        // The stored answer, on or off, is returned without asking the bundle again.
        if (isActiveChecked)
            co_return isActiveValue;
        const bool active = (co_await JsScript::Analytics::IsTrackerActive(trackerName)).AsBoolean();
        // The flag is set only once the bundle has answered. If the question itself throws, the
        // flag stays false and the next call asks again.
        isActiveChecked = true;
        isActiveValue = active;
        // Loaded along with the answer, because GetAttributionInfoAsync reads these three fields
        // right after IsActive returns.
        co_await GetRetrySettingsFromJsScript();
        co_return isActiveValue;
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("BaseAttributionProvider.IsActive: Exception occurred - ") + error.what());
    }
    co_return false;
}

// The three numbers are fetched one after another under the tracker's name, and an exception here
// ends up in the catch of IsActive. Until they arrive the fields hold their initial 0.
Task<> BaseAttributionProvider::GetRetrySettingsFromJsScript() {
    waitSeconds = (co_await JsScript::Analytics::GetTimerAmountForAttributionInfo(trackerName)).AsInt();
    maxRetries = (co_await JsScript::Analytics::GetRetryCountForAttributionInfo(trackerName)).AsInt();
    delaySeconds = (co_await JsScript::Analytics::GetSleepTimeForAttributionInfo(trackerName)).AsInt();
}

Task<AttributionInfo> BaseAttributionProvider::GetAttributionInfoAsync() {
    try {
        // This has to come before the retry call: it also fills waitSeconds, maxRetries and
        // delaySeconds, which would otherwise still be 0 on the first use.
        if (!co_await IsActive()) {
            Ulvlogger::Log(trackerName + " tracker is not active. Skipping attribution retrieval.");
            co_return AttributionInfo{};
        }
        // Each attempt calls the derived tracker's GetAttributionInfoCore. The lambda holds a bare
        // `this`, so the tracker must live until the retries end; the instances come from
        // ProcessState.
        co_return co_await RetryHelper::RunWithRetry<StringMap>([this] { return GetAttributionInfoCore(); },
                                                                waitSeconds, maxRetries, delaySeconds);
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("BaseAttributionProvider.GetAttributionInfoAsync: Exception occurred - ") +
                            error.what());
    }
    // Reached only after an exception, so the caller gets the same default answer as for an
    // inactive tracker.
    co_return AttributionInfo{};
}

// Turns the callback of AnalyticsServices::Ask into something that can be awaited. The callback
// holds its own copy of the task source, and the coroutine stays suspended until SetResult is
// called.
Task<StringMap> BaseAttributionProvider::AskService(AnalyticsQuestion question) {
    const TaskSource<StringMap> answer;
    AnalyticsServices::Ask(service, question, [answer](const StringMap& told) { answer.SetResult(told); });
    co_return co_await answer.task();
}

void BaseAttributionProvider::SendEvent(const std::string& eventName, StringMap values) {
    AnalyticsServices::Send({service, "event", eventName, std::move(values)});
}

// Tenjin

TenjinManager::TenjinManager() : BaseAttributionProvider(AnalyticsService::Tenjin, "tenjin") {}

Ref<TenjinManager> TenjinManager::instance() {
    return ProcessState<TenjinManager>();
}

// Maps an ad service's class name to the name used in Tenjin events, so "AdMobAdsService" gives
// "AdMob". A name outside the table comes back unchanged, so a new ad service is still tracked,
// under its raw name.
std::string TenjinManager::ParseAdsProviderName(const std::string& videoSource) {
    const StringMap networks{{"ApplovinAdsService", "AppLovin"}, {"AppodealAdsService", "Appodeal"},
                             {"AdMobAdsService", "AdMob"},       {"TapsellMidationService", "TapsellMediation"},
                             {"EngineAdsService", "EngineAds"},  {"VungleAdsService", "Vungle"},
                             {"AdiveryAdsService", "Adivery"},   {"ChartboostAdsService", "Chartboost"}};
    return networks.GetOr(videoSource, videoSource);
}

// The gate for the other Tenjin calls: true means active and connected. It may be called before
// each send, since "connect" is skipped once isInitialized is set.
Task<bool> TenjinManager::Initialize() {
    if (!co_await IsActive())
        co_return false;
    // There is no co_await between this check and the line that sets the flag, so another
    // coroutine cannot be resumed in between on the same thread and connect a second time.
    if (isInitialized)
        co_return true;
    try {
        tenjinApiKey = AppController::appConfig().tenjin_api_key;
        // An empty key is turned into an exception so that it takes the same path as a failed
        // connect: it is logged, isInitialized stays false, and the next call tries again.
        if (tenjinApiKey.empty())
            throw std::runtime_error("no API key is configured");
        AnalyticsServices::Send({service, "connect", "", {{"developmentMode", Format("{0}", AppConfig::DEBUG())}}});
        Ulvlogger::Log("Tenjin initialized!");
        isInitialized = true;
    } catch (const std::exception& error) {
        Ulvlogger::LogError(
            std::string("ERROR: TenjinManager/InitializeTenjin failed to initialize Tenjin with error ") +
            error.what());
    }
    co_return isInitialized;
}

// One attempt for the retry helper. An empty map means that the tracker is off or could not
// connect; an exception from the question is left to the caller.
Task<StringMap> TenjinManager::GetAttributionInfoCore() {
    if (!co_await Initialize())
        co_return StringMap{};
    co_return co_await AskService(AnalyticsQuestion::attribution);
}

// Gives an empty string when the tracker is off or not connected, and also when the service's
// answer has no "id".
Task<std::string> TenjinManager::GetInstallationId() {
    std::string id;
    if (co_await Initialize()) {
        id = (co_await AskService(AnalyticsQuestion::installId)).GetOr("id");
        Ulvlogger::Log("GetInstallationId: Tenjin install id is " + id);
    }
    co_return id;
}

// The callers drop the returned task, so both strings are taken by value: the coroutine may still
// be suspended in Initialize when the caller's strings are gone. The second string is only the log
// line for a tracker that is off.
Task<> TenjinManager::Track(std::string eventName, std::string inactiveLine) {
    if (!co_await Initialize()) {
        Ulvlogger::Log(inactiveLine);
        co_return;
    }
    try {
        SendEvent(eventName);
    } catch (const std::exception& error) {
        Ulvlogger::LogError(
            "ERROR: TenjinManager/SendEvent An exception occurred in Tenjin while trying to send event \"" + eventName +
            "\" By Tenjin.\n" + error.what());
    }
}

// For "VungleAdsService" the event is "RewardedAdComplete_Vungle".
void TenjinManager::TrackVideoAds(const std::string& videoSource) {
    Track("RewardedAdComplete_" + ParseAdsProviderName(videoSource), "TrackVideoAds: Tenjin tracking is not active.");
}

// The same path as the video ads with another prefix, so "AdMobAdsService" gives
// "InterstitialAdComplete_AdMob".
void TenjinManager::TrackBannerAds(const std::string& videoSource) {
    Track("InterstitialAdComplete_" + ParseAdsProviderName(videoSource),
          "TrackBannerAds: Tenjin tracking is not active.");
}

// Level 10 sends "level_up_10". Level 11 sends nothing and does not even reach the activity check.
void TenjinManager::TrackLevelUp(int level) {
    if (std::ranges::find(milestoneLevels, level) != std::end(milestoneLevels))
        Track(Format("level_up_{0}", level), "TrackLevelUp: Tenjin tracking is not active.");
}

void TenjinManager::SendPurchaseEvent(AnyMap parameters) {
    SendPurchase(std::move(parameters));
}

// Offers the purchase to three variants without awaiting them, each with its own copy of the
// record. Each variant asks the bundle for itself, so one purchase can lead to none, one or
// several messages.
Task<> TenjinManager::SendPurchase(AnyMap parameters) {
    if (!co_await Initialize())
        co_return;
    SendPurchaseEventWithCustomEvent(parameters);
    SendPurchaseEventWithGooglePlayEvent(parameters);
    SendPurchaseEventWithAmazonEvent(parameters);
}

Task<> TenjinManager::SendPurchaseEventWithCustomEvent(AnyMap parameters) {
    return SendPurchaseVariant("CustomEvent", std::move(parameters));
}

Task<> TenjinManager::SendPurchaseEventWithGooglePlayEvent(AnyMap parameters) {
    return SendPurchaseVariant("GooglePlay", std::move(parameters));
}

Task<> TenjinManager::SendPurchaseEventWithAmazonEvent(AnyMap parameters) {
    return SendPurchaseVariant("Amazon", std::move(parameters));
}

// The bundle decides twice: first whether this variant is sent at all, then what it contains.
// Nothing from the purchase record is sent directly; the message is built from the bundle's JSON.
Task<> TenjinManager::SendPurchaseVariant(std::string variant, AnyMap parameters) {
    if (!co_await Initialize())
        co_return;
    try {
        // The bundle knows the variants by joined names: "tenjinCustomEvent", "tenjinGooglePlay"
        // and "tenjinAmazon".
        const std::string name = trackerName + variant;
        const std::string market = EnumName(AppController::market());
        if (!(co_await JsScript::Analytics::ShouldSendPurchaseEventToTracker(name, market, parameters)).AsBoolean())
            co_return;
        const std::string json =
            (co_await JsScript::Analytics::GetCustomRevenueData(name, market, parameters)).AsJsonString();
        const auto data = nlohmann::json::parse(json);
        // Reads a field as plain text whether the bundle wrote it as a string or a number: both
        // "3" and 3 give 3 without quotes. A missing key makes `at` throw, and the catch below
        // then drops the message.
        const auto text = [&](const char* key) {
            const auto& value = data.at(key);
            return value.is_string() ? value.get<std::string>() : value.dump();
        };
        if (variant == "CustomEvent") {
            // The custom event carries a whole number, so a revenue that ParseInt refuses is
            // thrown and logged instead of being rounded.
            const auto revenue = ParseInt(text("Revenue"));
            if (!revenue)
                throw std::invalid_argument("the revenue " + text("Revenue") + " is not a whole number");
            SendEvent(text("EventName"), {{"value", ToString(*revenue)}});
            Ulvlogger::LogFormat("Tracking purchase by Tenjin: event name: {0} and revenue: {1}", text("EventName"),
                                 *revenue);
            co_return;
        }
        // From here on the variant is GooglePlay or Amazon, and both need the same four fields.
        // The variant name itself is the kind of message, with the product id in the place of the
        // event name.
        const auto quantity = ParseInt(text("quantity"));
        if (!quantity)
            throw std::invalid_argument("the quantity is not a whole number");
        AnalyticsServices::Send({service,
                                 variant,
                                 text("productId"),
                                 {{"currencyCode", text("currencyCode")},
                                  {"quantity", ToString(*quantity)},
                                  {"unitPrice", text("unitPrice")}}});
        Ulvlogger::Log((variant == "GooglePlay" ? "Tracking purchase by Tenjin: GooglePlay purchase event with data "
                                                : "Tracking purchase by Tenjin: Amazon purchase event with data ") +
                       json);
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("An exception occured in AnalyticManager while trying to Track Purchase By "
                                        "Tenjin.\n") +
                            error.what());
    }
}

// Kochava

Ref<KochavaManager> KochavaManager::instance() {
    return ProcessState<KochavaManager>();
}

// Reduces the service's answer to the single key "Attributed". Only the exact text "True" counts
// as attributed; a missing key or another spelling counts as not. An empty map means that the
// tracker is off or the question failed.
Task<StringMap> KochavaManager::GetKochavaAttributionInfo() {
    try {
        if (!co_await IsActive())
            co_return StringMap{};
        const StringMap told = co_await AskService(AnalyticsQuestion::attribution);
        co_return StringMap{{"Attributed", Format("{0}", told.GetOr("Attributed", "False") == "True")}};
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("GetKochavaAttributionInfo: failed to get the attribution info with error ") +
                            error.what());
    }
    co_return StringMap{};
}

// An empty id stands for an inactive tracker, a failed question or an answer without "id". The
// catch covers the activity check as well as the question.
Task<std::string> KochavaManager::GetKochavaInstallId() {
    try {
        if (!co_await IsActive())
            co_return std::string();
        const std::string id = (co_await AskService(AnalyticsQuestion::installId)).GetOr("id");
        Ulvlogger::Log("GetKochavaInstallId: Kochava install id is " + id);
        co_return id;
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("GetKochavaInstallId: failed to get the install id with error ") +
                            error.what());
    }
    co_return std::string();
}

// Takes its arguments by value because the callers do not await it and their temporaries are gone
// before it resumes.
Task<> KochavaManager::SendWhenActive(std::string eventName, std::string inactiveLine, StringMap values) {
    if (co_await IsActive())
        SendEvent(eventName, std::move(values));
    else
        Ulvlogger::Log(inactiveLine);
}

void KochavaManager::TrackLevelByKochava(int level) {
    try {
        Ulvlogger::Log("Kochava: tracked Level  " + ToString(level));
        // The log line above is written for each level, but only a milestone is sent, for example
        // as "Level 15".
        if (IsMilestoneLevel(level))
            SendWhenActive("Level " + ToString(level), "TrackLevelByKochava: Kochava tracking is not active.");
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("An exception occured in AnalyticManager while trying to Track levels By "
                                        "Kochava.\n") +
                            error.what());
        // Unlike the ad and purchase methods, this one passes the exception on after logging it,
        // so the caller has to expect it.
        throw;
    }
}

void KochavaManager::TrackVideoAdsByKochava(const std::string& videoSource) {
    try {
        SendWhenActive("VideoAds Source:" + videoSource, "TrackVideoAdsByKochava: Kochava tracking is not active.");
        Ulvlogger::Log("Watched ads by " + videoSource);
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("An exception occured in AnalyticManager while trying to Track Videos ads "
                                        "Services By Kochava.\n") +
                            error.what());
    }
}

// Picks the message by market: the global stores get the currency and storeRevenue, the home
// stores the whole record. The record is shared with the caller and is changed in the home branch.
Task<> KochavaManager::TrackPurchaseByKochava(std::shared_ptr<StringMap> purchase, double storeRevenue) {
    if (!co_await IsActive()) {
        Ulvlogger::Log("TrackPurchaseByKochava: Kochava tracking is not active.");
        co_return;
    }
    try {
        const Market market = AppController::market();
        if (IsGlobalStore(market)) {
            const std::string name = "purchase_client_global";
            // A reference into the record, which is enough because this branch does not change the
            // record.
            const std::string& currency = purchase->at("Currency");
            SendEvent(name, {{"currency", ToLower(currency)}, {"price", ToString(storeRevenue)}});
            Ulvlogger::LogFormat("Tracking purchase by kochava: event name: {0} currency is:{1} price is: {2}", name,
                                 currency, storeRevenue);
        } else if (IsHomeStore(market)) {
            // storeRevenue is not used in this branch; the amount comes from the record's own
            // text.
            const auto revenue = ParseDouble(purchase->at("Revenue"));
            if (!revenue)
                throw std::invalid_argument("the revenue is not a number");
            // A "Revenue" of 2500000 becomes 250000 and then 2.5. The result replaces the old
            // value in the caller's record, so a second call with the same record would scale it
            // again.
            purchase->Set("Revenue", Format("{0}", static_cast<float>(*revenue) / 10 / 100000));
            // The ordered type keeps the keys in the order in which the record is walked; plain
            // nlohmann::json would sort them by name.
            nlohmann::ordered_json record;
            for (const auto& [key, value] : *purchase)
                record[key] = value;
            SendEvent("purchase_client_myc", {{"data", record.dump()}});
            Ulvlogger::Log("Tracking purchase by kochava: event name: purchase_client_myc " + record.dump());
        }
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("An exception occured in AnalyticManager while trying to Track GlobalPurchase "
                                        "By Kochava.\n") +
                            error.what());
    }
}

// Metrix

Ref<MetrixManager> MetrixManager::instance() {
    return ProcessState<MetrixManager>();
}

// Metrix events are sent under a slug, not their readable name. An unknown name is not an
// exception: it logs a warning and returns "wrong_event_name", so a new event needs its entry in
// this table first.
std::string MetrixManager::GetSlug(const std::string& eventName) {
    const StringMap slugs{
        {"reach_level_10", "qzmva"}, {"reach_level_20", "hxrtd"}, {"has_purchased", "wkpne"}, {"purchase", "jybls"}};
    if (const std::string* slug = slugs.Find(eventName))
        return *slug;
    Ulvlogger::LogWarning("Trying to log an undefined event (" + eventName + ") in Metrix!");
    return "wrong_event_name";
}

// The gate for the other Metrix calls. The connection is looked at on each call, before anything
// is asked of the bundle, so even an initialized tracker gives false while the connection is
// `middleeast`.
Task<bool> MetrixManager::Initialize() {
    if (AppController::connection() == Connection::middleeast)
        co_return false;
    if (!co_await IsActive())
        co_return false;
    if (isInitialized)
        co_return true;
    try {
        AnalyticsServices::Send({service, "initialize", AppController::appConfig().metrix_android()});
        Ulvlogger::Log(trackerName + " initialized!");
        // Set only after the message was sent without an exception; otherwise the next call
        // through the gate tries again.
        isInitialized = true;
    } catch (const std::exception& error) {
        Ulvlogger::LogError("ERROR: " + trackerName + "/Initialize failed to initialize with error " + error.what());
    }
    co_return isInitialized;
}

void MetrixManager::LogPlayerLevel(int playerLevel) {
    LogLevel(playerLevel);
}

Task<> MetrixManager::LogLevel(int playerLevel) {
    if (!co_await Initialize())
        co_return;
    // Metrix has slugs for these two levels only. Another level is logged as a warning and never
    // reaches GetSlug.
    if (playerLevel == 10 || playerLevel == 20)
        SendEvent(GetSlug("reach_level_" + ToString(playerLevel)));
    else
        Ulvlogger::LogWarning("Trying to log undefined player level in Metrix");
}

void MetrixManager::LogAdsData(const std::string& source) {
    LogAds(source);
}

// The source goes into the event name as it is, without GetSlug and without the shortening that
// Tenjin applies.
Task<> MetrixManager::LogAds(std::string source) {
    if (co_await Initialize())
        SendEvent("marnavo_video_ads_" + source);
}

void MetrixManager::LogPurchaseData(double revenue) {
    LogPurchase(revenue);
}

// One purchase makes two messages: a plain event that marks the player as a buyer, and a "revenue"
// message with the amount under a slug of its own.
Task<> MetrixManager::LogPurchase(double revenue) {
    if (!co_await Initialize())
        co_return;
    SendEvent(GetSlug("has_purchased"));
    AnalyticsServices::Send({service, "revenue", GetSlug("purchase"), {{"amount", ToString(revenue)}}});
}

// Returns an empty string when the tracker is off, the question fails or the answer has no "id".
// GetAttributionInfoCore leaves the id out in these cases.
Task<std::string> MetrixManager::getMetrixUserId() {
    if (!co_await Initialize())
        co_return std::string();
    try {
        co_return (co_await AskService(AnalyticsQuestion::installId)).GetOr("id");
    } catch (const std::exception& error) {
        Ulvlogger::LogError("ERROR: " + trackerName + "/getMetrixUserId failed to get user ID from with error " +
                            error.what());
    }
    co_return std::string();
}

// An empty optional means that there was no answer, which differs from an answer with an empty
// map: GetAttributionInfoCore writes its fields only for the latter.
Task<std::optional<StringMap>> MetrixManager::getMetrixProvidedAtributionInfo() {
    if (!co_await Initialize())
        co_return std::nullopt;
    try {
        co_return co_await AskService(AnalyticsQuestion::attribution);
    } catch (const std::exception& error) {
        Ulvlogger::LogError("ERROR: " + trackerName +
                            "/getMetrixProvidedAtributionInfo failed to get attribution data from with error " +
                            error.what());
    }
    co_return std::nullopt;
}

// Joins the user id and the attribution into one map. Both helpers catch a failed question
// themselves, so the failure of one does not keep the other's data out.
Task<StringMap> MetrixManager::GetAttributionInfoCore() {
    StringMap data;
    if (!co_await Initialize())
        co_return data;
    try {
        const std::string userId = co_await getMetrixUserId();
        const std::optional<StringMap> attribution = co_await getMetrixProvidedAtributionInfo();
        if (!userId.empty())
            data.Set("metrix_user_id", userId);
        if (attribution) {
            const std::pair<const char*, const char*> fields[] = {{"_acquisition_ad", "acquisitionAd"},
                                                                  {"_acquisition_ad_set", "acquisitionAdSet"},
                                                                  {"_acquisition_campaign", "acquisitionCampaign"},
                                                                  {"_acquisition_source", "acquisitionSource"},
                                                                  {"_acquisition_sub_id", "acquisitionSubId"},
                                                                  {"_attribution_status", "attributionStatus"}};
            // The service's field names become keys with the tracker's name in front:
            // "acquisitionAd" is stored as "metrix_acquisition_ad". A field missing from the
            // answer still gets its key, with the default of GetOr.
            for (const auto& [suffix, field] : fields)
                data.Set(trackerName + suffix, attribution->GetOr(field));
        }
    } catch (const std::exception& error) {
        Ulvlogger::LogError("ERROR: " + trackerName +
                            "/GetAttributionInfo failed to get attribution data from with error " + error.what());
    }
    co_return data;
}

// Singular

Ref<SingularManager> SingularManager::instance() {
    return ProcessState<SingularManager>();
}

// Sends at once, without a coroutine or an activity check. An exception is logged and then passed
// on to the caller, as in TrackLevelByKochava.
void SingularManager::TrackLevelBySingular(int level) {
    try {
        Ulvlogger::Log("Singular tracker: tracked Level  " + ToString(level));
        if (IsMilestoneLevel(level))
            AnalyticsServices::Send({AnalyticsService::Singular, "event", "Level " + ToString(level)});
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("An exception occured in AnalyticManager while trying to Track levels By "
                                        "Singular.\n") +
                            error.what());
        throw;
    }
}

void SingularManager::TrackVideoAdBySingular(const std::string& videoSource) {
    try {
        AnalyticsServices::Send({AnalyticsService::Singular, "event", "VideoAds Source:" + videoSource});
        Ulvlogger::Log("Singular tracker: watched ads by " + videoSource);
    } catch (const std::exception& error) {
        Ulvlogger::Log(std::string("An exception occured in AnalyticManager while trying to Track Videos ads Services "
                                   "By Singular") +
                       error.what());
    }
}

// "Currency" and "RealPrice" are read with `at`, as required fields, while "ServerResponse" and
// "SKU" are optional.
void SingularManager::TrackPurchaseBySingular(const StringMap& purchase) {
    try {
        const std::string& currency = purchase.at("Currency");
        const std::string& price = purchase.at("RealPrice");
        Ulvlogger::Log("Singular tracker: quantity=1, price=revenue=" + price + ", currency=" + currency);
        // The parsed number is used only as a check. The amount is sent as the original text, so
        // no digits change through a conversion.
        if (!ParseDouble(price))
            throw std::invalid_argument("the price " + price + " is not a number");
        AnalyticsServices::Send({AnalyticsService::Singular,
                                 "revenue",
                                 currency == "IRR" ? "Singular_purchase_IR" : "Singular_purchase_USD",
                                 {{"currency", currency},
                                  {"amount", price},
                                  {"receipt", purchase.GetOr("ServerResponse")},
                                  {"sku", purchase.GetOr("SKU")}}});
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("An exception occured in AnalyticManager while trying to Track Purchase By "
                                        "Singular.\n") +
                            error.what());
    }
}

} // namespace marnavo
