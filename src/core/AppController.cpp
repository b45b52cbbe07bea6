/*
 * Leads a starting game through its loading states and reacts to the outcome of each step. Init
 * loads the main scene and asks the account for the user; its events lead to InitPlayer, directly
 * or by way of a signup for an unknown user. When InitPlayer has reached loadingScene, the poll
 * started in Init moves on to loadingMap. Every change of state goes through the queue in
 * ChangeState, and reaching loaded raises LoadComplete and schedules the social sign-in. Account
 * handlers are added before each request and removed as soon as one of them runs.
 */
#include "core/AppController.h"

#include "base/ProcessState.h"
#include "base/ScopeGuard.h"
#include "base/Ulvlogger.h"
#include "core/GameManager.h"
#include "core/PersistanceScript.h"
#include "core/SceneNames.h"
#include "core/account/Account.h"
#include "core/analytics/Analytics.h"
#include "core/resources/ResourceManager.h"
#include "core/text/Texts.h"
#include "core/time/TimeManagerCore.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "model/AssetsData.h"
#include "net/ServerSelector.h"
#include "session/SocialManager.h"

namespace marnavo {
namespace {

struct BuiltInTables {
    std::optional<AssetsData> assetsData;
};

struct Visit {
    bool MAP_VISIT = false;
};

// A failure that comes without a result is no stale reply: it has just happened.
bool BelongsToThisSession(const NetworkResult* result) {
    // GameManager::Reload gives a new session a new id, so a reply to a request made before it no
    // longer matches. A reply with a default id belongs to no session in particular and is let
    // through.
    return !result || result->requestSessionId == Guid{} ||
           result->requestSessionId == GameManager::CurrentSessionGuid();
}

} // namespace

AppController::AppController() {
    AppConfig::ReloadCurrent();
}

bool& AppController::MAP_VISIT() {
    return ProcessState<Visit>().MAP_VISIT;
}

bool AppController::isGameLoaded() {
    return instance() && instance()->state == LoadingStates::loaderKilled;
}

const AssetsData& AppController::assetsData() {
    auto& table = ProcessState<BuiltInTables>().assetsData;
    // The table is parsed on first use. When the asset is absent, an empty text is parsed in its
    // place.
    if (!table) {
        const std::string* xml = ResourceManager::GetTextAsset("assets-data");
        table = AssetsData::Load(xml ? *xml : std::string_view());
    }
    return *table;
}

bool AppController::isAppStoreMarket() {
    return market() == Market::AppStore || market() == Market::ZovaAppStore || market() == Market::DorvanaAppStore;
}

void AppController::OnCreated() {
    After(0.01s, [this] { Init(); });
    Texts::instance()->FetchData(Connection::serverLess);
}

void AppController::OnDestroyed() {
    // State listeners are dropped first. OnDestroyEnd comes last, because GameManager answers it
    // by loading the next scene.
    StateChanged.Clear();
    LoadComplete.Clear();
    OnDestroyEnd.RaiseGuarded(&node());
}

Task<> AppController::Init() {
    Engine::instance().SetTargetFrameRate(60);
    Engine::instance().SetScreenSleepAllowed(false);
    if (!ServerSelector::IsEverInitialized())
        ServerSelector::SelectBestServer();
    World::current().KeepAcrossScenes(node());
    scenePolling = Every(0.1s, [this] { CheckSceneLoading(); });
    // Awaited below, after the delay, so that the user is not asked for before the main scene's
    // load has finished.
    const Task<> mainScene = World::current().LoadSceneAdditively(SceneNames::main);
    SendAnalyticInfo();
    ChangeState(LoadingStates::loadingUser);

    co_await Delay(0.2s);
    co_await mainScene;
    LoadUserData();
}

void AppController::SendAnalyticInfo() {
    if (connection() == Connection::local)
        Ulvlogger::Log("We don't need to send analytic info in local connection");
    else
        Analytics::Initialize();
}

void AppController::CheckSceneLoading() {
    // InitPlayer enters loadingScene as its last step. The first poll to see it stops the timer,
    // so loadingMap is entered from here once per controller.
    if (state != LoadingStates::loadingScene)
        return;
    scenePolling.Cancel();
    ChangeState(LoadingStates::loadingMap);
}

void AppController::ChangeState(LoadingStates newState, float progress) {
    // A caller that gives no progress gets the state's numeric value instead.
    pendingChanges.push_back({newState, progress == 0 ? static_cast<float>(newState) : progress});
    // Another entry in the queue means that the loop below is already running further up the stack
    // and will reach this one.
    if (pendingChanges.size() > 1)
        return;
    // If EnterState throws, the queue must still be emptied. A leftover entry would make each
    // later call return above, and the state would stop changing.
    const ScopeGuard forget([this] { pendingChanges.clear(); });
    // An entry stays in front while it is handled, since the size tells nested calls that a change
    // is under way. If a handler of state A asks for B, the queue holds A and B, the nested call
    // returns, A is popped and then B is entered.
    for (; !pendingChanges.empty(); pendingChanges.pop_front())
        EnterState(pendingChanges.front());
}

void AppController::EnterState(Events::StateChangeEventArgs change) {
    // Set before the event is raised, so that handlers which ask for the loading state see the new
    // one.
    state = change.loadingState;
    LogTime(EnumName(state));
    Analytics::LogAppLoadingState(state);
    StateChanged.RaiseGuarded(this, change);
    if (state == LoadingStates::loaded)
        FinishLoading();
}

// The moment is the server's, and the span since the last phase the device's own, which never steps.
void AppController::LogTime(const std::string& message) {
    const WallTime now = TimeManagerCore::UtcNow();
    const Seconds elapsed = Clock::Monotonic();
    // With the previous phase logged at 9.5 on the monotonic clock and this one at 12.0, the line
    // says 2.5 seconds. The first phase has nothing to compare with.
    if (prevTime)
        Ulvlogger::LogFormat("{0} at {1} - {2} seconds since {3}", message, ToUnixSeconds(now), elapsed - *prevTime,
                             prevMessage);
    else
        Ulvlogger::LogFormat("{0} at {1}", message, ToUnixSeconds(now));
    prevMessage = message;
    prevTime = elapsed;
}

void AppController::FinishLoading() {
    LoadComplete.RaiseGuarded(this);
    // Undoes the setting from Init, which keeps the screen awake while loading.
    Engine::instance().SetScreenSleepAllowed(true);
    InvokeAuthenticateSocial(5s);
}

void AppController::LoadUserData() {
    ChangeState(LoadingStates::playerLoadBegan);
    const auto user = Account::instance();
    // Added before Visit or Load is called, so that an outcome reported at once is not missed.
    user->LoadComplete.Add(this, &AppController::UserManager_LoadCompleteHandler);
    user->OnFailure.Add(this, &AppController::UserManager_LoadFailureHandler);

    const std::string mapVisitName = Account::GetMapVisitName();
    // GameManager::VisitMap sets the name before it restarts the game. An empty name means the
    // player's own map.
    MAP_VISIT() = !mapVisitName.empty();
    if (MAP_VISIT()) {
        PersistanceScript::Instance().loadAfterMapVisit = true;
        user->Visit(mapVisitName);
        return;
    }
    Ulvlogger::Log("Load user data");
    user->Load();
}

void AppController::StopListeningToUserManager() {
    // The load, signup and existing-user handlers share these two events. Each removes them all
    // before going on, so handlers of one step do not fire for the next.
    Account::instance()->LoadComplete.RemoveAll(this);
    Account::instance()->OnFailure.RemoveAll(this);
}

void AppController::UserManager_LoadCompleteHandler() {
    StopListeningToUserManager();
    InitPlayer();
}

void AppController::UserManager_LoadFailureHandler(UserFailure type, const NetworkResult* result) {
    StopListeningToUserManager();
    // An unknown user can show up as the failure type or as a 404 reply. Either way a new account
    // is requested, with the signup handlers in place of the load ones.
    if (type == UserFailure::userNotFound || (result && result->response == HttpStatus::NotFound)) {
        const auto user = Account::instance();
        user->LoadComplete.Add(this, &AppController::UserManager_SignupCompleteHandler);
        user->OnFailure.Add(this, &AppController::UserManager_SignupFailureHandler);
        user->New();
    }
    // A failure left over from an earlier session opens nothing, as the reload that began this
    // session has already replaced that load.
    if (type == UserFailure::loadPlayer && BelongsToThisSession(result))
        _gameManager()->OpenLoadErrorPopUp();
}

void AppController::UserManager_SignupCompleteHandler() {
    StopListeningToUserManager();
    After(0.2s, [this] { InitPlayer(); });
}

void AppController::UserManager_SignupFailureHandler(UserFailure, const NetworkResult* result) {
    StopListeningToUserManager();
    if (!BelongsToThisSession(result))
        return;
    // Without a result, or with a good one, the server has answered with a record that cannot be read.
    if (!result || result->ok())
        _gameManager()->OpenLoadErrorPopUp();
    else
        _gameManager()->OpenReloadGamePopUp("no_internet_connection_title", "no_internet_connection_message");
}

void AppController::InvokeAuthenticateSocial(Seconds delay) {
    // No sign-in is offered on another player's map, nor while the flag that LoadUserData sets for
    // such a visit still stands.
    if (!SocialManager::authenticated() && !MAP_VISIT() && !PersistanceScript::Instance().loadAfterMapVisit)
        After(delay, [this] { AuthenticateSocial(); });
}

void AppController::AuthenticateSocial() {
    // The event is static and this handler leaves it only when a result arrives, so an attempt
    // without one may still be subscribed. AddIfAbsent keeps the result from being handled twice.
    SocialManager::AuthenticationFinished.AddIfAbsent(this, &AppController::SocialManager_AuthenticationFinished);
    _socialManager()->Authenticate(true, false);
}

void AppController::SocialManager_AuthenticationFinished(const Events::SocialEventArgs& args) {
    using ResultType = Events::SocialEventArgs::ResultType;
    SocialManager::AuthenticationFinished.RemoveAll(this);
    if (args.resultType == ResultType::sendDataFailed) {
        _gameManager()->OpenReloadGamePopUp(args.resultMessage, "no_internet_connection_message");
    } else if (args.resultType == ResultType::loadExistUserAccepted) {
        Ulvlogger::Log("Load existing user");
        // The existing user's load must end in the handler added below and not in one that would
        // run InitPlayer again on this controller.
        StopListeningToUserManager();
        Account::instance()->LoadComplete.Add(this, &AppController::UserManager_LoadExistUserCompleteHandler);
        Account::instance()->Load();
    }
}

void AppController::UserManager_LoadExistUserCompleteHandler() {
    Ulvlogger::Log("laod by UserManager_LoadExistUserCompleteHandler");
    StopListeningToUserManager();
    // The whole game restarts for the other player instead of swapping the player under a built
    // map.
    _gameManager()->ReloadToInGameLoadedPlayer();
}

} // namespace marnavo
