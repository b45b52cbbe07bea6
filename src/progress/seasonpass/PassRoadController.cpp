/*
 * Copies the bundle's pass road into maps keyed by id, so that the views can ask for goals and
 * items without awaiting a script. Registration for the season subscribes to state updates and
 * starts the fill, which loads the packs one by one through GetPassRoadPack and ends with
 * FillPassRoadCacheFinished. The goal methods and the getters by pack id read only these maps, so
 * their answers count once the fill is done. GetPassRoadItem and GetPassRoadPack share one
 * semaphore.
 */
#include "progress/seasonpass/PassRoadController.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "core/analytics/Analytics.h"
#include "core/resources/SoundManager.h"
#include "jshost/JsScript.h"
#include "jshost/JsScriptClientEvents.h"
#include "model/Player.h"
#include "progress/seasonpass/SeasonPassController.h"
#include "ui/flying/GUIAnimator.h"

namespace marnavo {

Task<> PassRoadController::OnMapLoaded() {
    AllPassRoadItemsCache.clear();
    AllPassRoadPacksCache.clear();
    AllPassRoadPackGoalCache.clear();
    AllPricyPassRoadItemsCache.clear();
    AllFreePassRoadItemsCache.clear();
    co_return;
}

Task<> PassRoadController::OnLoaderKilled() {
    SeasonPassController::instance()->OnSeasonpassRegistered.Add(this, &PassRoadController::OnSeasonPassRegistered);
    co_return;
}

void PassRoadController::OnSeasonPassRegistered() {
    JsScriptClientEvents::PassRoadStateUpdated.Add(this, &PassRoadController::OnPassRoadStateUpdated);
    // Started and not awaited; those who need the filled caches wait for
    // FillPassRoadCacheFinished.
    FillPassRoadCache();
}

Task<> PassRoadController::FillPassRoadCache() {
    // An empty road is only logged, and the event is raised for it as well.
    if ((co_await GetAllPassRoadPackToShow()).empty())
        Ulvlogger::Log("passRoad pack list null");
    FillPassRoadCacheFinished.Raise();
}

Task<std::shared_ptr<PassRoadItem>> PassRoadController::GetPassRoadItem(std::string passRoadId) {
    // The cache is checked under the slot, so two calls for the same new id make one item: the
    // second waits and then finds the first one's entry.
    const auto slot = co_await semaphoreQueue.WaitAsync();
    if (const auto cached = AllPassRoadItemsCache.GetOr(passRoadId))
        co_return cached;
    auto item = co_await PassRoadItem::GetPassRoadItem(passRoadId);
    Ulvlogger::Log("PassRoad added to cache: " + passRoadId);
    AllPassRoadItemsCache.Set(passRoadId, item);
    co_return item;
}

// The pack enters the caches with its goal and both items, or not at all: a later lookup must not find half of it.
Task<std::shared_ptr<PassRoadPack>> PassRoadController::GetPassRoadPack(std::string passRoadPackId) {
    // This is the semaphore that GetPassRoadItem uses too. Calling that method from here would
    // wait for a slot that this call itself holds.
    const auto slot = co_await semaphoreQueue.WaitAsync();
    if (const auto cached = AllPassRoadPacksCache.GetOr(passRoadPackId))
        co_return cached;
    auto pack = co_await PassRoadPack::GetPassRoadPack(passRoadPackId);
    const int goal = co_await pack->GetGoal(passRoadPackId);
    auto pricy = co_await PassRoadPack::GetPricyPassRoads(passRoadPackId);
    auto free = co_await PassRoadPack::GetFreePassRoads(passRoadPackId);
    // The awaits, which are the steps that can fail or let other code run, all lie before this
    // first write. The four maps are then filled in one go under the same key.
    AllPassRoadPacksCache.Set(passRoadPackId, pack);
    AllPassRoadPackGoalCache.Set(passRoadPackId, goal);
    AllPricyPassRoadItemsCache.Set(passRoadPackId, std::move(pricy));
    AllFreePassRoadItemsCache.Set(passRoadPackId, std::move(free));
    co_return pack;
}

Task<std::vector<std::shared_ptr<PassRoadPack>>> PassRoadController::GetAllPassRoadPackToShow() {
    std::vector<std::shared_ptr<PassRoadPack>> packs;
    if (isAllPassRoadPacksCached) {
        for (const auto& [id, pack] : AllPassRoadPacksCache)
            packs.push_back(pack);
        co_return packs;
    }
    // The packs are loaded one at a time, in the order of the bundle's list. FindGoalData and
    // FindGoalIndex walk the goals from the front, and the last entry is taken as the end of the
    // road, so loading them in parallel could upset the results.
    for (const std::string& id : co_await GetAllPassRoadPackIdsToShow())
        packs.push_back(co_await GetPassRoadPack(id));
    // Reached only when every pack has loaded; after a failure the next call goes through the list
    // again, with the packs already cached answered at once.
    isAllPassRoadPacksCached = true;
    co_return packs;
}

Task<std::vector<std::string>> PassRoadController::GetAllPassRoadPackIdsToShow() {
    const JsValue answer = co_await JsScript::PassRoadController::getAllPassRoadPackIdsToShowAsync();
    // An answer of another kind is an error, to be told apart from an empty array, which means a
    // road without packs.
    if (!answer.IsArray())
        throw JsError("The value is not an array");
    std::vector<std::string> ids;
    for (const JsValue& id : answer.AsArray())
        ids.push_back(id.ToString());
    co_return ids;
}

std::shared_ptr<PassRoadItem>
PassRoadController::GetPricyPassRoadItembyPackID(const std::string& passRoadPackId) const {
    return AllPricyPassRoadItemsCache.GetOr(passRoadPackId);
}

std::shared_ptr<PassRoadItem> PassRoadController::GetFreePassRoadItembyPackID(const std::string& passRoadPackId) const {
    return AllFreePassRoadItemsCache.GetOr(passRoadPackId);
}

int PassRoadController::GetPassRoadPackGoalbyPackID(const std::string& passRoadPackId) const {
    return AllPassRoadPackGoalCache.GetOr(passRoadPackId);
}

// Works for a pack that is not cached, unlike the getter by pack id: the bundle names the item,
// which then comes from or goes into AllPassRoadItemsCache.
Task<std::shared_ptr<PassRoadItem>> PassRoadController::GetPricyPassRoadId(std::string passRoadPackId) {
    const JsValue id = co_await JsScript::PassRoadController::GetPricyPassRoadItemIdAsync(passRoadPackId);
    co_return co_await GetPassRoadItem(id.ToString());
}

Task<std::shared_ptr<PassRoadItem>> PassRoadController::GetFreePassRoadId(std::string passRoadPackId) {
    const JsValue id = co_await JsScript::PassRoadController::GetFreePassRoadItemIdAsync(passRoadPackId);
    co_return co_await GetPassRoadItem(id.ToString());
}

// Needs the goals in rising order. With the start at 0, a at 10 and b at 30, a currency of 15
// passes a and stops at b: key b, current 10, next 30. With 5 it stops at a, and current keeps the
// value the caller gave. With 40 the loop runs out and leaves key b with both goals at 30.
void PassRoadController::FindGoalData(GoalData& data) const {
    if (AllPassRoadPackGoalCache.size() < 2)
        return;
    const int currency = SeasonPassController::instance()->GetSeasonPassCurrency();
    const auto& [lastId, lastGoal] = *(AllPassRoadPackGoalCache.end() - 1);
    // Exactly at the last goal there is no further pack, so both goals are the last one and the
    // road reads as full.
    if (currency == lastGoal) {
        data = {lastId, lastGoal, lastGoal};
        return;
    }
    for (const auto& [id, goal] : AllPassRoadPackGoalCache) {
        // The start pack is no target to fill, so its goal becomes neither current nor next.
        if (id == startPackId)
            continue;
        data.next = goal;
        data.key = id;
        if (currency < goal)
            return;
        data.current = goal;
    }
}

// Counts the goals reached, the start pack's included. For goals 0, 10 and 30, a currency of 15
// gives 2 and 40 gives 3. The latter equals GoalLenght(), so check the result before using it as a
// position in the cache.
int PassRoadController::FindGoalIndex() const {
    const int currency = SeasonPassController::instance()->GetSeasonPassCurrency();
    int index = 0;
    for (const auto& [id, goal] : AllPassRoadPackGoalCache) {
        if (goal > currency)
            break;
        ++index;
    }
    return index;
}

int PassRoadController::LastPassRoadPackGoal() const {
    return AllPassRoadPackGoalCache.empty() ? 0 : (AllPassRoadPackGoalCache.end() - 1)->second;
}

// Differs from LastPassRoadPackGoal only while no pack is cached: 1 instead of 0.
int PassRoadController::LastGoslValue() const {
    return AllPassRoadPackGoalCache.empty() ? 1 : (AllPassRoadPackGoalCache.end() - 1)->second;
}

Task<double> PassRoadController::getSumGoals() {
    co_return (co_await JsScript::PassRoadController::getSumGoalsAsync()).ToNumber();
}

Task<bool> PassRoadController::isSeasonPassPurchased() {
    co_return (co_await JsScript::SeasonPassController::isSeasonPassPurchasedAsync()).ToBoolean();
}

// A refused item has its refusal logged by the item, and gets no feedback.
Task<> PassRoadController::RewardCollected(std::string id, Vec3 position) {
    Ulvlogger::Log("PassRoadController -> RewardCollected reward: " + id);
    // The lookup gives its slot back when it returns, so the collection and the reward read below
    // run without holding up other lookups.
    const auto item = co_await GetPassRoadItem(id);
    if (!co_await item->CollectReward())
        co_return;
    _soundManager()->Play("order-done", AudioType::others, 0.8f, true);
    // One flight for each reward, all starting from the same position.
    for (const Requirement& reward : co_await item->GetRewards())
        GUIAnimator::Achieve(reward, position, 1.5s, 0s, false);
    _player()->UpdatePassCurrencyGUI(true);
    Analytics::LogEvent("PassRoadController:CollectReward", {{"id", id}});
}

// Takes its own copy of the data, because OnPassRoadStateUpdated returns without awaiting and its
// reference may not outlive the event. For the same reason errors are caught and logged here: no
// caller would see them.
Task<> PassRoadController::ReportStateUpdate(Any data) {
    try {
        if (data.isNull())
            co_return;
        const std::string id = data["id"].ToString();
        // An item that is not cached yet is loaded and cached by this lookup. For an item p3 the
        // entry starts with PassRoadItem:p3:StateUpdated: and ends with the state's name, asked
        // after the notification came in.
        if (const auto item = co_await GetPassRoadItem(id))
            Analytics::LogEvent(Format("PassRoadItem:{0}:StateUpdated:{1}", id, EnumName(co_await item->GetState())));
    } catch (const std::exception& error) {
        Ulvlogger::LogError(error.what());
    }
}

} // namespace marnavo
