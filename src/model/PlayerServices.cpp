/*
 * Runs the player's fraud reports and daily rewards as coroutines that await the script bundle and
 * then act on its answer. The ids already reported are kept in the user prefs as a JSON object
 * that maps each report type to an array of ids. CanPlayerReportFraud consults that record before
 * a report, and SaveReportData adds to it afterwards.
 */
#include "base/Clock.h"
#include "base/Format.h"
#include "core/UserPrefs.h"
#include "core/analytics/Analytics.h"
#include "core/config/AppConfig.h"
#include "core/net/ServerLink.h"
#include "jshost/JsScript.h"
#include "model/ListRecords.h"
#include "model/Player.h"
#include "model/Requirements.h"
#include "ui/alerts/LogManager.h"

#include <nlohmann/json.hpp>

namespace marnavo {
namespace {

using Json = nlohmann::ordered_json;

// The ids that the player has reported, by the type of report. What is damaged counts as not reported.
Json GetReportDataFromUserPref() {
    // With exceptions turned off, text that can't be parsed gives a discarded value, which is no
    // object and so ends as an empty record.
    const Json reports = Json::parse(UserPrefs::GetString(UserPrefs::prefKey::fraud_report_data), nullptr, false);
    // The callers search and extend each entry as an array, so one entry of another kind makes the
    // whole record count as empty.
    return reports.is_object() && std::ranges::all_of(reports, &Json::is_array) ? reports : Json::object();
}

bool HasReported(const std::string& reportType, const std::string& entityId) {
    const Json ids = GetReportDataFromUserPref().value(reportType, Json::array());
    return std::find(ids.begin(), ids.end(), entityId) != ids.end();
}

bool RefuseReport(const std::string& why) {
    LogManager::instance()->Alert(why, LogManager::Type::error, GUIUtils::GetColor(GUIUtils::Colors::unavailbledRed),
                                  LogManager::AlertPosition::top);
    return false;
}

} // namespace

// The first check that fails decides the alert, so the player sees one message at most. The
// arguments are taken by value because they must outlive the suspensions.
Task<bool> Player::CanPlayerReportFraud(std::string reportType, std::string entityId) {
    if (!(co_await JsScript::Player::canReportFraudAtCurrentLevel()).AsBoolean())
        co_return RefuseReport("fraud_report_level_limit_alert");
    if (!(co_await JsScript::Player::canPlayerReportFraudToday()).AsBoolean())
        co_return RefuseReport("fraud_report_count_limit_alert");
    if (HasReported(reportType, entityId))
        co_return RefuseReport("fraud_report_same_report_limit_alert");
    co_return true;
}

// The script is told of each report, even a repeated one; only the stored id is kept from
// doubling.
Task<> Player::SaveReportData(std::string reportType, std::string entityId) {
    co_await JsScript::Player::playerHasReported();
    if (HasReported(reportType, entityId))
        co_return;
    Json reports = GetReportDataFromUserPref();
    // For a type not seen before, the index creates a null, which push_back turns into an array.
    reports[reportType].push_back(entityId);
    UserPrefs::SetString(UserPrefs::prefKey::fraud_report_data, reports.dump());
}

Task<> Player::CollectDailyReward() {
    co_await JsScript::ShopController::collectDailyRewardAsync();
    // The bundle has stamped the collection, from which the next day's reward is due: the server dates it by the
    // event, which must carry the same second.
    ServerLink::instance()->AddEventAt(
        dailyRewardLastCollected, "OnDailyRewardCollect",
        {{"datetime", FormatLocalTime(Clock::Now(), "%F %T")}, {"timezone", AppConfig::GetTimeZoneStandardName()}});
    Analytics::LogEvent("DailyReward", {{"day", ToString(dailyRewardIteration)}});
}

Task<DailyRewardsData> Player::GetDailyReward(int index) {
    const JsValue reward = co_await JsScript::ShopController::getDailyReward(index);
    co_return DailyRewardsData{index, std::make_shared<Requirements>(JsScriptEngine::ConvertToCounts(reward))};
}

Task<int> Player::GetMaxDailyRewardIteration() {
    co_return (co_await JsScript::ShopController::getMaxDailyRewardIteration()).AsInt();
}

} // namespace marnavo
