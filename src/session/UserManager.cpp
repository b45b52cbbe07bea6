/*
 * Fetches the player's record from the server, or from a bundled asset when there is no server,
 * and announces it through LoadComplete. Load goes through RequestLoad and LoadPlayerCallback,
 * while New and Visit send requests of their own; successful replies meet in
 * DeserializeByteToLoadData, which also stores the credential. Failures that callers must react to
 * pass through SendFailedEvent, which raises OnFailure. The flag registerationRequestSent, set in
 * BeginRequest and cleared in SendFailedEvent, decides how a change of server is treated while the
 * game is still loading. What must outlive a restart is kept in ProcessState instead of in the
 * manager.
 */
#include "session/UserManager.h"

#include "base/ProcessState.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/GameManager.h"
#include "core/Toolbox.h"
#include "core/UserPrefs.h"
#include "core/analytics/Analytics.h"
#include "core/resources/ResourceManager.h"
#include "model/Player.h"
#include "net/NetworkManager.h"
#include "net/ServerSelector.h"
#include "net/http/HttpRequestManager.h"
#include "net/thrift/EventRecords.h"
#include "net/thrift/LoadRecords.h"
#include "net/thrift/LoginRecords.h"
#include "session/DeviceIdentity.h"
#include "session/PushNotificationManager.h"
#include "ui/alerts/LogManager.h"

