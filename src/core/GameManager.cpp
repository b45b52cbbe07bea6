/*
 * Handles what concerns the running game as a whole: server errors, restarts, the back key,
 * leaving the game and going to the background. A restart runs from a popup or a direct call
 * through Reload to VisitMap, which deals with pending events and destroys the AppController; that
 * controller's OnDestroyEnd then brings in the next scene. The restartAttempt flag links these two
 * halves. The session id, renewed by Reload when asked, lets late replies from before a restart be
 * told apart.
 */
#include "core/GameManager.h"

#include "base/ProcessState.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/InputManager.h"
#include "core/SceneNames.h"
#include "core/UserPrefs.h"
#include "core/account/Account.h"
#include "core/analytics/Analytics.h"
#include "core/device/DeepLinkManager.h"
#include "core/device/LocalNotificationManager.h"
#include "core/input/TouchGate.h"
#include "core/net/ServerLink.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "hud/UIController.h"
#include "map/SceneManager.h"
#include "net/ServerSelector.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"
#include "social/reminders/ReminderPlanner.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

struct Session {
    Guid id = Guid::New();
};

void ReleaseTouchOnMap() {
    if (const auto scene = SceneManager::instance())
        scene->DispatchEarthTouch(false);
}

} // namespace

Guid& GameManager::CurrentSessionGuid() {
    // Returned by reference, because Reload assigns the new id through it.
    return ProcessState<Session>().id;
}

GameManager::GameManager() : reminders(std::make_unique<ReminderPlanner>()) {}

// Defined here because unique_ptr needs the complete ReminderPlanner to delete it, and this file
// includes it.
GameManager::~GameManager() = default;

bool GameManager::IsLogicalErrors(int httpStatusCode) {
    // None of these codes is in the list of explained ones in TextsFor.
    constexpr std::array refusals{HttpStatus::BadRequest, HttpStatus::Forbidden, HttpStatus::NotFound,
                                  HttpStatus::NotAcceptable, HttpStatus::Conflict};
    return std::ranges::count(refusals, httpStatusCode) > 0;
}

// Connection trouble is tested first and wins over the code: a 503 with status NetworkError gives
// the no-connection texts, while a 503 with a status that is neither NetworkError nor Unknown
// gives "response_503" with an empty title. Codes in neither group give nothing.
std::optional<GameManager::PopupTexts> GameManager::TextsFor(int httpStatusCode, NetworkResultStatus status) const {
    if (status == NetworkResultStatus::NetworkError || status == NetworkResultStatus::Unknown ||
        httpStatusCode == InternetConnectionErrorResponseCode || httpStatusCode == HttpStatus::RequestTimeout)
        return PopupTexts{"no_internet_connection_title", "no_internet_connection_message"};

    constexpr std::array explained{
        HttpStatus::Unauthorized,       HttpStatus::MethodNotAllowed,    HttpStatus::Gone,
        HttpStatus::PreconditionFailed, HttpStatus::InternalServerError, HttpStatus::ServiceUnavailable};
    if (std::ranges::count(explained, httpStatusCode) > 0)
        return PopupTexts{"", "response_" + ToString(httpStatusCode)};
    return std::nullopt;
}

bool GameManager::HasPopupFor(int httpStatusCode, NetworkResultStatus status) const {
    return TextsFor(httpStatusCode, status).has_value();
}

void GameManager::HandleServerErrorCode(int httpStatusCode, NetworkResultStatus status) {
    Ulvlogger::LogErrorFormat("ServerErrorCode: Received {0} ({1}), status: {2}", HttpStatus::Name(httpStatusCode),
                              httpStatusCode, status);
    // A code without texts is only logged, and the game goes on.
    if (const auto texts = TextsFor(httpStatusCode, status))
        OpenReloadGamePopUp(texts->title, texts->message, "retry_button", EnumName(status));
}

