/*
 * Fills the player from a load reply and keeps rank, phone, tribe and tutorial details current
 * afterwards. Init copies the profile first, then checks the settings, and only with those goes on
 * to the banks and the orders; LoadComplete marks the point from which all of that can be read.
 * Several setters raise their own events during the copying, so their listeners may meet a
 * half-filled player. Phone and tutorial changes are written into loadedData, which must therefore
 * be set before they arrive.
 */
#include "model/Player.h"

#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/PersistanceScript.h"
#include "core/account/Account.h"
#include "core/diagnostics/AutoLogUploader.h"
#include "core/net/ServerLink.h"
#include "core/training/Training.h"
#include "model/AssetsData.h"
#include "model/Order.h"
#include "model/ProfileKeyValueManager.h"
#include "model/Tribe.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/EventRecords.h"
#include "net/thrift/LoadRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "rules/ScriptEngine.h"

namespace marnavo {
namespace {

bool IsComplete(const SettingsLoadData* settings) {
    // Empty settings pass only when the reply itself says there are 0. A count of 5 with no
    // entries fails, but 5 with 3 entries passes, as the numbers are not compared.
    return settings && settings->isFilled && (settings->count == 0 || !settings->settingsData.empty());
}

} // namespace

// The callback holds a plain pointer to this player, so the object must stay at its address for as
// long as the bank may call it.
Player::Player() : storage(std::bind_front(&Player::FireResourceChange, this)) {}

void Player::OnCreated() {
    LoadingStateHandler::OnCreated();
    ServerLink::instance()->EventsReceived.Add(this, &Player::NetworkManager_EventsReceived);
    Account::instance()->OnPhoneVerified.Add(this, &Player::UserManager_OnPhoneVerified);
}

Task<> Player::OnLoaderKilled() {
    // Says nothing about membership yet: hasTribe stays false until tribeData is there as well.
    tribe = std::make_shared<Tribe>();
    AutoLogUploader::Init();
    return {};
}

bool Player::Init() {
    loadedData = Account::instance()->loadedData();
    const LoadData& data = *loadedData;
    ReadProfile(data);
    // On failure the profile has already been overwritten, while banks and orders keep their
    // former contents and LoadComplete is not raised.
    if (!IsComplete(data.settingsData.get())) {
        Ulvlogger::LogError("The settings data is null or empty!");
        Account::instance()->Load();
        return false;
    }
    _profileKeyValueManager()->LoadProfileKeyValueDataHandler(data.settingsData->settingsData);
    removedExtension = data.removedExtension;
    FillBanks(data);
    currentOrders.clear();
    // Each order's constructor works out its delay from loadedData->orders while loading, so
    // loadedData has to be assigned before this loop.
    for (const auto& order : data.orders)
        currentOrders.push_back(std::make_shared<Order>(*order));

    LoadComplete.Raise(this, {});
    // On a visit the data is the host's, and its sequence number must not replace the player's
    // own.
    if (!AppController::MAP_VISIT())
        PersistanceScript::Instance().lastSequenceNumber = data.lastSequenceNumber;
    return true;
}

void Player::ReadProfile(const LoadData& data) {
    _id = data.id;
    SetPlayerName(data.name);
    _pearl = data.pearl;
    _money = data.money;
    // Must come before SetXp, which compares the experience with the limit of the current level
    // and could otherwise raise LevelUp against the old one. Gems and money are assigned directly,
    // so loading them raises no change event and logs no analytics.
    _level = data.level;
    _countryCode = data.countryCode;
    SetXp(data.xp);
    SetRank(data.rank);
    dailyRewardLastCollected = data.dailyRewardLastCollected;
    dailyRewardIteration = data.dailyRewardIteration;
    SetLikesReceivedTotal(data.likesReceivedTotal);
    likesReceivedSinceLastLoad = data.likesReceivedSinceLastLoad;
    didILikeThisCity = data.didILikeThisCity;
    _leaguePoints = data.leaguePoints;
    currentLeague = data.currentLeague;
    currentEventName = data.currentEventName;
    promotionGroup = data.promotionGroup;
    usedInvitationCode = data.usedInvitationCode;
}

void Player::FillBanks(const LoadData& data) {
    // Gives the types of both ranges an entry even when the load data doesn't mention them. The
    // loaded counts are then added on top.
    for (const auto& [from, to] : {std::pair(0, 200), std::pair(400, 500)})
        for (const ResourceType type : Resource::GetTypeRange(from, to))
            storage.Add(type, 0);
    for (const auto& [type, count] : data.storage)
        storage.Increase(ResourceType(type), count);
    for (const BuildingsRules& kind : AppController::assetsData().buildings)
        buildingCount.Add(kind.type, 0);
}

void Player::SetPlayerName(std::string name) {
    _playerName = std::move(name);
    OnPlayerNameChange.Raise();
}

void Player::SetRank(int value) {
    // The new rank is stored before the event, so a listener reading rank() gets the new value. An
    // unchanged rank raises nothing.
    if (const int previous = std::exchange(_rank, value); previous != value)
        RankChange.Raise(this, {ResourceType::none, value, previous});
}

void Player::SetLikesReceivedTotal(int value) {
    // Raised before the total is stored: a listener must take the new value from the arguments, as
    // likesReceivedTotal() still returns the old one.
    if (value != _likesReceivedTotal)
        OnLikeChanged.Raise(this, {ResourceType::none, value, _likesReceivedTotal});
    _likesReceivedTotal = value;
}

void Player::NetworkManager_EventsReceived(const NetEvent::NetworkReceivedEventArgs& args) {
    // A rank of 0 or less counts as not reported and leaves the known one in place.
    if (args.data && args.data->rank > 0)
        SetRank(args.data->rank);
}

void Player::UserManager_OnPhoneVerified(const std::string& number) {
    loadedData->phoneVerified = true;
    loadedData->phoneNumber = number;
}

Variant Player::Read(std::string_view attribute) {
    return _scriptEngine()->GetVariable(attribute, ExecutionContext("player"));
}

int Player::minXp() const {
    return _scriptEngine()->GetMinXpForPlayerLevel(_level);
}

bool Player::hasTribe() const {
    return tribe && tribe->tribeData;
}

bool Player::IsItMyTribe(std::int64_t tribeId) const {
    return hasTribe() && tribe->tribeData->id == tribeId;
}

bool Player::IsMyTribeChatMessage(const ChatMessageData& message) const {
    return message.player && message.player->id == _id;
}

bool Player::iAmTribeAuthority() const {
    if (!hasTribe())
        return false;
    if (!tribe->tribeData->members.IsSet())
        Ulvlogger::LogWarning("tibe data is null during authority check!");
    // Members are matched by name, not by id, and the first match decides. A player who isn't
    // found has no authority.
    for (const auto& member : tribe->tribeData->members)
        if (*member->name == _playerName) {
            const auto role = Tribe::TribeRole(*member->tribeRole);
            return role == Tribe::TribeRole::ELDER || role == Tribe::TribeRole::CREATOR;
        }
    return false;
}

std::string Player::GetTutorKey() const {
    return loadedData->tutorStep;
}

void Player::SetTutorKey(const std::string& key) {
    Ulvlogger::Log("Tutor key will be set to " + key);
    // Stored before Training is called, so that GetTutorKey already returns the new step there.
    loadedData->tutorStep = key;
    Training::instance()->ValidateKey();
    Training::instance()->SendStepToServer();
}

} // namespace marnavo
