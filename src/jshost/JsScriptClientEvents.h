#pragma once

#include "base/Any.h"
#include "core/events/UniqueEvent.h"

namespace marnavo {

// What the bundle tells the client, through its global `_emitEvent`. Listeners run inside that call, and the failure
// of one fails it.
class JsScriptClientEvents {
public:
    // The sender is null, and the payload a map or null.
    using Handler = UniqueEvent<Object*, const Any&>;

    static inline Handler QuestStateUpdated;
    static inline Handler QuestRewardCollected;
    static inline Handler QuestButtonVisibilityUpdated;
    static inline Handler PassRoadStateUpdated;
    static inline Handler PassRoadRewardCollected;
    static inline Handler SeasonPassQuestTimePassed;
    static inline Handler SeasonPassPerksUpdated;
    static inline Handler SeasonPassCompletionTimePassed;
    static inline Handler TutorialStepCompleted;
    static inline Handler PiggyBankStateUpdated;
    static inline Handler PiggyBankCurrencyChanged;

    // The kind is the name of one of the events above, or its place among them.
    static void EmitEvent(const std::string& eventTypeStr, const Any& data);
};

} // namespace marnavo
