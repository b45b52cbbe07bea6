#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/Events.h"

#include <span>

namespace marnavo {

class StorePack;

// The client's side of the piggy bank, whose state, savings and end the bundle keeps. It follows the states that the
// bundle reports, counts down to the end while the bank is full, opens the popups, and plans the reminder.
class PiggyBankController : public LoadingStateHandler, public Singleton<PiggyBankController> {
public:
    MARNAVO_NESTED_ENUM(State, none, filling, purchasable, full, expired);

    // Each second of the countdown of a full bank, with the seconds left as its offset.
    Events::TimeChangeHandler RemindingTimeChange;

    State currentState() const { return _currentState; }
    // The key of the bundle that sells the bank; empty until the bundle has told it.
    const std::string& packName() const { return _packName; }
    int localNotificationReminderTime() const { return _localNotificationReminderTime; }

    // Only while the bank is filling, purchasable or full.
    void OpenPopup();
    void OpenInfoPopup();
    Task<int> GetCapacity();
    Task<int> GetCurrencyAmount();
    // In Unix seconds.
    Task<int> GetEndDate();
    // False, and logged, for any failure.
    Task<bool> IsPiggyBankButtonVisible();
    // The bundle's prefix followed by the name of the current state.
    Task<std::string> GetDescriptionLocalizationKey();
    // The first of the shop's bundles that has the bank's key; null while there is none, or the key is unknown.
    std::shared_ptr<StorePack> GetStorePack(std::span<const std::shared_ptr<StorePack>> bundles) const;
    // The bundle's part of a bought piggy bank.
    Task<> PurchaseShopPack();
    // Plans the reminder of a full bank; returns at once.
    void SetLocalNotificationReminder();
    void UpdateState();

protected:
    void OnCreated() override;
    Task<> OnLoaderKilled() override;

private:
    Task<> Initialize();
    Task<> ReadPackName();
    void StateUpdated(const Any& data);
    void CurrencyChanged();
    Task<> StartPurchaseCountdown();
    Task<> CountdownTick(int remaining);
    Task<> ScheduleReminder();

    State _currentState = State::none;
    std::string _packName;
    int _localNotificationReminderTime = 0;
};

} // namespace marnavo
