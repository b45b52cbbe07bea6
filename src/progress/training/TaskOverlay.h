#pragma once

#include "core/QovrelObject.h"
#include "core/events/Events.h"
#include "core/events/NetEvent.h"

namespace marnavo {

class Animator;
class TextLocalization;

// The banner of a task step. It counts the game events that fulfil the task, and finishes the step.
class TaskOverlay : public QovrelObject {
public:
    // Its parameter "state" is 1 while the banner is shown.
    Ref<Animator> animator;
    Ref<TextLocalization> message;
    // Holds the banner, and is folded away while a screen or a popup is open: either would cover a part of it.
    Ref<Node> shelf;

protected:
    void OnStart() override;

private:
    void FollowCurrentStep();
    void Show();
    void Hide();
    void NetworkManager_EventAdded(const NetEvent::NetworkEventAddedArgs& args);
    void Player_LevelUp();
    void StandAsideWhenCovered();

    // Empty between tasks.
    std::string taskKey;
    OrderedMap<std::string, int> taskDoneCount;
    Timer pendingShow;
};

} // namespace marnavo