namespace marnavo {
namespace {

using prefKey = UserPrefs::prefKey;

// Allows one reload for an unreachable server while a request is pending. It lives in ProcessState
// because a flag in the manager would not outlast the reload that it limits.
struct SessionState {
    bool hasReloadedForServerUnreachableYet = false;
};

// Across the restart that a sign-in makes.
struct SignInNote {
    // Tells a start that follows a sign-in from an ordinary one.
    bool pending = false;
    // Means something only while pending is true.
    std::int64_t previousPlayer = 0;
};

// Compares the player noted before the restart with the one loaded now. If 7 was noted and 7 is
// loaded, the alert says that it is the same city; if 9 is loaded, it names a different one.
void TellWhoSignedIn() {
    SignInNote& note = ProcessState<SignInNote>();
    // Reading and clearing in one step makes the alert appear once for each noted sign-in.
    if (!std::exchange(note.pending, false))
        return;
    const Player& player = *Player::instance();
    LogManager::instance()->Alert(note.previousPlayer == player.id() ? "signed_in_same_city" : "signed_in_city",
                                  LogManager::Type::info, {}, LogManager::AlertPosition::top, {player.playerName()});
}

void ReportMissingSession(const std::string& text) {
    Ulvlogger::LogError(text);
    Analytics::LogEvent(text);
}

// The record leaves out its credential by itself, but the profile holds the push token too.
std::string DescribeForDevelopers(LoadData record) {
    // The parameter is a copy, but its settingsData pointer is still shared with the loaded
    // record. Without a clone of the settings, the erasures below would remove the push tokens
    // from _loadedData itself.
    record.settingsData = std::make_shared<SettingsLoadData>(*record.settingsData);
    for (const char* key : {"push.token", "push.token.Firebase"})
        record.settingsData->settingsData.erase(key);
    return record.ToJson();
}

} // namespace

std::string UserManager::GetDeviceUniqueIdentifier() {
    return DeviceIdentity::ShortIdentifier();
}

// Gives an empty batch when nothing is stored or the stored text can't be read, so RequestLoad
// needs no special case.
std::shared_ptr<NetworkEventBatch> UserManager::GetRecoveryBatch() {
    try {
        if (UserPrefs::HasKey(prefKey::events))
            return Decode<NetworkEventBatch>(UserPrefs::GetString(prefKey::events), Protocol::json);
    } catch (const WireError& error) {
        Ulvlogger::LogError("The stored events can't be read and are dropped: " + Describe(error));
        // Left in place, the unreadable text would fail in the same way at each load.
        UserPrefs::DeleteKey(prefKey::events);
    }
    return std::make_shared<NetworkEventBatch>(std::vector<std::shared_ptr<NetworkEvent>>());
}

void UserManager::Load() {
    // The credential matters only when there is a server. If it is empty, no request is sent:
    // userNotFound is raised with a null result, since there is no reply to describe.
    if (AppController::connection() == Connection::serverLess)
        GetLoadPlayerDataFromDisk();
    else if (GetSalt().empty())
        SendFailedEvent(FailureType::userNotFound, nullptr);
    else
        RequestLoad(nullptr, [this](const NetworkResult& result) { LoadPlayerCallback(result); });
}

Task<> UserManager::New() {
    if (AppController::connection() == Connection::serverLess)
        co_return GetLoadPlayerDataFromDisk();
    // A state later than playerLoadBegan is left as it is, so that a sign-up does not set the
    // loading back.
    if (_appController()->loadingState() <= LoadingStates::playerLoadBegan)
        _appController()->ChangeState(LoadingStates::requestPlayerLoadData);

    try {
        const std::string server = BeginRequest();
        const NetworkResult result = co_await NetworkManager::SendAPIRequestAsync(
            {.url = server + AppConfig::DEF_SIGNUP_URL, .content = DeviceIdentity::SignupForm(GetSalt())});
        // A stale reply belongs to a session that is over, so it raises neither success nor
        // failure.
        if (result.stale())
            co_return;
        if (result.ok())
            co_return DeserializeByteToLoadData(result.data);
        // The base address can change while the reply is awaited. If the request went to A and A
        // is still current, the failure is real and goes to the handler below; if B is current by
        // now, a reload tries B and OnFailure is not raised.
        if (AppController::baseURL() == server)
            throw NetworkRequestException(result);
        Ulvlogger::LogWarning("UserManager.New(): Signup failed but current best server is changed since then, "
                              "will reload the game. (1)");
        _gameManager()->Reload(true);
    } catch (const NetworkRequestException& error) {
        ReportSignupFailure(error, error.networkResult);
    } catch (const std::exception& error) {
        // These exceptions carry no reply, so a server error stands in for one in the logs and in
        // OnFailure.
        ReportSignupFailure(error, {HttpStatus::InternalServerError, NetworkResultStatus::ServerError});
    }
}

void UserManager::ReportSignupFailure(const std::exception& error, const NetworkResult& result) {
    Ulvlogger::LogWarningFormat("UserManager.New() failed: {0}", Describe(error));
    if (!HttpRequestManager::HasCookies())
        ReportMissingSession("Session Id is empty on Sign Up.");
    SendFailedEvent(FailureType::signup, &result);
}

Task<> UserManager::Visit(std::string mapVisitName) {
    try {
        const NetworkResult result = co_await NetworkManager::SendAPIRequestAsync(
            {.url = AppController::baseURL() + AppConfig::DEF_VISIT_URL,
             .content = Toolbox::ConvertDicToKeyValueStringWithEscape({{AppConfig::DEF_NAME, mapVisitName}})});
        // A stale result goes the same way as a good one, because LoadPlayerCallback logs it and
        // returns.
        if (result.ok() || result.stale())
            co_return LoadPlayerCallback(result);
        // Not through OnFailure, where a 404 would start a sign-up.
        SetMapVisitName("");
        _gameManager()->OpenLoadErrorPopUp();
    } catch (const NetworkRequestException& error) {
        SetMapVisitName("");
        ShowLoadErrorUnlessShown(error.networkResult);
    }
}

Task<> UserManager::RequestLoad(std::shared_ptr<LoginRequestData> requestData, CallbackHandler callback) {
    // A sign-in can come from a running game, whose loading state must not be set back.
    if (!AppController::isGameLoaded())
        _appController()->ChangeState(LoadingStates::requestPlayerLoadData);
    try {
        const std::string server = BeginRequest();
        if (!requestData)
            requestData = std::make_shared<LoginRequestData>();
        // These steps come after the caller has filled the record, so its salt and recovery batch
        // are overwritten by this device's.
        DeviceIdentity::Describe(*requestData);
        requestData->salt = GetSalt();
        requestData->recoveryBatch = GetRecoveryBatch();

        const NetworkResult result = co_await NetworkManager::SendAPIRequestAsync(
            {.url = server + AppConfig::DEF_LOAD_URL, .content = requestData->Write()});
        // The callback gets each reply, including refusals; when the request throws, it is not
        // called, and the handlers below report instead.
        callback(result);
        // Runs after the callback, so the failure is reported before the reload begins. The
        // address kept from before the wait is what shows that the server has changed.
        if (result.response != HttpStatus::OK && AppController::baseURL() != server) {
            Ulvlogger::LogWarning(
                "RequestLoad: Load failed but current best server is changed since then, will reload the game. (1)");
            _gameManager()->Reload(true);
        }
    } catch (const NetworkRequestException& error) {
        ReportLoadRequestFailure(error);
    } catch (const std::exception& error) {
        Analytics::LogEvent("LoadPlayerError:Unknown2");
        Ulvlogger::LogException(error);
        _gameManager()->OpenLoadErrorPopUp();
    }
}

// Must run before the request is sent: a change of server that arrives during the wait then finds
// the flag set and the handler attached. Callers keep the returned address to compare it with
// baseURL() after the reply.
std::string UserManager::BeginRequest() {
    registerationRequestSent = true;
    ServerSelector::PreferredServerUpdated.Add(this, &UserManager::ServerSelector_PreferredServerUpdated);
    return AppController::baseURL();
}

void UserManager::ReportLoadRequestFailure(const NetworkRequestException& error) {
    // The recovery batch may be what the server chokes on.
    if (error.networkResult.response == HttpStatus::InternalServerError) {
        Ulvlogger::LogWarning(
            "player/load: Received InternalServerError. Will clear any existing events in recovery batch.");
        // GetRecoveryBatch then gives an empty batch, so the next attempt differs from the one
        // that failed.
        UserPrefs::DeleteKey(prefKey::events);
        Analytics::LogEvent("LoadPlayerError:500:ClearRecoveryBatch");
    }
    Analytics::LogEvent("LoadPlayerError:Unknown1");
    Ulvlogger::LogException(error);
    ShowLoadErrorUnlessShown(error.networkResult);
}

// The loading page must not be left up with nothing to press.
void UserManager::ShowLoadErrorUnlessShown(const NetworkResult& result) {
    // TooManyRequests counts as shown whatever HasPopupFor says. A 500 without a popup of its own
    // opens the load error during loading, but not once the game is loaded.
    const bool shown =
        result.response == HttpStatus::TooManyRequests || _gameManager()->HasPopupFor(result.response, result.status);
    if (!shown && !result.stale() && !AppController::isGameLoaded())
        _gameManager()->OpenLoadErrorPopUp();
}

void UserManager::LoadPlayerCallback(const NetworkResult& result) {
    if (result.stale())
        return Ulvlogger::LogWarning("LoadPlayerCallback called but with status GameSessionInvalidated. Will return;");
    try {
        // Both conditions are needed: a good reply without session cookies is still treated as a
        // failed load.
        const bool hasSession = HttpRequestManager::HasCookies();
        if (hasSession && result.ok()) {
            _appController()->LogTime("LoadPlayerCallback");
            DeserializeByteToLoadData(result.data);
            // Comes after LoadComplete, which DeserializeByteToLoadData raises, so handlers here
            // find the record in place.
            OnLoadPlayerSuccess.Raise();
            return;
        }
        SetMapVisitName("");
        SendFailedEvent(FailureType::loadPlayer, &result);
        if (!hasSession)
            ReportMissingSession("Session Id is empty On Load Player.");
    } catch (const std::exception& error) {
        // Goes no further, because an unreadable record has already raised OnFailure inside
        // DeserializeByteToLoadData.
        Ulvlogger::LogException(error);
    }
}

void UserManager::GetLoadPlayerDataFromDisk() {
    const std::string* record = ResourceManager::GetTextAsset("load-data");
    DeserializeByteToLoadData(record ? *record : "");
}

void UserManager::DeserializeByteToLoadData(const std::string& data) {
    try {
        // A throw leaves the previous record in _loadedData, as the assignment happens only after
        // decoding succeeds.
        _loadedData = Decode<LoadData>(data);
    } catch (const WireError& error) {
        // Not the bytes themselves: they can hold the credential.
        Ulvlogger::LogErrorFormat("reading thrift data ( {0} bytes ) failed: {1}", data.size(), Describe(error));
        SendFailedEvent(FailureType::loadPlayer, nullptr);
        throw;
    }
    // On a visit the record is another player's. Storing its salt would replace this device's
    // credential, and deleting the events would lose the player's own before the server has them.
    if (!AppController::MAP_VISIT()) {
        SetSalt(_loadedData->salt);
        UserPrefs::DeleteKey(prefKey::events);
    }
    Ulvlogger::Log("player initialized :\n" + (AppController::developmentMode() ? DescribeForDevelopers(*_loadedData)
                                                                                : Format("id: {0}", _loadedData->id)));
    // Raised last, so that handlers see the new record and the stored credential.
    LoadComplete.Raise(this);
}

// The result may be null when there was no reply. Load without a credential, for instance, logs
// "UserManagerFailure:userNotFound" with "null" for both status and code.
void UserManager::SendFailedEvent(FailureType failureType, const NetworkResult* result) {
    const std::string status = result ? EnumName(result->status) : "null";
    const std::string code = result ? HttpStatus::Name(result->response) : "null";
    Analytics::LogEvent("UserManagerFailure:" + EnumName(failureType), {{"status", status}, {"code", code}});
    // Every new player starts with no credential, which is nothing to be alarmed by.
    const auto level =
        failureType == FailureType::userNotFound ? Ulvlogger::LogLevel::Info : Ulvlogger::LogLevel::Error;
    Ulvlogger::LogFormat(level, "UserManager: Failure: {0}, NetworkResult status={1}, code={2}", failureType, status,
                         code);
    // Cleared before the event is raised, because a handler may start a new request at once;
    // clearing afterwards would wipe out the flag that its BeginRequest has just set.
    registerationRequestSent = false;
    OnFailure.Raise(failureType, result);
}

void UserManager::ServerSelector_PreferredServerUpdated(const PreferredServerUpdatedEventArgs& args) {
    if (_appController()->loadingState() > LoadingStates::requestPlayerLoadData)
        return;
    if (registerationRequestSent) {
        // The exchange stands last so that the single reload is used up only when the old server
        // is unreachable and the new one reachable. The first such change gets false and goes on
        // to reload; the second gets true and returns.
        if (args.WasPreviousServerReachable || !args.IsNewServerReachable ||
            std::exchange(ProcessState<SessionState>().hasReloadedForServerUnreachableYet, true))
            return;
        Ulvlogger::LogWarning("RequestLoad: Load/Signup pending but ServerSelector reports the previous server as "
                              "unreachable but the new one as reachable, will reload the game.");
        Analytics::LogEvent("Reload:ServerSelectorPreferredServerUpdatedB");
    } else {
        // With no request pending, the last one has failed, so any change of server is worth a
        // reload, without the limit above.
        Ulvlogger::LogWarning("RequestLoad: Load/Signup failed but current best server is changed since then, "
                              "will reload the game. (2)");
        Analytics::LogEvent("Reload:ServerSelectorPreferredServerUpdatedA");
    }
    _gameManager()->Reload(true);
}

// Must be called while the old player is still loaded: after the restart, Player::instance() is
// the city that the sign-in brought.
void UserManager::NoteSignIn() {
    ProcessState<SignInNote>() = {.pending = true, .previousPlayer = Player::instance()->id()};
}

Task<> UserManager::OnLoaderKilled() {
    PushNotificationManager::UpdatePushToken();
    ServerSelector::SelectBestServer();
    // On a visit the city on the screen is someone else's, so a noted sign-in stays pending until
    // the player's own city is loaded.
    if (!isMapVisitMode()) {
        CheckVerifiedEmail();
        TellWhoSignedIn();
    }
    return {};
}

} // namespace marnavo