void GameManager::OpenReloadGamePopUp(const std::string& errorTitle, const std::string& errorMessage,
                                      const std::string& buttonMessage, const std::string& extraLogMessage) {
    const std::string extra = extraLogMessage.empty() ? "" : "_" + extraLogMessage;
    // With title T, message M and extra X the event is named "Reload:T:M_X"; without an extra the
    // underscore goes too.
    Analytics::LogEvent("Reload:" + errorTitle + ":" + errorMessage + extra);
    ServerSelector::SelectBestServer();

    const AnyMap bundle{{"title", errorTitle}, {"message", errorMessage}, {"buttons", AnyList{buttonMessage}}};
    const auto popup = _popupManager()->Add<BaseConfirmPopup>(PopupType::noInternetConnection, bundle);
    popup->OnAccept.AddIfAbsent(this, &GameManager::ReloadPopup_SelectHandler);
    popup->OnCancel.AddIfAbsent(this, &GameManager::ReloadPopup_SelectHandler);
    // The back key closes it without an answer.
    popup->OnClosed.AddIfAbsent(this, &GameManager::ReloadPopup_SelectHandler);
}

void GameManager::OpenLoadErrorPopUp() {
    OpenReloadGamePopUp("load_player_error_title", "load_player_error_message");
}

void GameManager::ReloadPopup_SelectHandler() {
    // One popup can report both an answer and its closing. While the timer is pending, further
    // reports are ignored, so they lead to one reload.
    if (!reloadTimer.pending())
        reloadTimer = After(500ms, [this] { Reload(true); });
}

void GameManager::Reload(bool newSession) {
    // With the old id kept, replies to earlier requests still count as current.
    // ReloadToInGameLoadedPlayer relies on this path without a new id.
    if (newSession)
        CurrentSessionGuid() = Guid::New();
    VisitMap("", false);
}

void GameManager::ReloadToInGameLoadedPlayer() {
    // Read before the preferences are wiped and written back afterwards, so that the salt outlasts
    // the wipe.
    const std::string salt = Account::GetSalt();
    UserPrefs::DeleteAll(AppController::connection());
    Account::SetSalt(salt);
    Reload(false);
}

Task<> GameManager::VisitMap(std::string mapVisitName, bool flushEvents) {
    // Held until the coroutine ends, so that a further restart has to wait for a free slot.
    const auto slot = co_await reloadSemaphore.WaitAsync();
    try {
        // Tells AppController_OnDestroyEnd that the coming destruction belongs to a restart.
        restartAttempt = true;
        if (TouchGate::IsInputLocked())
            co_await ServerLink::instance()->ClearAndIgnoreBatchEventList();
        if (flushEvents)
            co_await ServerLink::instance()->FlushBatchList();
        // Must be set before the controller goes, because the next one reads it in LoadUserData to
        // choose between a visit and a normal load.
        Account::SetMapVisitName(mapVisitName);
        // Added before Destroy, since the controller raises this event while it is being
        // destroyed.
        _appController()->OnDestroyEnd.Add(this, &GameManager::AppController_OnDestroyEnd);
        _appController()->node().Destroy();
        OnStartingGameRestart.Raise();
    } catch (const std::exception& error) {
        Ulvlogger::LogException(error);
    }
}

void GameManager::AppController_OnDestroyEnd() {
    // Guarded, so that a failure in the map does not keep the next scene from loading.
    Guarded(ReleaseTouchOnMap);
    // The flag is cleared as it is read. A controller destroyed for another reason, such as the
    // game shutting down, stops here and loads no scene.
    if (!std::exchange(restartAttempt, false))
        return;
    OnGameRestarted.RaiseGuarded();
    const auto app = _appController();
    // LoadUserData leaves loadingUser as its first act. A controller still in that state had not
    // yet asked for the user, so the restart goes back to the preload scene; a later one returns
    // to the loading scene.
    const bool fromTheStart = !app || app->loadingState() == LoadingStates::loadingUser;
    World::current().LoadScene(fromTheStart ? SceneNames::preload : SceneNames::loading);
}

