#pragma once

#include "base/EnumNames.h"
#include "base/Task.h"
#include "model/Requirements.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace marnavo {

class JsValue;
class QuestHint;

// A handle on one quest of the bundle, which owns everything about it. Only the title, the type, the rewards, the
// children and the hint are kept once read; the rest is asked anew at every read. Always held by a shared_ptr: a read
// under way keeps its quest alive.
class Quest : public std::enable_shared_from_this<Quest> {
public:
    MARNAVO_NESTED_ENUM(QuestState, Locked, InProgress, RewardReady, Done, Expired);
    MARNAVO_NESTED_ENUM(QuestType, NormalQuest, SuperQuest, Invisible, TimedQuest);

    explicit Quest(std::string id) : id(std::move(id)) {}
    virtual ~Quest() = default;

    // A state as the bundle writes it, by its name or its number; anything else throws.
    static QuestState ParseState(const std::string& text);

    // Fails when the bundle gives no value at all; any other answer, null too, makes a quest.
    static Task<std::shared_ptr<Quest>> GetQuest(std::string questId);

    const std::string& Id() const { return id; }

    Task<QuestType> GetType();
    Task<std::string> GetTitle();
    Task<std::string> GetDescription();
    Task<QuestState> GetState();
    Task<double> GetProgress();
    Task<std::string> GetProgressText();
    // Pairs of an item's number and an amount; kept only once read whole.
    Task<std::vector<Requirement>> GetRewards();
    Task<std::vector<std::string>> GetChildrenIds();
    // Empty when the quest has no hint of a known class.
    Task<std::shared_ptr<const QuestHint>> GetHint();

    Task<> HintClicked();
    Task<> UnlockQuest();
    // False when the quest was not ready, which is logged and refused.
    Task<bool> CollectReward();

    // The expression that reads the quest and then `suffix`, with the id written as a script's literal.
    std::string Expression(std::string_view suffix) const;

protected:
    Task<JsValue> Evaluate(std::string suffix) const;

private:
    Task<std::shared_ptr<const QuestHint>> ReadHint();

    std::string id;
    std::optional<QuestType> _type;
    std::optional<std::string> _title;
    std::optional<std::vector<Requirement>> _rewards;
    std::optional<std::vector<std::string>> _childrenIds;
    bool _hintInitialized = false;
    std::shared_ptr<const QuestHint> _hint;
};

// A quest with a deadline, which may have to wait before it can be unlocked.
class TimedQuest : public Quest {
public:
    using Quest::Quest;

    static Task<std::shared_ptr<Quest>> GetQuest(std::string questId);

    // Unix milliseconds, as the bundle gives them.
    Task<double> GetDeadline();
    Task<bool> GetCanBeUnlocked();
    Task<std::chrono::sys_seconds> GetMinUnlockTime();
};

} // namespace marnavo
