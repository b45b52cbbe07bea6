/*
 * Passes an event of the bundle to the listeners of the matching static event, found by name or by
 * number in one table. An unknown kind is logged and dropped, not thrown.
 */
#include "jshost/JsScriptClientEvents.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"

namespace marnavo {

void JsScriptClientEvents::EmitEvent(const std::string& eventTypeStr, const Any& data) {
    // The order is part of the contract, as a row's index is its number: "3" raises
    // PassRoadStateUpdated. Inserting a row shifts the numbers after it.
    static constexpr std::pair<std::string_view, Handler*> kinds[] = {
        {"QuestStateUpdated", &QuestStateUpdated},
        {"QuestRewardCollected", &QuestRewardCollected},
        {"QuestButtonVisibilityUpdated", &QuestButtonVisibilityUpdated},
        {"PassRoadStateUpdated", &PassRoadStateUpdated},
        {"PassRoadRewardCollected", &PassRoadRewardCollected},
        {"SeasonPassQuestTimePassed", &SeasonPassQuestTimePassed},
        {"SeasonPassPerksUpdated", &SeasonPassPerksUpdated},
        {"SeasonPassCompletionTimePassed", &SeasonPassCompletionTimePassed},
        {"TutorialStepCompleted", &TutorialStepCompleted},
        {"PiggyBankStateUpdated", &PiggyBankStateUpdated},
        {"PiggyBankCurrencyChanged", &PiggyBankCurrencyChanged},
    };
    // For text that is no number this stays empty and equals no index, which leaves the name to
    // decide.
    const auto number = ParseInt(eventTypeStr);
    for (int index = 0; index < CountOf(kinds); ++index)
        if (number == index || Trim(eventTypeStr) == kinds[index].first)
            return kinds[index].second->Raise(nullptr, data);
    Ulvlogger::LogError("JsScriptClinetEvents.EmitEvent: event type '" + eventTypeStr +
                        (number ? "' is not handled in function." : "' is not valid."));
}

} // namespace marnavo
