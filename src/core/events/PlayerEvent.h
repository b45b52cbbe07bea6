/*
 * Separates a change in the player's values from its display: ChangedHandler carries the kind of
 * resource with its new and old value, ArrivedHandler only whether to animate. The other names in
 * each group are aliases of one type, so the compiler won't notice when a handler meant for money
 * is added to a gem event. A handler shared between events can tell changes apart by `type`, but
 * arrivals carry no such mark.
 */
#pragma once

#include "base/Event.h"
#include "core/events/EventEnums.h"

namespace marnavo {

class Player;

struct PlayerEvent {
    struct PlayerChangesArgs {
        ResourceType type;
        int newValue = 0;
        int oldValue = 0;
    };
    using ChangedHandler = Event<Player*, const PlayerChangesArgs&>;
    using LoadCompleteHandler = ChangedHandler;
    using ResourceChangedHandler = ChangedHandler;
    using MoneyChangedHandler = ChangedHandler;
    using GemChangedHandler = ChangedHandler;
    using PassCurrencyChangedHandler = ChangedHandler;
    using XPChangedHandler = ChangedHandler;
    using PopulationChangedHandler = ChangedHandler;
    using RankChangedHandler = ChangedHandler;
    using LevelUpHandler = ChangedHandler;
    using LikeChangedHandler = ChangedHandler;

    // A change "arrives" when the interface is to show it.
    struct PlayerGUIUpdateArgs {
        bool hasAnimation = false;
    };
    using ArrivedHandler = Event<Player*, const PlayerGUIUpdateArgs&>;
    using ResourceArrivedHandler = ArrivedHandler;
    using MoneyArrivedHandler = ArrivedHandler;
    using GemArrivedHandler = ArrivedHandler;
    using PassCurrencyArrivedHandler = ArrivedHandler;
    using XPArrivedHandler = ArrivedHandler;
    using PopulationArrivedHandler = ArrivedHandler;

    using PlayerNameChange = Event<>;
};

} // namespace marnavo
