/*
 * Mirrors the piggy bank that the bundle keeps. Bundle events bring the state in, StateUpdated
 * stores it, and the indicator is told to redraw; entering the full state also starts a countdown,
 * whose ticks go out through RemindingTimeChange and whose end asks the bundle to update the
 * state. Amounts, capacity and end date are fetched on each call and not cached, while the pack
 * name and the reminder time are read once the loader is gone. Much of the work runs in tasks that
 * nobody awaits, so members may still hold their defaults when they are read.
 */
#include "progress/piggybank/PiggyBankController.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/device/LocalNotificationManager.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeManagerCore.h"
#include "jshost/JsScript.h"
#include "jshost/JsScriptClientEvents.h"
#include "model/StorePack.h"
#include "progress/piggybank/PiggyBankIndicator.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

using State = PiggyBankController::State;

// By its name, or by its number.
std::optional<State> ParseState(const std::string& text) {
    // A text such as "full" matches by name, while "2" falls through to the cast. Text that is
    // neither gives no state, and StateUpdated relies on that.
    if (const auto named = ParseEnum<State>(text))
        return named;
    if (const auto number = ParseInt(text))
        return static_cast<State>(*number);
    return std::nullopt;
}

std::string TextOf(const Any& data, std::string_view member) {
    return data.Has(member) ? data[member].ToString() : std::string();
}

} // namespace

void PiggyBankController::OnCreated() {
    JsScriptClientEvents::PiggyBankStateUpdated.Add(this, &PiggyBankController::StateUpdated);
    JsScriptClientEvents::PiggyBankCurrencyChanged.Add(this, &PiggyBankController::CurrencyChanged);
    LoadingStateHandler::OnCreated();
}

Task<> PiggyBankController::OnLoaderKilled() {
    // Started without being awaited, so loading does not wait for the bundle. On a map visit it is
    // skipped: the pack name stays empty and the reminder time 0.
    if (!AppController::MAP_VISIT())
        Initialize();
    return LoadingStateHandler::OnLoaderKilled();
}

// The bundle hears the three calls in this order, since it runs its jobs one after the other.
Task<> PiggyBankController::Initialize() {
    co_await JsScript::PiggyBankController::RegisterPlayer();
    // Not awaited, so the next request goes out without waiting for this answer. Until the answer
    // comes, GetStorePack returns null.
    ReadPackName();
    _localNotificationReminderTime =
        (co_await JsScript::PiggyBankController::GetLocalNotificationReminderTime()).AsInt();
}

Task<> PiggyBankController::ReadPackName() {
    _packName = (co_await JsScript::PiggyBankController::GetPiggyBankPackageName()).AsString();
}

void PiggyBankController::StateUpdated(const Any& data) {
    const auto state = ParseState(TextOf(data, "state"));
    if (!state)
        return;
    // Stored before the previous state is checked: a report without a readable previous state
    // still changes the state, but starts no countdown and redraws nothing from here.
    _currentState = *state;
    const auto previous = ParseState(TextOf(data, "previousState"));
    if (!previous)
        return;
    // Only the step into full starts a countdown. Going from purchasable to full starts one; a
    // repeated report of full to full does not add a second.
    if (_currentState == State::full && *previous != State::full)
        StartPurchaseCountdown();
    UpdateState();
}

void PiggyBankController::CurrencyChanged() {
    UpdateState();
}

void PiggyBankController::UpdateState() {
    if (const auto indicator = PiggyBankIndicator::instance())
        indicator->UpdateIndicator();
}

// An end that has passed starts nothing: the bank stays full until the bundle reports otherwise.
Task<> PiggyBankController::StartPurchaseCountdown() {
    // Both times are in Unix seconds: an end of 1000 at time 940 leaves 60.
    const int left = (co_await GetEndDate()) - TimeManagerCore::UtcNowTimestamp();
    if (left > 0)
        StartCountdown(left, [this](int remaining, int, int) { CountdownTick(remaining); });
}

