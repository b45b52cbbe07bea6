/*
 * Schedules the device's local notifications from the state of the player's buildings, harbor ship
 * and daily reward. One pass over the map elements schedules construction reminders at once and
 * gathers factory and ship times in an Outlook, which becomes reminders after the loop. Come-back
 * reminders are added only when neither gave any, and the daily reward and the piggy bank follow
 * in either case. The slot flags belong to the planner and are not set back after a run, so a slot
 * that is taken stays taken for as long as the planner lives.
 */
#include "social/reminders/ReminderPlanner.h"

#include "base/Random.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/device/LocalNotificationManager.h"
#include "core/time/TimeManagerCore.h"
#include "map/SceneManager.h"
#include "map/buildings/Factory2.h"
#include "map/buildings/Ports.h"
#include "map/harbor/Ship.h"
#include "model/BuildingsRules.h"
#include "model/Player.h"
#include "model/Producer.h"
#include "progress/piggybank/PiggyBankController.h"
#include "rules/ScriptEngine.h"
#include "ui/localization/Localization.h"

namespace marnavo {
namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int day = 24 * hour;
constexpr int departureWarningMinutes = 15;

// Seconds from now; negative for what is not going to happen.
struct Outlook {
    int products = -1;
    int shipArrival = -1;
    // Already less the warning time: with 3600 seconds to the deadline this is 3600 - 900 = 2700.
    int shipDeparture = -1;
};

std::string Text(std::string_view key, const AnyList& arguments = {}) {
    return Localization::instance()->GetString(key, arguments);
}

void Schedule(const std::string& message, std::int64_t delay) {
    LocalNotificationManager::ScheduleLocalNotification(message, delay);
}

// Empty for a kind that is not worth a reminder.
std::string ConstructionMessage(const Building& building) {
    const std::string& kind = building.assetRules().notifType;
    // Repairs pass without asking the formula; while it is true, each other kind gets the empty
    // message.
    if (kind != "repair" && ScriptEngine::instance()->EvaluateFormula("is_reduce_notifications").AsBool())
        return {};
    // A kind that is not in this list shares the text of "notification_factory".
    const bool hasOwnText =
        kind == "repair" || kind == "residency" || kind == "land" || kind == "animal" || kind == "character";
    return Text("notification_" + (hasOwnText ? kind : "factory"), {Text(building.typeString)});
}

void Inspect(const Building& building, Outlook& outlook) {
    if (const auto* factory = dynamic_cast<const Factory2*>(&building)) {
        // The largest remaining time wins, so one reminder comes when the last busy factory is
        // done. Factories with 300 and 900 seconds left give 900.
        if (factory->workingState() == FactoryProductState::busy)
            outlook.products = std::max(outlook.products, factory->producer()->remainingTime());
    } else if (const auto* harbor = dynamic_cast<const Harbor*>(&building); harbor && harbor->harborShip) {
        const HarborShip& ship = *harbor->harborShip;
        if (ship.state == Ship::State::enrolledShipComing)
            outlook.shipArrival = ship.remainingTimeToArrival();
        else if (ship.state == Ship::State::haveShipLoading)
            outlook.shipDeparture = ship.remainingTimeToDeadLine() - departureWarningMinutes * minute;
    }
}

// Whether anything was worth a reminder.
bool ScheduleOutlook(const Outlook& outlook) {
    // The initial -1 fails all three tests, so what was not found on the map schedules nothing.
    // Products that are ready within a minute are left out too.
    const bool products = outlook.products > minute;
    const bool arrival = outlook.shipArrival > 3 * minute;
    // With 900 seconds or less to the deadline the value is 0 or below, as the moment for the
    // warning has come or gone.
    const bool departure = outlook.shipDeparture >= 1;
    if (products)
        Schedule(Text("notification_products"), outlook.products);
    if (arrival)
        Schedule(Text("notification_harbor_arrived"), outlook.shipArrival);
    if (departure)
        Schedule(Localization::GetNumbers(Text("notification_harbor_leaving", {departureWarningMinutes})),
                 outlook.shipDeparture);
    return products || arrival || departure;
}

void ScheduleComeBackReminders() {
    const std::string prefix = "notification_reminder_";
    // Without any indexed text there is nothing to draw from, and no come-back reminder is
    // scheduled.
    const std::optional<int> last = Localization::instance()->GetIndexedKeysEndIndex(prefix, 0);
    if (!last)
        return;
    // Each delay draws its own text, so the same one can come up more than once.
    for (const int delay : {day, 3 * day, 7 * day})
        Schedule(Text(prefix + ToString(Random::Range(0, *last + 1))), delay);
}

} // namespace

