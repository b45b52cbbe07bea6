#pragma once

#include "base/OrderedMap.h"
#include "base/SemaphoreQueue.h"
#include "core/LoadingStateHandler.h"
#include "core/events/UniqueEvent.h"
#include "progress/seasonpass/PassRoadItem.h"

namespace marnavo {

// Where the pass currency stands on the road: the pack being filled, and the goals on either side of the currency.
struct GoalData {
    std::string key;
    int current = 0;
    int next = 0;
};

// The client's cache of the bundle's pass road: the packs to show in the bundle's order, with their goals and their
// free and paid items. It is filled when the player is registered for the running season.
class PassRoadController : public LoadingStateHandler, public Singleton<PassRoadController> {
public:
    static constexpr char startPackId[] = "packPassRoadStart";

    OrderedMap<std::string, std::shared_ptr<PassRoadItem>> AllPassRoadItemsCache;
    OrderedMap<std::string, std::shared_ptr<PassRoadPack>> AllPassRoadPacksCache;
    OrderedMap<std::string, int> AllPassRoadPackGoalCache;
    OrderedMap<std::string, std::shared_ptr<PassRoadItem>> AllPricyPassRoadItemsCache;
    OrderedMap<std::string, std::shared_ptr<PassRoadItem>> AllFreePassRoadItemsCache;
    bool isAllPassRoadPacksCached = false;
    // The fill at registration has ended.
    UniqueEvent<> FillPassRoadCacheFinished;

    Task<std::shared_ptr<PassRoadItem>> GetPassRoadItem(std::string passRoadId);
    Task<std::shared_ptr<PassRoadPack>> GetPassRoadPack(std::string passRoadPackId);
    Task<std::vector<std::shared_ptr<PassRoadPack>>> GetAllPassRoadPackToShow();
    Task<std::vector<std::string>> GetAllPassRoadPackIdsToShow();
    // Of a cached pack; null otherwise.
    std::shared_ptr<PassRoadItem> GetPricyPassRoadItembyPackID(const std::string& passRoadPackId) const;
    std::shared_ptr<PassRoadItem> GetFreePassRoadItembyPackID(const std::string& passRoadPackId) const;
    // 0 for a pack that is not cached.
    int GetPassRoadPackGoalbyPackID(const std::string& passRoadPackId) const;
    Task<std::shared_ptr<PassRoadItem>> GetPricyPassRoadId(std::string passRoadPackId);
    Task<std::shared_ptr<PassRoadItem>> GetFreePassRoadId(std::string passRoadPackId);

    // Leaves `data` as it is given while the road has no pack beyond the start.
    void FindGoalData(GoalData& data) const;
    int FindGoalIndex() const;
    int LastPassRoadPackGoal() const;
    int LastGoslValue() const;
    int GoalLenght() const { return static_cast<int>(AllPassRoadPackGoalCache.size()); }
    Task<double> getSumGoals();
    Task<bool> isSeasonPassPurchased();
    // Collects the item's reward, with its sound and flight from `position` on the screen.
    Task<> RewardCollected(std::string id, Vec3 position);

protected:
    Task<> OnMapLoaded() override;
    Task<> OnLoaderKilled() override;

private:
    void OnSeasonPassRegistered();
    Task<> FillPassRoadCache();
    void OnPassRoadStateUpdated(const Any& data) { ReportStateUpdate(data); }
    Task<> ReportStateUpdate(Any data);

    // One lookup talks to the bundle at a time, first come first served. It is not re-entrant.
    SemaphoreQueue semaphoreQueue{1};
};

} // namespace marnavo