Task<> PiggyBankController::CountdownTick(int remaining) {
    // Zero is raised too, since the indicator needs it to drop its subscription and hide the
    // timer. The seconds left travel in the offset, and utcNow is just set to 0.
    if (remaining >= 0)
        RemindingTimeChange.Raise(TimeManager::instance().get(), {.utcNow = 0, .offset = remaining});
    if (remaining > 0)
        co_return;
    // Reached when the time is up. The state is not changed here; a new one arrives through
    // StateUpdated once the bundle reports it.
    co_await JsScript::PiggyBankController::UpdateState();
}

void PiggyBankController::OpenPopup() {
    if (_currentState == State::filling || _currentState == State::purchasable || _currentState == State::full)
        _popupManager()->Add(PopupType::piggyBank);
}

void PiggyBankController::OpenInfoPopup() {
    _popupManager()->Add(PopupType::piggyBankInfo);
}

Task<int> PiggyBankController::GetCapacity() {
    co_return (co_await JsScript::PiggyBankController::GetCapacity()).AsInt();
}

Task<int> PiggyBankController::GetCurrencyAmount() {
    co_return (co_await JsScript::PiggyBankController::GetCurrencyAmount()).AsInt();
}

Task<int> PiggyBankController::GetEndDate() {
    co_return (co_await JsScript::PiggyBankController::GetEndDate()).ToInt32();
}

Task<bool> PiggyBankController::IsPiggyBankButtonVisible() {
    try {
        const JsValue visible = co_await JsScript::PiggyBankController::IsPiggyBankButtonVisible();
        co_return visible.AsBoolean();
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("PiggyBank => An error occurred during IsPiggyBankButtonVisible: ") +
                            error.what());
    }
    co_return false;
}

Task<std::string> PiggyBankController::GetDescriptionLocalizationKey() {
    const JsValue prefix = co_await JsScript::PiggyBankController::GetTextLocalizationPrefixKey();
    // The state is read after the wait, so the key fits the state at that moment. A prefix of
    // "bank_" gives "bank_full" for a full bank.
    co_return prefix.AsString() + EnumName(_currentState);
}

std::shared_ptr<StorePack>
PiggyBankController::GetStorePack(std::span<const std::shared_ptr<StorePack>> bundles) const {
    // Without this check an unknown name would match a pack whose key is empty.
    if (_packName.empty())
        return nullptr;
    // The projection reads the key through each pointer, so the span must not hold null packs.
    const auto found = std::ranges::find(bundles, _packName, [](const auto& pack) { return pack->key; });
    return found == bundles.end() ? nullptr : *found;
}

Task<> PiggyBankController::PurchaseShopPack() {
    co_await JsScript::PiggyBankController::PurchaseShopPackage();
}

void PiggyBankController::SetLocalNotificationReminder() {
    ScheduleReminder();
}

Task<> PiggyBankController::ScheduleReminder() {
    if (_currentState != State::full)
        co_return;
    // SetLocalNotificationReminder does not await this task, so a failure has to be caught and
    // logged here; no caller would see it.
    try {
        const int end = co_await GetEndDate();
        const int left = std::max(0, end - TimeManagerCore::UtcNowTimestamp());
        // With 7200 seconds left and a reminder time of 3600, the notification comes in 3600
        // seconds. With 1800 left the delay is -1800, the moment has passed and nothing is
        // planned. A delay of exactly 0 is still planned.
        const int delay = left - _localNotificationReminderTime;
        if (delay < 0)
            co_return;
        LocalNotificationManager::ScheduleLocalNotification(
            Localization::instance()->GetString("piggyBank_local_notification_reminder_message"), delay, {},
            LocalNotificationManager::sixtyDays, true);
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("PiggyBank => An error occurred during SetLocalNotification: ") + error.what());
    }
}

} // namespace marnavo
