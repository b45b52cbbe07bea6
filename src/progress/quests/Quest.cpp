/*
 * Turns calls on a quest handle into script text, has the JS engine run it against the bundle, and
 * converts the answer to a C++ value. Evaluate is the common path: a method gives it the part of
 * the expression after the quest, and Expression puts the lookup by id in front. Values that are
 * kept sit in optional members, or behind a flag for the hint, and are written after the await, so
 * a read that throws leaves them unset. The GetQuest factories check that the bundle knows the id
 * before they make a handle.
 */
#include "progress/quests/Quest.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/analytics/Analytics.h"
#include "jshost/JsScript.h"
#include "model/Requirements.h"
#include "net/NetworkManager.h"
#include "progress/quests/QuestHint.h"
#include "progress/seasonpass/SeasonPassController.h"

namespace marnavo {
namespace {

// The exact name, or the number in decimal.
template <class E>
E ParseStrict(const std::string& text) {
    // The name is tried before the number, so a text that is an enumerator's name never reaches
    // ParseInt.
    if (const auto named = ParseEnum<E>(text))
        return *named;
    // IsDefined refuses a number that parses well but belongs to no enumerator. Without it the
    // cast would produce a value that no switch or name lookup expects.
    if (const auto number = ParseInt(text); number && IsDefined(static_cast<E>(*number)))
        return static_cast<E>(*number);
    throw JsError("Not a quest's state or type: " + text);
}

std::vector<std::string> Texts(const JsValue& value) {
    std::vector<std::string> texts;
    for (const JsValue& element : value.AsArray())
        texts.push_back(element.ToString());
    return texts;
}

} // namespace

// The script's string literal is opened here and left open, so a suffix has to start by closing
// it. With the id q1, the suffix ').type gives QuestController.getQuest('q1').type.
std::string Quest::Expression(std::string_view suffix) const {
    return "QuestController.getQuest('" + JsScriptEngine::QuoteSafe(id) + std::string(suffix);
}

Task<JsValue> Quest::Evaluate(std::string suffix) const {
    return JsScriptEngine::ExecuteRawJsAsync(Expression(suffix));
}

namespace {

// Any answer but none at all makes a quest of the kind.
template <class Kind>
Task<std::shared_ptr<Quest>> MakeQuest(std::string questId) {
    // The value only proves that the quest exists and is then dropped. The handle stores the id
    // alone and finds the quest again at each evaluation.
    const JsValue value = co_await JsScript::QuestController::getQuestAsync(questId);
    if (!value.HasValue())
        throw std::runtime_error("Quest '" + questId + "' not found");
    co_return std::make_shared<Kind>(questId);
}

} // namespace

Task<std::shared_ptr<Quest>> Quest::GetQuest(std::string questId) {
    return MakeQuest<Quest>(std::move(questId));
}

// Does not check that the quest is a timed one. The caller picks this factory after reading the
// type, as QuestController::GetQuest does.
Task<std::shared_ptr<Quest>> TimedQuest::GetQuest(std::string questId) {
    return MakeQuest<TimedQuest>(std::move(questId));
}

Task<Quest::QuestType> Quest::GetType() {
    // Taken before the first co_await: the caller may drop its last pointer while the script runs,
    // and the write to _type would then hit a destroyed object. The other reads here hold self for
    // the same reason.
    const auto self = shared_from_this();
    // Two overlapping first calls can both find this empty and both ask; the later answer
    // overwrites the earlier one. An unknown type throws in ParseStrict and leaves it empty, so
    // the next call asks again.
    if (!_type)
        _type = ParseStrict<QuestType>((co_await Evaluate("').type")).ToString());
    co_return *_type;
}

Task<std::string> Quest::GetTitle() {
    const auto self = shared_from_this();
    if (!_title)
        _title = (co_await Evaluate("').title")).ToString();
    co_return *_title;
}

Task<std::string> Quest::GetDescription() {
    const auto self = shared_from_this();
    co_return (co_await Evaluate("').getDescriptionText()")).ToString();
}

Quest::QuestState Quest::ParseState(const std::string& text) {
    return ParseStrict<QuestState>(text);
}

// A text that is neither a state's name nor its number makes the read fail; there is no default
// state to fall back on.
Task<Quest::QuestState> Quest::GetState() {
    const auto self = shared_from_this();
    co_return ParseState((co_await Evaluate("').getState()")).ToString());
}

Task<double> Quest::GetProgress() {
    const auto self = shared_from_this();
    co_return (co_await Evaluate("').getProgress()")).ToNumber();
}

Task<std::string> Quest::GetProgressText() {
    const auto self = shared_from_this();
    co_return (co_await Evaluate("').getProgressText()")).ToString();
}

// Kept only once the whole list is read, so that a failed read is tried again rather than answered in part.
Task<std::vector<Requirement>> Quest::GetRewards() {
    const auto self = shared_from_this();
    if (_rewards)
        co_return *_rewards;
    const JsValue value = co_await Evaluate("').reward");
    std::vector<Requirement> rewards;
    // An undefined reward counts as an empty list and is kept like any other, so a quest without
    // rewards is asked only once.
    if (!value.IsUndefined()) {
        for (const JsValue& pair : value.AsArray()) {
            const std::vector<JsValue> entry = pair.AsArray();
            // Missing places in a pair read as 0: an entry [5] becomes Requirement(5, 0), and an
            // empty entry Requirement(0, 0).
            const auto at = [&](std::size_t i) { return i < entry.size() ? entry[i].ToInt32() : 0; };
            rewards.emplace_back(at(0), at(1));
        }
    }
    // Another read may have finished during the await. Its list stays, and this one is dropped.
    if (!_rewards)
        _rewards = std::move(rewards);
    co_return *_rewards;
}

Task<std::vector<std::string>> Quest::GetChildrenIds() {
    const auto self = shared_from_this();
    if (_childrenIds)
        co_return *_childrenIds;
    // The children are mapped to their ids inside the script, so that plain texts cross over and
    // not quest objects.
    std::vector<std::string> children = Texts(co_await Evaluate("').getChildren().map(quest => quest.getId())"));
    if (!_childrenIds)
        _childrenIds = std::move(children);
    co_return *_childrenIds;
}

// A read that overlaps another reads the hint itself, and a failed one leaves nothing behind. A quest without a
// hint is known once one read has found so.
Task<std::shared_ptr<const QuestHint>> Quest::GetHint() {
    const auto self = shared_from_this();
    if (_hintInitialized)
        co_return _hint;
    std::shared_ptr<const QuestHint> hint = co_await ReadHint();
    // The flag is needed beside the pointer because null is a valid result. The first read to
    // finish wins, so later callers share one hint object.
    if (!_hintInitialized) {
        _hint = std::move(hint);
        _hintInitialized = true;
    }
    co_return _hint;
}

// The script tests the hint's class, then each field is fetched by an evaluation of its own: six
// in all for a building hint, four for an alert hint. In JavaScript instanceof is false for null,
// so a quest without a hint fails both tests and ends at the null pointer.
Task<std::shared_ptr<const QuestHint>> Quest::ReadHint() {
    const auto self = shared_from_this();
    if ((co_await Evaluate("').getHint() instanceof BuildingQuestHint")).ToBoolean()) {
        const int hintType = (co_await Evaluate("').getHint().hintType")).ToInt32();
        const int buildingType = (co_await Evaluate("').getHint().buildingType")).ToInt32();
        std::string text = (co_await Evaluate("').getHint().hintText")).ToString();
        std::string notReadyYet = (co_await Evaluate("').getHint().hintTextNotReadyYet")).ToString();
        std::string buildFromMenu = (co_await Evaluate("').getHint().hintTextBuildFromMenu")).ToString();
        co_return std::make_shared<BuildingQuestHint>(hintType, static_cast<MapElementType>(buildingType),
                                                      std::move(text), std::move(notReadyYet),
                                                      std::move(buildFromMenu));
    }
    if ((co_await Evaluate("').getHint() instanceof AlertQuestHint")).ToBoolean()) {
        std::string text = (co_await Evaluate("').getHint().hintText")).ToString();
        std::string icon = (co_await Evaluate("').getHint().hintIcon")).ToString();
        co_return std::make_shared<AlertQuestHint>(std::move(text), std::move(icon));
    }
    co_return nullptr;
}

// Call it only for a quest that has a hint: in JavaScript a method call on null or undefined
// throws.
Task<> Quest::HintClicked() {
    const auto self = shared_from_this();
    co_await Evaluate("').getHint().clicked()");
}

Task<> Quest::UnlockQuest() {
    const auto self = shared_from_this();
    Ulvlogger::Log("Unlocking quest: " + id);
    // Only ids that contain this text are reported, and the event is added before the unlock is
    // run.
    if (id.find("cafebazaar") != std::string::npos)
        NetworkManager::instance()->AddEvent("OnQuestUnlock", {{"questId", id}});
    co_await Evaluate("').unlockQuest()");
}

Task<bool> Quest::CollectReward() {
    const auto self = shared_from_this();
    // The state is asked from the bundle at this moment, so a second call after a finished
    // collection is refused once the state has moved on.
    if (co_await GetState() != QuestState::RewardReady) {
        Ulvlogger::LogError("Trying to collect reward for quest that is not in RewardReady state: " + id);
        co_return false;
    }
    // Awaited before anything is reported: if the collection throws, neither the network event nor
    // the analytics entry is made.
    co_await JsScript::QuestController::collectRewardAsync(id);
    NetworkManager::instance()->AddEvent("OnQuestRewardCollected", {{"questId", id}});
    Analytics::LogEvent("seasonpass", {{"version", ToString(SeasonPassController::instance()->GetSeasonPassVersion())},
                                       {"id", "quest_" + id},
                                       {"description", "reward_collected"}});
    co_return true;
}

// Stays a double because present-day milliseconds, about 1.7e12, do not fit 32 bits, while a
// double holds them exactly.
Task<double> TimedQuest::GetDeadline() {
    const auto self = shared_from_this();
    co_return (co_await Evaluate("').getDeadline()")).ToNumber();
}

Task<bool> TimedQuest::GetCanBeUnlocked() {
    const auto self = shared_from_this();
    co_return (co_await Evaluate("').canBeUnlocked()")).ToBoolean();
}

Task<std::chrono::sys_seconds> TimedQuest::GetMinUnlockTime() {
    using namespace std::chrono;
    const auto self = shared_from_this();
    const double number = (co_await Evaluate("').getMinUnlockTime()")).ToNumber();
    // The years 1 to 9999, in seconds since 1970.
    constexpr double earliest = -62135596800.0, latest = 253402300799.0;
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. The
    // check must precede the cast, which is undefined for a double outside the integer's range.
    // The + 1 lets fractions of the last second through: 253402300799.5 is cut to 253402300799.
    if (!(number >= earliest && number < latest + 1))
        throw JsError("Not a time: " + ToString(number));
    co_return sys_seconds(seconds(static_cast<std::int64_t>(number)));
}

} // namespace marnavo
