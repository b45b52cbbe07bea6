#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/NetEvent.h"
#include "core/events/PlayerEvent.h"
#include "model/BuildingBank.h"
#include "model/StorageBank.h"

namespace marnavo {

class MapElement;
class Order;
class Requirement;
class Tribe;
struct ChatMessageData;
struct DailyRewardsData;
struct LoadData;

// The player whose city is shown. The rules script and the bundle both know it as `_player`.
class Player : public LoadingStateHandler, public IContext, public Singleton<Player> {
public:
    // Why a balance changed, for analytics.
    MARNAVO_NESTED_ENUM(ResourceUpdateEvent, NotSet, Unknown, OrderFulfilled, TradeCenter, OnLoadCargo, OnCreateStarted,
                        OnUpgrade, OnCreateProductStarted, OnDestroy, StorePackageConsume, Donate, CoopShipLoadWithGem,
                        BuyRequirements, RewardCollect, Gift, InviteReward, UnusedRequirements, ProducerSkipWithGem,
                        ConstructionSkipWithGem, CaravansaryForceArrival);
    using Reason = ResourceUpdateEvent;
    using MapElements = OrderedMap<std::int64_t, Ref<MapElement>>;

    PlayerEvent::LoadCompleteHandler LoadComplete;
    PlayerEvent::PlayerNameChange OnPlayerNameChange;
    PlayerEvent::RankChangedHandler RankChange;
    PlayerEvent::LikeChangedHandler OnLikeChanged;
    // Trust its arguments: money and experience are announced before they are stored, and gems and goods may be
    // announced twice.
    PlayerEvent::ResourceChangedHandler ResourceChange;
    PlayerEvent::XPChangedHandler XpChange;
    // The experience has reached `maxXp`. Raising the level is the TrainingManager's work.
    PlayerEvent::LevelUpHandler LevelUp;

    // A counter is to catch up. Whoever shows a change asks for these when its animation arrives.
    PlayerEvent::GemArrivedHandler GemGUIUpdate;
    PlayerEvent::MoneyArrivedHandler MoneyGUIUpdate;
    PlayerEvent::PassCurrencyArrivedHandler PassCurrencyGUIUpdate;
    PlayerEvent::ResourceArrivedHandler ResourceGUIUpdate;
    PlayerEvent::XPArrivedHandler XpGUIUpdate;
    PlayerEvent::PopulationArrivedHandler PopulationGUIUpdate;

    std::shared_ptr<LoadData> loadedData;
    StorageBank storage;
    BuildingBank buildingCount;
    std::vector<std::shared_ptr<Order>> currentOrders;
    // By id. The map fills them.
    MapElements buildings;
    MapElements obstacles;
    MapElements decorations;
    // Null until the loading page has gone.
    std::shared_ptr<Tribe> tribe;

    std::string currentEventName;
    int removedExtension = 0;
    int promotionGroup = 0;
    int currentLeague = 0;
    int likesReceivedSinceLastLoad = 0;
    int dailyRewardLastCollected = 0;
    int dailyRewardIteration = 0;
    bool usedInvitationCode = false;
    bool didILikeThisCity = false;
    bool inLevelUpAnimation = false;
    // What the rules script gives as the reason of its changes of gems and money.
    Reason resourceUpdateReason = Reason::NotSet;
    std::string resourceUpdateNotes;

    Player();

    // Fills the player from the UserManager's load reply. False when that has no settings, and a new load has been
    // asked for.
    bool Init();

    std::int64_t id() const { return _id; }
    const std::string& countryCode() const { return _countryCode; }
    const std::string& playerName() const { return _playerName; }
    void SetPlayerName(std::string name);
    int level() const { return _level; }
    void SetLevel(int value) { _level = value; }
    int population() const { return _population; }
    void SetPopulation(int value) { _population = value; }
    int rank() const { return _rank; }
    void SetRank(int value);
    int likesReceivedTotal() const { return _likesReceivedTotal; }
    void SetLikesReceivedTotal(int value);

    // Balances. Nothing here stops one from falling below 0. Gems and money are -1 until Init.

    int pearl() const { return _pearl; }
    int money() const { return _money; }
    int xp() const { return _xp; }
    int leaguePoints() const { return _leaguePoints; }
    // 0 for experience, league points and population: Product::numAvailables knows those.
    int GetResourceCount(ResourceType type) const;
    int storageCurrentCapacity() const { return storage.sum(); }
    int storageMaxCapacity() const;