Task<> ReminderPlanner::ScheduleLocalNotifications() {
    bool anythingScheduled = false;
    Outlook outlook;
    for (const Ref<MapElement>& element : SceneManager::instance()->mapElements.all()) {
        const Ref<Building> building = element.As<Building>();
        if (!building)
            continue;
        if (building->state() == BuildingState::underConstruction)
            anythingScheduled |= ScheduleConstruction(*building);
        Guarded([&] { Inspect(*building, outlook); });
    }
    // ScheduleOutlook has to stand first: behind a test of anythingScheduled, the short circuit
    // would skip the product and ship reminders whenever a construction had one.
    if (!ScheduleOutlook(outlook) && !anythingScheduled)
        ScheduleComeBackReminders();

    co_await ScheduleDailyReward();
    if (const auto piggyBank = PiggyBankController::instance())
        piggyBank->SetLocalNotificationReminder();
}

bool ReminderPlanner::ScheduleConstruction(const Building& building) {
    const std::string message = ConstructionMessage(building);
    const int remaining = building.constructionRemainingTime();
    if (!CheckTimeSlot(remaining) || message.empty())
        return false;
    Schedule(message, remaining);
    return true;
}

Task<> ReminderPlanner::ScheduleDailyReward() {
    // Collected 10 hours ago, the reward is announced in 14 hours; collected 23 hours ago, the 1
    // hour that is left is raised to 3.
    const std::int64_t first = std::max<std::int64_t>(GetRemainingTimeFromDailyReward(24), 3 * hour);
    const std::int64_t breakChain = GetRemainingTimeFromDailyReward(45);
    LocalNotificationManager::ScheduleLocalNotification(Text("notification_daily_reward"), first, {},
                                                        breakChain - first, GetSoundState(first));

    const int lastDay = co_await Player::instance()->GetMaxDailyRewardIteration();
    // A chain that is broken already has a time in the past, at which the device would show the warning at once.
    if (Player::instance()->dailyRewardIteration < lastDay && breakChain > 0)
        LocalNotificationManager::ScheduleLocalNotification(Text("notification_breakchain_daily_reward"), breakChain,
                                                            {}, 3 * hour, GetSoundState(breakChain));
}

bool ReminderPlanner::CheckTimeSlot(int seconds) {
    // The upper end belongs to this slot: 600 seconds are near, 601 are medium. std::exchange
    // returns the old flag and clears it, so only the first caller gets true.
    if (seconds > 0 && seconds <= 10 * minute)
        return std::exchange(nearSlotTimeIsEmpty, false);
    if (seconds > 10 * minute && seconds < 3 * hour)
        return std::exchange(mediumSlotTimeIsEmpty, false);
    // The comparison comes before the exchange, so a time of zero or less returns false and leaves
    // the far slot free.
    return seconds > 3 * hour && std::exchange(farSlotTimeIsEmpty, false);
}

std::int64_t ReminderPlanner::GetRemainingTimeFromDailyReward(int hours) {
    const std::int64_t span = std::int64_t{hours} * hour;
    const std::int64_t now = TimeManagerCore::UtcNowTimestamp();
    const std::int64_t collected = Player::instance()->dailyRewardLastCollected;
    Ulvlogger::LogFormat("RemainingTimeDRSeconds: {0} - ({1} - {2})", span, now, collected);
    // Negative once the span is over, which callers must allow for: 30 hours after collecting, 24
    // gives -6 hours and 45 gives 15 hours, both in seconds.
    return span - (now - collected);
}

bool ReminderPlanner::GetSoundState(std::int64_t seconds) {
    // An hour that can't be parsed counts as 0, which is night.
    const int localHour = ParseInt(FormatLocalTime(Clock::Now() + std::chrono::seconds(seconds), "%H")).value_or(0);
    // Whole hours are compared, so the day runs from 8:00 to 21:59.
    return localHour >= 8 && localHour <= 21;
}

} // namespace marnavo
