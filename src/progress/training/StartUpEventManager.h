#pragma once

#include "ui/popups/BaseConfirmPopup.h"

#include <deque>

namespace marnavo {

class TrainingData;
struct TrainingEvent;

// What the game offers by itself after the start and after a level-up: the daily reward, invitation rewards and
// reminders. Each waits for a clear screen. Whatever leads the player to a screen ends the queue for this run.
class StartUpEventManager : public Object {
public:
    // `trainingData` is the TrainingManager's, which owns this object. `numRun` counts the starts of the game.
    StartUpEventManager(const TrainingData& trainingData, int numRun);

private:
    using PopupArgs = BaseConfirmPopup::BasePopupArgs;

    static constexpr int delayTime = 2;

    void EventQueueMoveToNext();
    void AfterDelay(void (StartUpEventManager::*check)());
    void WhenScreenIsClear(std::function<void()> action);

    void CheckDailyReward();
    void CheckInvitations();
    void NotifyOfInviteeReward();
    void OnLevelupEndsHandler();
    // Those whose `occasions` hold the number.
    void ShowEventsFor(std::vector<int> TrainingEvent::* occasions, int number);
    void ShowEvent(const std::string& key);

    void Ask(const std::string& type, const std::string& title, const std::string& message);
    void MentorConfirmationPopup_AcceptHandler(const PopupArgs& args);
    void MentorConfirmationPopup_CancelHandler() { EventQueueMoveToNext(); }
    void AccountPopup_ClosedHandler();
    void RateUsSystem_CompleteHandler();

    const TrainingData& trainingData;
    int numRun;
    std::deque<std::string> eventQueue;
    Ref<BasePopup> accountPopup;
};

} // namespace marnavo
