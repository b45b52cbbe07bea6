/*
 * Names the event types of the application's wider parts, such as loading, the clock pulse, social
 * sign-in, training steps and rankings. The clock pulse and the end of a node's destruction are
 * UniqueEvents, so subscribing the same method again for the same receiver changes nothing; a
 * lambda gets no such check. The others are plain Events.
 */
#pragma once

#include "base/Any.h"
#include "core/LoadingStates.h"
#include "core/events/EventEnums.h"
#include "core/events/UniqueEvent.h"

namespace marnavo {

class AppController;
class HarborScreen;
class Node;
class QovrelObject;
class RankingView;
class TimeManager;
class TrainingStep;
struct GamesUser;

struct Events {
    struct StateChangeEventArgs {
        LoadingStates loadingState = LoadingStates::loadingUser;
        float progress = 0;
    };
    using StateChangeHandler = Event<AppController*, const StateChangeEventArgs&>;

    struct TimeChangeEventArgs {
        int utcNow = 0;
        // Seconds since the previous pulse; 0 for the first.
        int offset = 0;
    };
    using TimeChangeHandler = UniqueEvent<TimeManager*, const TimeChangeEventArgs&>;

    using LoadStartHandler = Event<QovrelObject*>;
    using LoadCompleteHandler = Event<QovrelObject*>;
    using GameObjectEnabledHandler = Event<Node*>;
    using DestroyEndHandler = UniqueEvent<Node*>;
    using NetworkAgileFlushingRequirementEndHandler = Event<>;

    struct SocialEventArgs {
        MARNAVO_NESTED_ENUM(ResultType, authenticationFailed, duplicatedAccount, sendDataFailed, userNotFound,
                            loadExistUserAccepted, loadExistUserCanceled, loadExistButCurrentUserSelectedAgain);

        // The first result is also the default, so arguments sent without a type report a failed
        // authentication.
        ResultType resultType = ResultType::authenticationFailed;
        std::string resultMessage;
    };
    using SocialHandler = Event<const GamesUser*, const SocialEventArgs&>;

    // Shared ownership keeps both steps alive for a handler that copies the arguments, even after
    // the training has moved on.
    struct TrainingEventArgs {
        std::shared_ptr<TrainingStep> oldStep;
        std::shared_ptr<TrainingStep> newStep;
    };
    using TrainingStepChanged = Event<Object*, const TrainingEventArgs&>;

    struct RankingsEventArgs {
        AnyList data;
    };
    using DataUpdateHandler = Event<RankingView*, const RankingsEventArgs&>;

    struct HarborScreenArgs {
        ShipState state;
    };
    using HarborScreenTimeCountDownEnd = Event<HarborScreen*, const HarborScreenArgs&>;
};

} // namespace marnavo
