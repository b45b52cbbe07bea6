/*
 * Opens the player to access by name, through a table that publishes its members and through a
 * pair of variable accessors. Reads by variable name go to the general context built over the
 * player, while writes to three names are taken aside first. "pearl" and "money" are published
 * with a getter alone; a write to either through setVariable becomes a change of the balance,
 * recorded with the reason and notes that the player holds at that moment. So a caller who wants a
 * change put down to some reason sets the reason and notes first, and the balance after them.
 */
#include "base/PropertyTable.h"
#include "base/Strings.h"
#include "model/Order.h"
#include "model/Player.h"
#include "model/ProfileKeyValueManager.h"
#include "model/Tribe.h"
#include "rules/Context.h"

namespace marnavo {
namespace {

// Accepts both forms in which a reason may be written, a number or an enumerator's name. Text that
// is neither gives `Unknown`, so a bad reason doesn't stop the update that it belongs to.
Player::Reason ParseReason(const std::string& text) {
    // The number is cast as it stands and not looked up, so one that names no enumerator is kept
    // rather than turned into `Unknown`.
    if (const auto number = ParseInt(text))
        return Player::Reason(*number);
    return ParseEnum<Player::Reason>(Trim(text), true).value_or(Player::Reason::Unknown);
}

} // namespace

Variant Player::getVariable(std::string_view name) {
    return Context(*this).getVariable(name);
}

// The two balances are changed by the difference and not assigned: with _money at 100, writing 130
// calls AddMoney with 30, and writing 70 calls it with -30. That keeps such writes on the same
// path as other gains and costs.
void Player::setVariable(std::string_view name, const Variant& value) {
    // The value is read as text so that ParseReason can take either form. It stays in force for
    // later balance writes until it is set again.
    if (name == "resourceUpdateReason")
        resourceUpdateReason = ParseReason(value.AsString());
    else if (name == "pearl")
        AddPearl(WrappingSubtract(value.AsInt(), _pearl), resourceUpdateReason, resourceUpdateNotes);
    else if (name == "money")
        AddMoney(WrappingSubtract(value.AsInt(), _money), resourceUpdateReason, resourceUpdateNotes);
    else
        Context(*this).setVariable(name, value);
}

// The table is built on the first call and shared by all players, which works because its entries
// hold member pointers and not an object. The strings are the names that callers look up, so
// renaming one breaks them even though the code still compiles. Note that "leaguePoints" is bound
// to the field itself, while AddLeaguePoint is published apart from it.
const PropertyTable& Player::properties() const {
    static const PropertyTable table =
        Publish<Player>()
            .Property("id", &Player::id)
            .Property("countryCode", &Player::countryCode)
            .Property("playerName", &Player::playerName, &Player::SetPlayerName)
            .Property("level", &Player::level, &Player::SetLevel)
            .Property("population", &Player::population, &Player::SetPopulation)
            .Property("rank", &Player::rank, &Player::SetRank)
            .Property("likesReceivedTotal", &Player::likesReceivedTotal, &Player::SetLikesReceivedTotal)
            .Property("xp", &Player::xp, &Player::SetXp)
            .Property("pearl", &Player::pearl)
            .Property("money", &Player::money)
            .Field("leaguePoints", &Player::_leaguePoints)
            .Field("currentLeague", &Player::currentLeague)
            .Field("currentEventName", &Player::currentEventName)
            .Field("removedExtension", &Player::removedExtension)
            .Field("promotionGroup", &Player::promotionGroup)
            .Field("usedInvitationCode", &Player::usedInvitationCode)
            .Field("likesReceivedSinceLastLoad", &Player::likesReceivedSinceLastLoad)
            .Field("didILikeThisCity", &Player::didILikeThisCity)
            .Field("dailyRewardLastCollected", &Player::dailyRewardLastCollected)
            .Field("dailyRewardIteration", &Player::dailyRewardIteration)
            .Field("inLevelUpAnimation", &Player::inLevelUpAnimation)
            .Field("resourceUpdateReason", &Player::resourceUpdateReason)
            .Field("resourceUpdateNotes", &Player::resourceUpdateNotes)
            .Property("storage", &Player::storage)
            .Property("buildingCount", &Player::buildingCount)
            .Property("currentOrders", &Player::currentOrders)
            .Property("tribe", &Player::tribe)
            .Property("metadata", [](Player&) { return ProfileKeyValueManager::instance(); })
            .Property("storageCurrentCapacity", &Player::storageCurrentCapacity)
            .Property("storageMaxCapacity", &Player::storageMaxCapacity)
            .Property("minXp", &Player::minXp)
            .Property("maxXp", &Player::maxXp)
            .Property("gemsToReplaceByVideo", &Player::gemsToReplaceByVideo)
            .Property("priceMultiplier", &Player::priceMultiplier)
            .Property("maxDailyGiftsAvailable", &Player::maxDailyGiftsAvailable)
            .Property("maxFriendsLimit", &Player::maxFriendsLimit)
            .Property("hasTribe", &Player::hasTribe)
            .Property("iAmTribeAuthority", &Player::iAmTribeAuthority)
            .Method("GetResourceCount", &Player::GetResourceCount)
            .Method("AddPearl", &Player::AddPearl)
            .Method("AddMoney", &Player::AddMoney)
            .Method("AddXP", &Player::AddXP)
            .Method("AddLeaguePoint", &Player::AddLeaguePoint)
            .Method("AddResource", &Player::AddResource)
            .Method("RemoveResource", &Player::RemoveResource)
            .Method("AddResourceGainedWithGem", &Player::AddResourceGainedWithGem)
            .Method("FireResourceChange", &Player::FireResourceChange)
            .Method("ChangeBuildingCount", &Player::ChangeBuildingCount)
            .Method("UpdateGemGUI", &Player::UpdateGemGUI)
            .Method("UpdateMoneyGUI", &Player::UpdateMoneyGUI)
            .Method("UpdatePassCurrencyGUI", &Player::UpdatePassCurrencyGUI)
            .Method("UpdateResourceGUI", &Player::UpdateResourceGUI)
            .Method("UpdateXPGUI", &Player::UpdateXPGUI)
            .Method("UpdatePopulationGUI", &Player::UpdatePopulationGUI)
            .Method("UpdateGUI", &Player::UpdateGUI)
            .Method("UpdateAppropriateGUI", &Player::UpdateAppropriateGUI)
            .Method("IsItMyTribe", &Player::IsItMyTribe)
            .Method("GetTutorKey", &Player::GetTutorKey)
            .Method("SetTutorKey", &Player::SetTutorKey)
            .Method("getVariable", &Player::getVariable)
            .Method("setVariable", &Player::setVariable);
    return table;
}

} // namespace marnavo
