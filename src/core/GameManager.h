#pragma once

#include "base/Random.h"
#include "base/SemaphoreQueue.h"
#include "core/LoadingStateHandler.h"
#include "core/events/InputEvent.h"
#include "core/net/NetworkResultStatus.h"

namespace marnavo {

class ReminderPlanner;

// Restarts the game, tells the player of a failed request, and answers the back key, a pause and an exit.
class GameManager : public LoadingStateHandler, public Singleton<GameManager> {
public:
    using RestartGameHandler = Event<>;
    using StartingRestartGameHandler = Event<>;

    // Replies to requests that were sent under an earlier one are stale.
    static Guid& CurrentSessionGuid();

    // The controller's destruction has been asked for.
    StartingRestartGameHandler OnStartingGameRestart;
    // The start-up scene is about to be loaded.
    RestartGameHandler OnGameRestarted;
    // The game goes to the background: what waits to be sent joins the event queue now, while the clock is trusted.
    Event<> OnEnteringBackground;

    // A status code that counts as a lost connection.
    int InternetConnectionErrorResponseCode = 0;

    GameManager();
    ~GameManager() override;

    static bool IsLogicalErrors(int httpStatusCode);
    // Whether HandleServerErrorCode has a popup for this failure.
    bool HasPopupFor(int httpStatusCode, NetworkResultStatus status) const;
    void HandleServerErrorCode(int httpStatusCode, NetworkResultStatus status);

    // The texts are keys of the catalog. However the player answers, the game restarts.
    void OpenReloadGamePopUp(const std::string& errorTitle, const std::string& errorMessage,
                             const std::string& buttonMessage = "retry_button",
                             const std::string& extraLogMessage = {});
    void OpenLoadErrorPopUp();

    void Reload(bool newSession);
    // Restarts into the account whose credential is stored, and forgets all else about the previous one.
    void ReloadToInGameLoadedPlayer();
    // Restarts into that player's map; an empty name means the player's own.
    Task<> VisitMap(std::string mapVisitName, bool flushEvents);

    void Exit(bool forceExit, const std::string& errorTitle = {}, const std::string& errorMessage = {});
    void ForceExit();

protected:
    Task<> OnLoaderKilled() override;
    void OnApplicationPause(bool paused) override;

private:
    struct PopupTexts {
        std::string title;
        std::string message;
    };

    std::optional<PopupTexts> TextsFor(int httpStatusCode, NetworkResultStatus status) const;
    void ReloadPopup_SelectHandler();
    void AppController_OnDestroyEnd();
    void InputManager_KeyDown(const InputEvent::KeyboardEventArgs& args);
    void EnterBackground();
    void EnterForeground();
    void ScheduleLocalNotifications();
    void WatchStorage();

    Timer reloadTimer;
    Timer storageWatch;
    std::unique_ptr<ReminderPlanner> reminders;
    bool restartAttempt = false;
    SemaphoreQueue reloadSemaphore{1, 1};
};

} // namespace marnavo
