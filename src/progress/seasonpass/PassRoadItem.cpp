/*
 * Reads rewards and rungs of the season pass road out of the script bundle, and collects rewards
 * there. The static getters ask the bundle by id, throw when the answer has no value, and
 * otherwise hand out a light object built around an id. An item's getters then form a script
 * expression from that id, run it and parse the answer. What cannot change for an item is kept
 * after the first read, while the state is asked anew, because collecting a reward depends on it.
 */
#include "progress/seasonpass/PassRoadItem.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/analytics/Analytics.h"
#include "jshost/JsScript.h"
#include "model/ProfileKeyValueManager.h"
#include "net/NetworkManager.h"

namespace marnavo {
namespace {

// A value's name, or its number in decimal.
template <class E>
E ParseValue(const std::string& text) {
    // The name is tried first. A number passes only if the enum defines it, since a bare cast
    // would let any integer through as a state or type that no branch expects.
    if (const auto named = ParseEnum<E>(text))
        return *named;
    if (const auto number = ParseInt(text); number && IsDefined(static_cast<E>(*number)))
        return static_cast<E>(*number);
    throw JsError("'" + text + "' names no " + TypeName(typeid(E)));
}

JsValue Present(JsValue value, const std::string& what, const std::string& id) {
    if (!value.HasValue())
        throw JsError(what + " '" + id + "' not found");
    return value;
}

} // namespace

std::string PassRoadItem::Script(std::string_view suffix) const {
    // The id lands inside a single-quoted script literal, so it goes through QuoteSafe first. With
    // the id p1 and the suffix .type the result is PassRoadController.getPassRoadItem('p1').type.
    return "PassRoadController.getPassRoadItem('" + JsScriptEngine::QuoteSafe(Id) + "')" + std::string(suffix);
}

Task<std::shared_ptr<PassRoadItem>> PassRoadItem::GetPassRoadItem(std::string id) {
    Present(co_await JsScript::PassRoadController::getPassRoadItemAsync(id), "PassRoadItem", id);
    co_return std::make_shared<PassRoadItem>(id);
}

Task<PassRoadItem::PassRoadItemType> PassRoadItem::GetType() {
    // The field is set after the answer has parsed, so a failed call leaves it empty and the next
    // call asks the bundle again.
    if (!_type)
        _type = ParseValue<PassRoadItemType>((co_await JsScriptEngine::ExecuteRawJsAsync(Script(".type"))).ToString());
    co_return *_type;
}

Task<std::string> PassRoadItem::GetTitle() {
    if (!_title)
        _title = (co_await JsScriptEngine::ExecuteRawJsAsync(Script(".title"))).ToString();
    co_return *_title;
}

Task<std::string> PassRoadItem::GetDescription() {
    _description = (co_await JsScriptEngine::ExecuteRawJsAsync(Script(".getDescriptionText()"))).ToString();
    co_return *_description;
}

// Each reward is a pair of an item type and an amount.
Task<std::vector<Requirement>> PassRoadItem::GetRewards() {
    if (_rewards)
        co_return *_rewards;
    const JsValue answer = co_await JsScriptEngine::ExecuteRawJsAsync(Script(".reward"));
    std::vector<Requirement> rewards;
    // An undefined reward means an empty list, and that is kept like any other answer. Any other
    // value that is not an array throws before _rewards is set.
    if (!answer.IsUndefined()) {
        if (!answer.IsArray())
            throw JsError("The value is not an array");
        for (const JsValue& pair : answer.AsArray()) {
            if (!pair.IsArray())
                throw JsError("The value is not an array");
            const std::vector<JsValue> parts = pair.AsArray();
            // A pair may be shorter than two. For [5] the amount is read as undefined instead of
            // past the end of the vector.
            const auto part = [&](std::size_t i) { return i < parts.size() ? parts[i] : JsValue::Undefined(); };
            rewards.emplace_back(part(0).ToInt32(), part(1).ToInt32());
        }
    }
    _rewards = rewards;
    co_return rewards;
}

Task<PassRoadItem::PassRoadItemState> PassRoadItem::GetState() {
    co_return ParseValue<PassRoadItemState>(
        (co_await JsScriptEngine::ExecuteRawJsAsync(Script(".getState()"))).ToString());
}

Task<bool> PassRoadItem::CollectReward() {
    // Any state but RewardReady, such as Locked or Done, ends here with false, before the bundle
    // or the server hears of a collection.
    if (co_await GetState() != PassRoadItemState::RewardReady) {
        Ulvlogger::LogError("Trying to collect reward for reward that is not in RewardReady state: " + Id);
        co_return false;
    }
    // Awaited before the two reports below, so a collection that throws in the bundle is neither
    // sent as an event nor counted in the analytics.
    co_await JsScript::PassRoadController::collectRewardAsync(Id);
    NetworkManager::instance()->AddEvent("OnPassRoadRewardCollected", {{"passRoadId", Id}});
    Analytics::LogEvent("seasonpass", {{"version", ToString(ProfileKeyValueManager::instance()->seasonPassVersion())},
                                       {"id", "passroad_" + Id},
                                       {"description", "reward_collected"}});
    co_return true;
}

Task<std::shared_ptr<PassRoadPack>> PassRoadPack::GetPassRoadPack(std::string id) {
    Present(co_await JsScript::PassRoadController::getPassRoadPackAsync(id), "PassRoadPack", id);
    co_return std::make_shared<PassRoadPack>(id);
}

Task<int> PassRoadPack::GetGoal(std::string id) {
    const JsValue answer = co_await JsScript::PassRoadController::getGoalAsync(id);
    // Kept for goal(), which can be read without waiting and gives 0 until this has run once.
    _goal = answer.AsInt();
    co_return _goal;
}

Task<std::shared_ptr<PassRoadItem>> PassRoadPack::GetPricyPassRoads(std::string id) {
    // The bundle answers with the id of the paid item, and the item is built from it without a
    // second lookup. On failure the error names the pack's id, as no item id is known then.
    const JsValue answer =
        Present(co_await JsScript::PassRoadController::GetPricyPassRoadItemIdAsync(id), "PassRoadPack", id);
    co_return std::make_shared<PassRoadItem>(answer.ToString());
}

Task<std::shared_ptr<PassRoadItem>> PassRoadPack::GetFreePassRoads(std::string id) {
    const JsValue answer =
        Present(co_await JsScript::PassRoadController::GetFreePassRoadItemIdAsync(id), "PassRoadPack", id);
    co_return std::make_shared<PassRoadItem>(answer.ToString());
}

} // namespace marnavo