Task<> GameManager::OnLoaderKilled() {
    _inputManager()->KeyDown.AddIfAbsent(this, &GameManager::InputManager_KeyDown);
    DeepLinkManager::Init();
    storageWatch = Every(1s, [this] { WatchStorage(); });
    return {};
}

// A full or read-only disk costs the recovery copy of the events and the credential, so the player must know. Once
// is enough, until the disk has taken a change again.
void GameManager::WatchStorage() {
    struct StorageState {
        bool told = false;
    };
    // Becomes true with the first warning and false again once both stores are on disk. While
    // input is locked, the test below stops before setting it, so the check one second later tries
    // again.
    bool& told = ProcessState<StorageState>().told;
    Platform& device = Platform::instance();
    if (device.preferences().isOnDisk() && device.protectedStore().isOnDisk()) {
        told = false;
        return;
    }
    // The message waits until the tutorial lets go of the player.
    if (TouchGate::IsInputLocked() || std::exchange(told, true))
        return;
    Ulvlogger::LogWarning("The data folder takes no changes; telling the player.");
    // The action may run much later, so it looks up the popup manager at that moment and does
    // nothing if there is none.
    UIController::instance()->RequestActionWhenScreenIsClear([] {
        if (const Ref<PopupManager> popups = PopupManager::instance())
            popups->Add(PopupType::info, std::string("unsaved_data"));
    });
}

void GameManager::InputManager_KeyDown(const InputEvent::KeyboardEventArgs& args) {
    if (args.keyCode != Key::escape || TouchGate::IsInputLocked())
        return;
    // The key undoes the topmost thing first: a popup, then a screen. Only with neither open does
    // it ask whether to leave the game.
    if (!_popupManager()->openPopups().empty())
        _popupManager()->RemoveLast();
    else if (!_navigator()->IsAnyScreenOpen())
        Exit(false, "", "exit_desc");
    else
        _navigator()->Pop(true);
}

void GameManager::Exit(bool forceExit, const std::string& errorTitle, const std::string& errorMessage) {
    // A forced exit skips the question, while the popup leads to the same ForceExit when accepted.
    if (forceExit)
        return ForceExit();
    const AnyMap bundle{{"title", errorTitle}, {"message", errorMessage}};
    const auto popup = _popupManager()->Add<BaseConfirmPopup>(PopupType::ExitConfirm, bundle);
    popup->OnAccept.AddIfAbsent(this, &GameManager::ForceExit);
}

void GameManager::ForceExit() {
    // Scheduled before quitting, so that a player who leaves this way gets the same reminders as
    // one who sends the game to the background.
    ScheduleLocalNotifications();
    Engine::instance().Quit();
}

void GameManager::OnApplicationPause(bool paused) {
    // Until the loading page has gone, pausing and resuming do nothing here.
    if (!AppController::isGameLoaded())
        return;
    Ulvlogger::Log("APLICATION PAUSE " + ToString(paused));
    try {
        if (paused)
            EnterBackground();
        else
            EnterForeground();
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("OnApplicationPause: ") + error.what());
    }
}

void GameManager::EnterBackground() {
    OnEnteringBackground.Raise();
    // Nothing is sent while input is locked; VisitMap clears the batch in that case.
    if (!TouchGate::IsInputLocked())
        ServerLink::instance()->StartFlushingBatchList();
    ScheduleLocalNotifications();
    // Lets go of a touch that was still held when the game left the foreground.
    ReleaseTouchOnMap();
}

void GameManager::EnterForeground() {
    // The counterpart of EnterBackground: reminders meant for the player's absence are withdrawn
    // on return, and the next pause schedules them afresh.
    LocalNotificationManager::CancelAllLocalNotifications();
    LocalNotificationManager::ClearLocalNotifications();
    ServerSelector::SelectBestServer();
}

void GameManager::ScheduleLocalNotifications() {
    // During a visit the loaded map is another player's, so no reminders are planned from it.
    // ForceExit can come before loading has ended, hence the first test.
    if (AppController::isGameLoaded() && !AppController::MAP_VISIT())
        reminders->ScheduleLocalNotifications();
}

} // namespace marnavo
