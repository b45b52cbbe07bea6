#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/NetEvent.h"
#include "core/input/TouchGate.h"
#include "core/training/Lessons.h"
#include "ui/popups/PopupEvent.h"
#include "ui/screens/ScreenEvent.h"

namespace marnavo {

class MentorPopup;

// The client's half of the tutorial that the bundle runs, which knows it as `_tutorial`. The bundle decides what is
// taught and when; this class points, speaks and waits for it, and tells it what the player does.
class TrainingManager2 : public Lessons, public Singleton<TrainingManager2>, public TouchGate::Holder {
public:
    using Singleton<TrainingManager2>::instance;

    FocusEventHandler OnHintShowEvent;
    FocusEventHandler OnHintHideEvent;
    Event<TrainingManager2*, bool> OnBlockAllTouchChanged;
    // Where the view of the hints goes.
    Ref<Node> hintsParent;

    bool locked() const { return actionsLock.held || scriptLock.held; }
    bool Holds(TouchAct act) const override { return act == TouchAct::actFreely && locked(); }
    bool isAnimationDialogPresent() const { return animationDialogPresent; }
    // Empty while no pointer is shown.
    const std::string& lastPointerKey() const override { return pointerKey; }
    // Only for the bundle to read: it holds back no flush.
    bool networkEventsLocked() const { return flushDisabled; }

    // Runs the bundle's start, again, once the screen is clear.
    void Init();
    void OnSeasonPassRegistered() { Init(); }
    Task<bool> isActive();
    Task<bool> isTutorial2Enabled();
    // Stops the touches and the heartbeat.
    void finished();

    // These four return at once, with the token that the bundle gets back when the player is done.
    std::string showPointer(const std::string& key);
    std::string showDialog(const std::vector<std::string>& dialogs, bool isHarborMan);
    std::string showAnimationDialog(const std::string& key);
    std::string waitSeconds(double seconds, bool lockAllTouch);

    void hidePointer(const std::string& key);
    void pointerCompleted(std::string key) override;
    void showHint(const std::string& hintKey, float timeoutSeconds);
    void hideHint(const std::string& hintKey);
    void showOnScreenAlert(const std::string& text, bool isCritical);

    void deselectEverything();
    void closeAllPopupsAndScreens();
    void seasonPassScreenOpen();
    void openPiggyBankInfo();
    void zoomTo(float z);
    void moveCameraToBuilding(std::int64_t buildingId);

    void lockMapClick() { Hold(scriptLock); }
    void unlockMapClick() { Release(scriptLock); }

    // Reports a step to the server at once.
    void flush(const std::string& key);
    void disableNetworkFlush() { flushDisabled = true; }
    void enableNetworkFlush();

    // Where `tutorKey` lies in the step tutorial: at or after `key`, and from `startKey` to just before `endKey`.
    bool hasPassedOldTutorial(const std::string& key, const std::string& tutorKey) const;
    bool isInMiddleOldTutorial(const std::string& startKey, const std::string& endKey,
                               const std::string& tutorKey) const;

    const PropertyTable& properties() const override;

protected:
    Task<> OnLoaderKilled() override;

private:
    // Opens half a second after its release, so that nothing slips in between two actions of a lesson.
    struct DelayedLock {
        bool held = false;
        Timer opening;
    };

    static void Hold(DelayedLock& lock);
    void Release(DelayedLock& lock);

    Task<> StartBundleTutorial();
    void ForwardTouchDown();
    void ForwardTouchUp();
    void ForwardHeartbeat();
    void ForwardGameEvent(const NetEvent::NetworkEventAddedArgs& args);
    void ForwardScreenPush(const ScreenEvent::Args& args);

    // Starts the action once the loading page has gone, and logs its failure under that name.
    Task<> WhenLoaded(std::string name, std::function<Task<>()> action);
    Task<> RunDialog(std::vector<std::string> dialogs, bool isHarborMan, std::string token);
    Task<> RunAnimationDialog(std::string key, std::string token);
    Task<> RunWait(double seconds, bool lockAllTouch, std::string token);
    Task<> PopupManager_Removed(PopupEvent::Args args);

    Ref<MentorPopup> dialog;
    DelayedLock actionsLock;
    DelayedLock scriptLock;
    Timer touchUnblock;
    std::string pointerKey;
    std::string animationDialogFinishedNotificationToken;
    bool animationDialogPresent = false;
    bool flushDisabled = false;
};

} // namespace marnavo
