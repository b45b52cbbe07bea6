#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/BuildingEvent.h"
#include "core/events/NetEvent.h"
#include "core/events/PlayerEvent.h"
#include "model/AchievementData.h"

namespace marnavo {

// Follows the player's progress toward each achievement, and announces every step that is reached.
class AchievementController : public LoadingStateHandler, public Singleton<AchievementController> {
public:
    using Type = AchievementData::Type;
    using AchievementSetterStartHandler = Event<AchievementController*>;
    using AchievementUpdateHandler = Event<AchievementController*, AchievementData&>;

    // The achievements are loaded.
    AchievementSetterStartHandler OnAchievementSetterStart;
    // Progress was made, or a reward collected.
    AchievementUpdateHandler OnAchievementUpdate;

    // In the order of the types. Empty until the loading page has gone.
    OrderedMap<Type, std::shared_ptr<AchievementData>> achievementsDataList;

    // Those that the player sees and collects: all but the one for rating the game.
    std::vector<std::shared_ptr<AchievementData>> listed() const;
    bool hasCollectableReward() const;

    void FireAchievementUpdateEvent(AchievementData& data) { OnAchievementUpdate.Raise(this, data); }
    void Building_StateChangedHandler(Building* building, const BuildingEvent::StateArgs& args);

protected:
    Task<> OnLoaderKilled() override;

private:
    void CreateLadders();
    void ReadSteps();
    void ListenToProgress();

    void CheckAllAchievements();
    void CheckProduction();
    void CheckResidenceLevels();
    void CheckBuildingCounts();
    void CheckDeliveries();
    void CheckIncome();
    void CheckStorage();

    void NetworkManager_EventAdded(const NetEvent::NetworkEventAddedArgs& args);
    void Player_ResourceChange(const PlayerEvent::PlayerChangesArgs& args);
    void RateUsSystem_Complete() { SetAchievement(Type::achievement_rate, 1); }
    void SocialManager_OnSocialAuthentication();

    // An achievement's first progress in a session is silent.
    void SetAchievement(Type type, int progress);
    static void Announce(const AchievementData& data);
    static void ReportToGamesService(const AchievementData& data);
};

} // namespace marnavo
