/*
 * Runs a level-up as one entry of the training queue, from the new level to the move to the next
 * entry. ShowLevelUPAnimation holds the map and raises the level, the popup follows 1.25 seconds
 * later, the end of the animation confirms the phase, and the popup's closing then moves the queue
 * on. The phase kept in levelup ties these callbacks together: it tells an early closing from a
 * proper one and a first completion from a repeated one.
 */
#include "base/Format.h"
#include "core/InputManager.h"
#include "core/analytics/Analytics.h"
#include "map/camera/CameraPan.h"
#include "model/Player.h"
#include "net/NetworkManager.h"
#include "progress/training/TrainingManager.h"
#include "progress/training/TutorialCity.h"
#include "session/PushNotificationManager.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {

bool TrainingManager::HasEarnedALevel() const {
    return _player()->xp() >= _player()->maxXp();
}

// A missing current step does not hold a level-up back; a running queue entry or a current task
// step does, and the entry then stays queued.
bool TrainingManager::MayLevelUpNow() const {
    const auto step = GetCurrentStep();
    return !traningQueueIsInProcess && !(step && step->type == TrainingStep::Types::task);
}

void TrainingManager::AddLevelupToQueue() {
    trainingQueue.push_back({TrainingType::levelup});
    if (MayLevelUpNow())
        TrainingQueueMoveToNext();
}

void TrainingManager::HoldMap(bool held) {
    _cameraPan()->lockForTutorial = held;
    InputManager::disableForTutorial() = held;
}

void TrainingManager::ShowLevelUPAnimation() {
    traningQueueIsInProcess = true;
    levelup = LevelupPhase::shown;
    OnLevelupStarts.RaiseGuarded();
    HoldMap(true);
    _player()->SetLevel(_player()->level() + 1);
    After(1.25s, [this] { ShowLevelupPopup(); });
}

void TrainingManager::ShowLevelupPopup() {
    TutorialCity::DeselectEverything();
    _networkManager()->StartFlushingBatchList();
    _popupManager()->Add(PopupType::levelup)->OnClosed.AddIfAbsent(this, &TrainingManager::LevelupPopup_Closed);
}

void TrainingManager::LevelupController_OnAnimationCompleted() {
    OnLevelupEnds.RaiseGuarded();
    // A repeated call still raises OnLevelupEnds, but it stops here, so the event is not logged
    // twice and no second step is finished.
    if (levelup != LevelupPhase::shown)
        return;
    levelup = LevelupPhase::confirmed;
    HoldMap(false);
    const int level = _player()->level();
    _player()->inLevelUpAnimation = false;
    Analytics::LogEvent("levelup", {{"level", ToString(level)}, {"playerMoney", ToString(_player()->money())}});
    if (TutorialCity::IsEndedByLevelUp(stepKey))
        FinishCurrentStep();
    PushNotificationManager::instance()->SetTag("Level", level);
}

// The popup grants the rewards after its OK, by the player's level, so the queue must not move before it has gone.
void TrainingManager::LevelupPopup_Closed() {
    // Closed before the animation was confirmed, the popup is opened again; otherwise the phase
    // would stay at shown and the queue would stand still.
    if (levelup == LevelupPhase::shown)
        After(0s, [this] { ShowLevelupPopup(); });
    else if (levelup == LevelupPhase::confirmed)
        After(0s, [this] { EndLevelup(); });
}

void TrainingManager::EndLevelup() {
    levelup = LevelupPhase::none;
    // One gain of experience may be worth more than one level.
    if (HasEarnedALevel())
        trainingQueue.push_front({TrainingType::levelup});
    TrainingQueueMoveToNext();
}

} // namespace marnavo
