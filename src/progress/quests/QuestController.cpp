/*
 * Asks the bundle for lists of quest ids and turns them into shared Quest objects. The list
 * methods go through LookUp to GetQuest, the one place that adds to questsCache, under a lock.
 * When a season is registered the cache is emptied and the bundle's notifications are subscribed
 * to. Each notification then updates the cache and the timed-quest flag before OnQuestStateUpdated
 * is raised for the views.
 */
#include "progress/quests/QuestController.h"

#include "base/Format.h"
#include "base/Math.h"
#include "base/Ulvlogger.h"
#include "core/analytics/Analytics.h"
#include "core/resources/SoundManager.h"
#include "jshost/JsScript.h"
#include "jshost/JsScriptClientEvents.h"
#include "model/Player.h"
#include "progress/seasonpass/SeasonPassController.h"

namespace marnavo {
namespace {

// An array of anything, each element in its text form.
std::vector<std::string> Ids(const JsValue& value) {
    std::vector<std::string> ids;
    for (const JsValue& element : value.AsArray())
        ids.push_back(element.ToString());
    return ids;
}

// The bundle's list functions are given states and types by name, not by number.
std::string Name(Quest::QuestState state) {
    return std::string(EnumName(state));
}
std::string Name(Quest::QuestType type) {
    return std::string(EnumName(type));
}

} // namespace

// One lock for every controller of the process.
SemaphoreQueue& QuestController::semaphoreQueue() {
    // Built at first use and, through no_destroy, not destroyed at process exit, so a lookup still
    // waiting then does not touch a dead queue.
    [[clang::no_destroy]] static SemaphoreQueue queue(1, 1);
    return queue;
}

Task<> QuestController::OnLoaderKilled() {
    // Without a season pass controller nothing is subscribed, and the notifications are not
    // followed from here.
    if (const auto pass = _seasonPassController())
        pass->OnSeasonpassRegistered.Add(this, &QuestController::OnSeasonPassRegistered);
    return {};
}

// A new season's quests are other objects, and the list of those to show is read anew.
void QuestController::OnSeasonPassRegistered() {
    // Cache and flag are reset together: a flag left true over an empty cache would make
    // GetAllQuestsToShow answer with an empty list.
    questsCache.clear();
    allQuestsCached = false;
    JsScriptClientEvents::QuestStateUpdated.Add(this, &QuestController::OnQuestStateUpdatedHandler);
    // Null data stands for no particular quest. The handler then skips the part for a single
    // quest, works out the timed-quest flag and raises the event, so the views refresh for the new
    // season.
    OnQuestStateUpdatedHandler(nullptr, Any());
}

Task<std::vector<std::string>> QuestController::GetAllQuestIds() {
    co_return Ids(co_await JsScript::QuestController::getAllQuestIdsAsync());
}

Task<std::vector<std::string>> QuestController::GetAllQuestIdsToShow() {
    co_return Ids(co_await JsScript::QuestController::getAllQuestIdsToShowAsync());
}

Task<std::vector<std::string>> QuestController::GetAllQuestIdsWithState(Quest::QuestState questState) {
    co_return Ids(co_await JsScript::QuestController::getAllQuestIdsWithStateAsync(Name(questState)));
}

Task<std::vector<std::string>> QuestController::GetAllVisibleQuestIdsWithState(Quest::QuestState questState) {
    co_return Ids(co_await JsScript::QuestController::getAllVisibleQuestIdsWithStateAsync(Name(questState)));
}

Task<std::vector<std::string>> QuestController::getAllQuestIdsWithStateAndType(Quest::QuestState questState,
                                                                               Quest::QuestType questType) {
    co_return Ids(
        co_await JsScript::QuestController::getAllQuestIdsWithStateAndTypeAsync(Name(questState), Name(questType)));
}

// Looks the ids up one after another, so the result has their order, and a repeated id gives the
// same object twice. One failed lookup fails the whole list. GetQuest takes the lock for each id,
// so this must not be called with the lock held.
Task<std::vector<std::shared_ptr<Quest>>> QuestController::LookUp(std::vector<std::string> ids) {
    std::vector<std::shared_ptr<Quest>> quests;
    for (std::string& id : ids)
        quests.push_back(co_await GetQuest(std::move(id)));
    co_return quests;
}

Task<std::vector<std::shared_ptr<Quest>>> QuestController::GetAllQuests() {
    co_return co_await LookUp(co_await GetAllQuestIds());
}

Task<std::vector<std::shared_ptr<Quest>>> QuestController::GetAllQuestsToShow() {
    if (allQuestsCached) {
        std::vector<std::shared_ptr<Quest>> quests;
        for (const auto& [id, quest] : questsCache)
            quests.push_back(quest);
        co_return quests;
    }
    std::vector<std::shared_ptr<Quest>> quests = co_await LookUp(co_await GetAllQuestIdsToShow());
    // Set only after every lookup has succeeded. If one throws, the flag stays false and the next
    // call asks the bundle again.
    allQuestsCached = true;
    co_return quests;
}

Task<std::vector<std::shared_ptr<Quest>>> QuestController::GetAllQuestsWithState(Quest::QuestState questState) {
    co_return co_await LookUp(co_await GetAllQuestIdsWithState(questState));
}

Task<std::vector<std::shared_ptr<Quest>>> QuestController::GetAllVisibleQuestsWithState(Quest::QuestState questState) {
    co_return co_await LookUp(co_await GetAllVisibleQuestIdsWithState(questState));
}

Task<std::vector<std::shared_ptr<Quest>>> QuestController::getAllQuestsWithStateAndType(Quest::QuestState questState,
                                                                                        Quest::QuestType questType) {
    co_return co_await LookUp(co_await getAllQuestIdsWithStateAndType(questState, questType));
}

// Two lookups of a new id build one object: the second finds the first one's entry.
Task<std::shared_ptr<Quest>> QuestController::GetQuest(std::string questId) {
    // The slot is held to the end of the method, across the awaits, and the cache is checked under
    // it. Nothing called from here may call GetQuest again, since it would wait for the slot that
    // this call holds.
    const SemaphoreQueue::Slot slot = co_await semaphoreQueue().WaitAsync();
    if (const auto* cached = questsCache.Find(questId))
        co_return *cached;
    std::shared_ptr<Quest> quest = co_await Quest::GetQuest(questId);
    // The type is known only once a quest can be asked, so a plain handle comes first and is
    // replaced for a timed quest. What the cache holds for a timed quest is therefore really a
    // TimedQuest.
    if (co_await quest->GetType() == Quest::QuestType::TimedQuest)
        quest = co_await TimedQuest::GetQuest(questId);
    // Stored only after the type is known; a lookup that throws leaves no entry.
    questsCache.Set(questId, quest);
    co_return quest;
}

// Catches its own errors because the notification handler starts it without awaiting it, and
// nobody else would see them.
Task<> QuestController::ReloadQuestsToShow() {
    try {
        co_await GetAllQuestsToShow();
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("QuestController: Reloading the quests to show failed: ") + error.what());
    }
}

