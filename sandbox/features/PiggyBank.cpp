// The piggy bank: it fills with the gems that the player spends, by the table features/piggyBank.table, and is sold as
// the shop's piggy_bank pack. Its amount, state and end are kept in the profile, where the bundle reads them, and
// both sides reckon the bank by the same rules, so that the client's copy agrees after each refresh.

#include "base/Format.h"
#include "base/Strings.h"
#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

constexpr char amountKey[] = "sandbox.piggybank.amount";
constexpr char stateKey[] = "sandbox.piggybank.state";
constexpr char endKey[] = "sandbox.piggybank.end";
constexpr int hour = 3600;

struct Bank {
    int amount = 0;
    std::string state = "filling";
    int end = 0;
};

int Rule(City& city, std::string_view name) {
    return city.Attribute("piggyBank", name).AsInt();
}

Bank Read(City& city) {
    Bank bank;
    bank.amount = ParseInt(city.profile().GetOr(amountKey)).value_or(0);
    if (const std::string state = city.profile().GetOr(stateKey); !state.empty())
        bank.state = state;
    bank.end = ParseInt(city.profile().GetOr(endKey)).value_or(0);
    return bank;
}

void Write(City& city, const Bank& bank) {
    city.profile().Set(amountKey, ToString(bank.amount));
    city.profile().Set(stateKey, bank.state);
    city.profile().Set(endKey, ToString(bank.end));
}

// A full bank whose time is up loses its gems, and a new one starts filling after a rest.
void Settle(City& city, Bank& bank, int now) {
    if (bank.state == "full" && now >= bank.end)
        bank = {.amount = 0, .state = "expired", .end = bank.end + Rule(city, "restHours") * hour};
    if (bank.state == "expired" && now >= bank.end)
        bank = {};
    if (bank.state == "filling" && bank.amount >= Rule(city, "purchasable"))
        bank.state = "purchasable";
    if (bank.state == "purchasable" && bank.amount >= Rule(city, "capacity"))
        bank = {.amount = bank.amount, .state = "full", .end = now + Rule(city, "fullHours") * hour};
}

// None below the bank's level.
std::optional<Bank> Current(City& city, int now) {
    if (city.data().level < Rule(city, "level"))
        return std::nullopt;
    Bank bank = Read(city);
    Settle(city, bank, now);
    return bank;
}

} // namespace

void FillPiggyBank(City& city, int gemsSpent, int time) {
    std::optional<Bank> bank = Current(city, time);
    if (!bank || gemsSpent <= 0 || (bank->state != "filling" && bank->state != "purchasable"))
        return;
    const std::int64_t saved = bank->amount + std::int64_t{gemsSpent} * Rule(city, "ratio");
    bank->amount = static_cast<int>(std::min<std::int64_t>(Rule(city, "capacity"), saved));
    Settle(city, *bank, time);
    Write(city, *bank);
}

bool PiggyBankForSale(City& city, int now) {
    const std::optional<Bank> bank = Current(city, now);
    return bank && (bank->state == "purchasable" || bank->state == "full");
}

void BreakPiggyBank(City& city, int now) {
    const std::optional<Bank> bank = Current(city, now);
    Require(bank && (bank->state == "purchasable" || bank->state == "full"), "the piggy bank is still filling");
    city.Add(ResourceType::gem, bank->amount);
    Write(city, {});
}

} // namespace marnavo::sandbox
