#pragma once

#include "base/Clock.h"
#include "core/QovrelObject.h"
#include "core/config/AppConfig.h"
#include "core/events/Events.h"
#include "session/UserFailure.h"

#include <deque>

namespace marnavo {

class AssetsData;
struct NetworkResult;

// The root of a running game. It drives the loading states from the first request to the built map, and lives until
// a restart destroys it.
class AppController : public QovrelObject, public Singleton<AppController> {
public:
    using LoadingStates = marnavo::LoadingStates;

    // This load shows another player's map.
    static bool& MAP_VISIT();
    bool moderatorMode = false;

    Events::StateChangeHandler StateChanged;
    // The map is built.
    Events::LoadCompleteHandler LoadComplete;
    Events::DestroyEndHandler OnDestroyEnd;

    AppController();

    static bool isCreated() { return instance() != nullptr; }
    // Whether a controller exists and its loading page has gone.
    static bool isGameLoaded();

    static AppConfig& appConfig() { return AppConfig::current(); }
    static const AssetsData& assetsData();

    // The selected server with the API version; a request's path goes right behind it.
    static std::string baseURL() { return appConfig().GetBaseURL(); }
    static Connection connection() { return appConfig().connection; }
    static Market market() { return appConfig().market; }
    static bool skipTraining() { return appConfig().skipTraining; }
    static bool freeBuildingsMovement() { return appConfig().freeBuildingsMovement; }
    static bool freezePlayer() { return appConfig().freezePlayer; }
    static bool developmentMode() { return appConfig().developmentMode; }
    static const std::string& bundleVersion() { return appConfig().bundleVersion; }

    static bool isZovaVersion() { return appConfig().isZovaVersion(); }
    static bool isDorvanaVersion() { return appConfig().isDorvanaVersion(); }
    static bool isAppStoreMarket();
    static bool isSelfhostUpdatedMarket() { return market() == Market::AndroidStandaloneZarinPal; }
    static bool isGlobalMarket() { return isAppStoreMarket() || appConfig().isGooglePlay(); }
    static bool IsGoogleSupportedMarket() { return market() != Market::Aptoide; }

    LoadingStates loadingState() const { return state; }
    // A change asked for from inside StateChanged takes effect when that raise has ended.
    void ChangeState(LoadingStates newState, float progress = 0);
    void LogTime(const std::string& message);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Task<> Init();
    void CheckSceneLoading();
    void SendAnalyticInfo();
    void EnterState(Events::StateChangeEventArgs change);
    void FinishLoading();

    void LoadUserData();
    void UserManager_LoadCompleteHandler();
    void UserManager_LoadFailureHandler(UserFailure type, const NetworkResult* result);
    void UserManager_SignupCompleteHandler();
    void UserManager_SignupFailureHandler(UserFailure type, const NetworkResult* result);
    void StopListeningToUserManager();

    Task<> InitPlayer();
    bool LoadPlayer();

    void InvokeAuthenticateSocial(Seconds delay);
    void AuthenticateSocial();
    void SocialManager_AuthenticationFinished(const Events::SocialEventArgs& args);
    void UserManager_LoadExistUserCompleteHandler();

    LoadingStates state = LoadingStates::loadingUser;
    std::deque<Events::StateChangeEventArgs> pendingChanges;
    Timer scenePolling;
    std::string prevMessage;
    // Of the monotonic clock: the server's correction steps the time of day at the time sync.
    std::optional<Seconds> prevTime;
};

} // namespace marnavo
