/*
 * Changes and announces the player's balances. AddResource and RemoveResource go through
 * ChangeResource, which picks the holder by type: a field here, the profile values for the
 * season's currency, or the storage bank. Spending is a gain with a negative amount.
 * ResourceChange reports the changes, but whether the balance is stored before or after it differs
 * between the methods, so the order of lines in each matters to listeners.
 */
#include "base/Ulvlogger.h"
#include "core/analytics/Analytics.h"
#include "map/buildings/StorageManager.h"
#include "model/Player.h"
#include "model/ProfileKeyValueManager.h"
#include "model/Requirements.h"

namespace marnavo {
namespace {

void WarnWithoutReason(std::string_view variable, Player::Reason reason) {
    // Depends on NotSet and Unknown being the first two reasons of the enum. It only warns; the
    // balance changes all the same.
    if (reason <= Player::Reason::Unknown)
        Ulvlogger::LogWarningFormat("Trying to update variable '{0}', but 'reasonEvent' is {1}.", variable, reason);
}

} // namespace

int Player::GetResourceCount(ResourceType type) const {
    switch (type) {
    case ResourceType::gem: return _pearl;
    case ResourceType::money: return _money;
    case ResourceType::seasonPassCurrency: return _profileKeyValueManager()->passCurrency();
    default: return storage.Count(type);
    }
}

int Player::storageMaxCapacity() const {
    return _storageManager()->storageCapacity();
}

void Player::FireResourceChange(ResourceType type, int newValue, int oldValue) {
    ResourceChange.RaiseGuarded(this, {type, newValue, oldValue});
}

void Player::AddPearl(int amount, Reason reason, const std::string& reasonId) {
    if (amount == 0)
        return;
    WarnWithoutReason("pearl", reason);
    // Stored first: with 50 gems and an amount of -20, listeners are told 30 and 50, and pearl()
    // already returns 30.
    const int previous = std::exchange(_pearl, WrappingAdd(_pearl, amount));
    FireResourceChange(ResourceType::gem, _pearl, previous);
    Analytics::LogResourceEvent("Gem", amount, reason, reasonId);
}

void Player::AddMoney(int amount, Reason reason, const std::string& reasonId) {
    if (amount == 0)
        return;
    WarnWithoutReason("money", reason);
    FireResourceChange(ResourceType::money, WrappingAdd(_money, amount), _money);
    // Adds to the balance afresh instead of storing the announced sum, so a change made by a
    // listener survives. With 100 and a gain of 50, a listener that spends 30 leaves 70, and this
    // line makes it 120.
    _money = WrappingAdd(_money, amount);
    Analytics::LogResourceEvent("Money", amount, reason, reasonId);
}

void Player::AddXP(int amount) {
    if (amount == 0)
        return;
    // Experience is announced twice over: here on ResourceChange, before it is stored, and then by
    // SetXp on XpChange.
    FireResourceChange(ResourceType::xp, WrappingAdd(_xp, amount), _xp);
    SetXp(WrappingAdd(_xp, amount));
}

void Player::SetXp(int value) {
    const int previous = std::exchange(_xp, value);
    if (previous == value)
        return;
    XpChange.Raise(this, {ResourceType::xp, value, previous});
    // The level isn't raised here, so each further change at or above the limit raises LevelUp
    // again. With a limit of 100, going from 95 to 105 raises it, and so does going on to 110.
    if (_xp >= maxXp())
        LevelUp.Raise(this, {ResourceType::xp, _level, _level});
}

void Player::AddLeaguePoint(int amount) {
    if (amount == 0)
        return;
    const int previous = std::exchange(_leaguePoints, WrappingAdd(_leaguePoints, amount));
    FireResourceChange(ResourceType::leaguePoint, _leaguePoints, previous);
}

void Player::ChangeResource(ResourceType type, int amount, Reason reason, const std::string& reasonId) {
    switch (type) {
    case ResourceType::gem: return AddPearl(amount, reason, reasonId);
    case ResourceType::money: return AddMoney(amount, reason, reasonId);
    case ResourceType::seasonPassCurrency: {
        const int previous = GetResourceCount(type);
        _profileKeyValueManager()->SetPassCurrency(WrappingAdd(previous, amount));
        // Reads the balance back, so that the event carries what the manager now holds and not
        // merely the computed sum.
        return FireResourceChange(type, GetResourceCount(type), previous);
    }
    default: return storage.Increase(type, amount);
    }
}

void Player::RepeatResourceChange(ResourceType type, int amount) {
    // The old value is reckoned back from the present one: 15 after a gain of 5 is announced as 15
    // and 10. A gem amount of 0, which AddPearl ignores, is still announced here, with both values
    // equal.
    if (type != ResourceType::money && type != ResourceType::seasonPassCurrency)
        FireResourceChange(type, GetResourceCount(type), WrappingSubtract(GetResourceCount(type), amount));
}

void Player::AddResource(const Requirement& gain, Reason reason, const std::string& reasonId) {
    ChangeResource(gain.type(), gain.count, reason, reasonId);
    RepeatResourceChange(gain.type(), gain.count);
}

void Player::RemoveResource(const Requirement& cost, Reason reason, const std::string& reasonId) {
    AddResource({cost.product, WrappingSubtract(0, cost.count)}, reason, reasonId);
}

void Player::AddResourceGainedWithGem(const Requirement& gain, Reason reason, const std::string& reasonId) {
    // The same change as AddResource without the repeat, so gems are announced once.
    ChangeResource(gain.type(), gain.count, reason, reasonId);
}

void Player::UpdateGUI(ResourceType type) {
    // For experience this raises ResourceGUIUpdate, whereas UpdateAppropriateGUI would raise
    // XpGUIUpdate.
    if (type == ResourceType::xp || type == ResourceType::population)
        UpdateResourceGUI(true);
    else
        UpdateAppropriateGUI(type, true);
}

void Player::UpdateAppropriateGUI(ResourceType type, bool hasAnimation) {
    switch (type) {
    case ResourceType::gem: return UpdateGemGUI(hasAnimation);
    case ResourceType::money: return UpdateMoneyGUI(hasAnimation);
    case ResourceType::xp: return UpdateXPGUI(hasAnimation);
    case ResourceType::seasonPassCurrency: return UpdatePassCurrencyGUI(hasAnimation);
    case ResourceType::population: return UpdatePopulationGUI(hasAnimation);
    default: return UpdateResourceGUI(hasAnimation);
    }
}

} // namespace marnavo