    void AddPearl(int amount, Reason reason, const std::string& reasonId = {});
    void AddMoney(int amount, Reason reason, const std::string& reasonId = {});
    void AddXP(int amount);
    void SetXp(int value);
    void AddLeaguePoint(int amount);
    // Gems, money, the season's currency and what the warehouse holds; anything else is left as it is.
    void AddResource(const Requirement& gain, Reason reason, const std::string& reasonId = {});
    void RemoveResource(const Requirement& cost, Reason reason, const std::string& reasonId = {});
    void AddResourceGainedWithGem(const Requirement& gain, Reason reason, const std::string& reasonId = {});
    void FireResourceChange(ResourceType type, int newValue, int oldValue);
    void ChangeBuildingCount(std::string_view name, int value) { buildingCount.setVariable(name, value); }

    void UpdateGemGUI(bool hasAnimation) { GemGUIUpdate.Raise(this, {hasAnimation}); }
    void UpdateMoneyGUI(bool hasAnimation) { MoneyGUIUpdate.Raise(this, {hasAnimation}); }
    void UpdatePassCurrencyGUI(bool hasAnimation) { PassCurrencyGUIUpdate.Raise(this, {hasAnimation}); }
    void UpdateResourceGUI(bool hasAnimation) { ResourceGUIUpdate.Raise(this, {hasAnimation}); }
    void UpdateXPGUI(bool hasAnimation) { XpGUIUpdate.Raise(this, {hasAnimation}); }
    void UpdatePopulationGUI(bool hasAnimation) { PopulationGUIUpdate.Raise(this, {hasAnimation}); }
    // Unlike the one below, it takes experience and population for stored items.
    void UpdateGUI(ResourceType type);
    void UpdateAppropriateGUI(ResourceType type, bool hasAnimation);

    // From the rules script, at every read

    // The experience at which the level begins, and at which it ends.
    int minXp() const;
    int maxXp() const { return Read("@maxXp").AsInt(); }
    int gemsToReplaceByVideo() const { return Read("@gemsToReplaceByVideo").AsInt(); }
    float priceMultiplier() const { return Read("@priceMultiplier").AsFloat(); }
    int maxDailyGiftsAvailable() const { return Read("@maxGiftsLimit").AsInt(); }
    int maxFriendsLimit() const { return Read("@maxFriendsLimit").AsInt(); }

    bool hasTribe() const;
    bool IsItMyTribe(std::int64_t tribeId) const;
    bool IsEligableToSendRequesetTribeMember(std::int64_t tribeId) const { return !IsItMyTribe(tribeId); }
    bool IsMyTribeChatMessage(const ChatMessageData& message) const;
    // An elder or the creator.
    bool iAmTribeAuthority() const;

    std::string GetTutorKey() const;
    void SetTutorKey(const std::string& key);

    // Tells the player why not, too.
    Task<bool> CanPlayerReportFraud(std::string reportType, std::string entityId);
    Task<> SaveReportData(std::string reportType, std::string entityId);

    Task<> CollectDailyReward();
    Task<DailyRewardsData> GetDailyReward(int index);
    Task<int> GetMaxDailyRewardIteration();

    Variant getVariable(std::string_view name) override;
    void setVariable(std::string_view name, const Variant& value) override;
    const PropertyTable& properties() const override;

protected:
    void OnCreated() override;
    Task<> OnLoaderKilled() override;

private:
    static Variant Read(std::string_view attribute);
    void ReadProfile(const LoadData& data);
    void FillBanks(const LoadData& data);
    void NetworkManager_EventsReceived(const NetEvent::NetworkReceivedEventArgs& args);
    void UserManager_OnPhoneVerified(const std::string& number);
    void ChangeResource(ResourceType type, int amount, Reason reason, const std::string& reasonId);
    void RepeatResourceChange(ResourceType type, int amount);

    std::int64_t _id = 0;
    std::string _playerName;
    std::string _countryCode;
    int _level = 0;
    int _pearl = -1;
    int _money = -1;
    int _xp = 0;
    int _leaguePoints = 0;
    int _population = 0;
    int _rank = 0;
    int _likesReceivedTotal = 0;
};

} // namespace marnavo