// The data is taken by value, since it is used again after awaits, when the sender's own object
// may be gone.
Task<> QuestController::OnQuestStateUpdatedHandler(Object*, Any e) {
    try {
        if (!e.isNull()) {
            if (!e.Has("id"))
                throw std::invalid_argument("The notification names no quest: " + e.ToString());
            const std::string id = e["id"].ToString();
            const std::shared_ptr<Quest> quest = co_await GetQuest(id);
            const Quest::QuestState state = co_await quest->GetState();
            if (state == Quest::QuestState::Done) {
                // The flag must be cleared before the reload, which would otherwise answer from
                // the cache without asking the bundle. Erasing only drops the cache's pointer; a
                // view that holds the finished quest keeps a valid object.
                allQuestsCached = false;
                questsCache.erase(id);
                ReloadQuestsToShow();
            }
            // For a quest q7 that becomes ready this logs Quest:q7:StateUpdated:RewardReady.
            Analytics::LogEvent(Format("Quest:{0}:StateUpdated:{1}", id, EnumName(state)));
        }
        // Updated before the event is raised, so that a handler calling
        // isAnyActiveTimedQuestsPresent sees the new value.
        anyActiveTimedQuestsPresent =
            !(co_await getAllQuestsWithStateAndType(Quest::QuestState::InProgress, Quest::QuestType::TimedQuest))
                 .empty();
        OnQuestStateUpdated.Raise(this, e);
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("QuestController: A quest's notification failed: ") + error.what());
    }
}

// A refused collection stops at the quest's own logged refusal: nothing sounds and nothing is counted.
Task<> QuestController::QuestRewardCollect(std::string questId, Vec3) {
    Ulvlogger::LogDebug("QuestController -> Collecting quest reward: " + questId);
    const std::shared_ptr<Quest> quest = co_await GetQuest(questId);
    if (!co_await quest->CollectReward())
        co_return;
    if (const auto sound = _soundManager())
        sound->Play("order-done", AudioType::others, 0.8f, true);
    // The result is not used here; the call leaves the rewards stored in the quest for later
    // readers. If it throws, the currency display and the analytics entry below are skipped.
    co_await quest->GetRewards();
    if (const auto player = _player())
        player->UpdatePassCurrencyGUI(true);
    Analytics::LogEvent("Quest:CollectReward", {{"questId", questId}});
}

Task<bool> QuestController::isSeasonPassButtonVisible() {
    co_return (co_await JsScript::SeasonPassController::isSeasonPassButtonVisibleAsync()).AsBoolean();
}

// Id and state travel as arguments, not pasted into script text. Nothing is changed in the cache,
// as a Quest asks for its state at each read.
Task<> QuestController::SetQuestState(Any id, Any state) {
    co_await JsScriptEngine::ExecuteFunctionAsync("QuestController.setQuestState", {id, state});
}

// Looks for one id that is in both lists. With a and b shown, ready quests b and c give true,
// while c alone gives false.
Task<bool> QuestController::IsAnyQuestToShowRewardReady() {
    const std::vector<std::string> shown = co_await GetAllQuestIdsToShow();
    for (const std::string& id : co_await GetAllQuestIdsWithState(Quest::QuestState::RewardReady))
        if (std::ranges::find(shown, id) != shown.end())
            co_return true;
    co_return false;
}

} // namespace marnavo
