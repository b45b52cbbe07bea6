#pragma once

#include "base/SemaphoreQueue.h"
#include "core/LoadingStateHandler.h"
#include "core/events/UniqueEvent.h"
#include "progress/quests/Quest.h"

namespace marnavo {

class Any;
struct Vec3;

// The client's one way to the bundle's quests: one object per id, the lists by state and type, the bundle's
// notifications passed on to the views, and the collection of a reward. It follows the notifications from the
// player's registration for the running season on.
class QuestController : public LoadingStateHandler, public Singleton<QuestController> {
public:
    using QuestStateUpdatedHandler = UniqueEvent<QuestController*, const Any&>;

    // Raised after each notification that the controller has taken in; the data is a map with the quest's "id", or
    // null. A handler is added once, however often it subscribes.
    QuestStateUpdatedHandler OnQuestStateUpdated;
    // The same subscribers, where a handler is added every time.
    Event<QuestController*, const Any&>& onQuestStateUpdated() { return OnQuestStateUpdated; }

    Task<std::vector<std::string>> GetAllQuestIds();
    Task<std::vector<std::string>> GetAllQuestIdsToShow();
    Task<std::vector<std::string>> GetAllQuestIdsWithState(Quest::QuestState questState);
    Task<std::vector<std::string>> GetAllVisibleQuestIdsWithState(Quest::QuestState questState);
    Task<std::vector<std::string>> getAllQuestIdsWithStateAndType(Quest::QuestState questState,
                                                                  Quest::QuestType questType);

    Task<std::vector<std::shared_ptr<Quest>>> GetAllQuests();
    // Once loaded whole, the answer is every quest that the controller holds, without asking the bundle.
    Task<std::vector<std::shared_ptr<Quest>>> GetAllQuestsToShow();
    Task<std::vector<std::shared_ptr<Quest>>> GetAllQuestsWithState(Quest::QuestState questState);
    Task<std::vector<std::shared_ptr<Quest>>> GetAllVisibleQuestsWithState(Quest::QuestState questState);
    Task<std::vector<std::shared_ptr<Quest>>> getAllQuestsWithStateAndType(Quest::QuestState questState,
                                                                           Quest::QuestType questType);

    // The one object of the id. Lookups run one at a time.
    Task<std::shared_ptr<Quest>> GetQuest(std::string questId);
    // The position is taken and not used: nothing flies.
    Task<> QuestRewardCollect(std::string questId, Vec3 position);
    Task<bool> isSeasonPassButtonVisible();
    Task<> SetQuestState(Any id, Any state);
    // Whether a quest that the player is shown has its reward ready, for the season pass button.
    Task<bool> IsAnyQuestToShowRewardReady();

    bool isAllQuestsCached() const { return allQuestsCached; }
    bool isAnyActiveTimedQuestsPresent() const { return anyActiveTimedQuestsPresent; }

    void OnSeasonPassRegistered();
    Task<> OnQuestStateUpdatedHandler(Object* sender, Any e);

protected:
    Task<> OnLoaderKilled() override;

private:
    Task<std::vector<std::shared_ptr<Quest>>> LookUp(std::vector<std::string> ids);
    Task<> ReloadQuestsToShow();

    static SemaphoreQueue& semaphoreQueue();

    OrderedMap<std::string, std::shared_ptr<Quest>> questsCache;
    bool allQuestsCached = false;
    bool anyActiveTimedQuestsPresent = false;
};

} // namespace marnavo
