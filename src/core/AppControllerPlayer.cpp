// From the server's load record to a player who is ready for the map.

#include "core/AppController.h"

#include "base/ProcessState.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/GameManager.h"
#include "core/PersistanceScript.h"
#include "core/account/Account.h"
#include "core/analytics/Analytics.h"
#include "core/device/LocalNotificationManager.h"
#include "core/text/Texts.h"
#include "jshost/JsScriptEngine.h"
#include "jshost/bundle/JsScriptDecryptor.h"
#include "jshost/bundle/JsScriptLocalCache.h"
#include "model/Player.h"
#include "net/thrift/LoadRecords.h"
#include "net/thrift/ScriptRecords.h"
#include "rules/ScriptEngine.h"
#include "rules/ScriptLocalCache.h"
#include "session/PushNotificationManager.h"
#include "session/UpdateManager.h"
#include "social/chat/ChatWatchdogHandler.h"

namespace marnavo {
namespace {

using ScriptPtr = std::shared_ptr<script::Script>;

// A script without constants counts as no script at all.
bool IsUsable(const ScriptPtr& rules) {
    return rules && !rules->constants.empty();
}

// A cache only spares the next download, so a full or read-only disk is no reason to stop.
void TryToCache(const std::function<void()>& save) {
    // Only std::system_error is absorbed. Another std::exception from the save reaches InitPlayer,
    // which logs it and opens the load error popup.
    try {
        save();
    } catch (const std::system_error& error) {
        Ulvlogger::LogWarning("Could not cache what the server sent: " + Describe(error));
    }
}

// The server's, or else the cached one, or else the one that this process received before a restart.
ScriptPtr ChooseRulesScript(const LoadData& data) {
    ScriptPtr& kept = PersistanceScript::Instance().scriptAST;
    if (IsUsable(data.scriptAST)) {
        // A script sent without a hash is still used and kept in memory, but it is not written to
        // the cache.
        if (!Trim(data.scriptHash).empty())
            TryToCache([&] { ScriptLocalCache::SaveScript(*data.scriptAST, data.scriptHash); });
        return kept = data.scriptAST;
    }
    const ScriptPtr cached = ScriptLocalCache::GetLatestScript().script;
    // Either one may be missing or have no constants, so InstallRulesScript tests whatever comes
    // back.
    return cached ? cached : kept;
}

std::string ChooseBundle(const LoadData& data) {
    const std::string sent = JsScriptDecryptor::Decrypt(data.jsScript, data.jsScriptIV);
    // A bundle that is blank after decryption counts as not sent, and the cached one takes its
    // place. That one may be blank too, which StartBundle checks.
    if (Trim(sent).empty())
        return JsScriptLocalCache::GetLatestScript().script;
    if (!Trim(data.jsScriptHash).empty())
        TryToCache([&] { JsScriptLocalCache::SaveScript(sent, data.jsScriptHash); });
    return sent;
}

bool InstallRulesScript(const LoadData& data) {
    const ScriptPtr rules = ChooseRulesScript(data);
    if (!IsUsable(rules)) {
        Ulvlogger::LogError("Server did not send an script but client doesn't have one either.");
        Analytics::LogEvent("NoScriptException");
        // Emptied so that the next load does not pick the same unusable script again.
        ScriptLocalCache::DeleteAllCachedScripts();
        return false;
    }
    ScriptEngine::instance()->SetScript(rules);
    Ulvlogger::Log("Script Version is: " + ScriptEngine::instance()->GetVersion());
    return true;
}

void CopyNetworkTunables(AppConfig& config) {
    // Pairs each constant's name with the field it fills, so that one loop can parse them all. A
    // new tunable needs only a row here, but the rules script must then define it as an integer.
    const std::pair<const char*, int*> tunables[] = {
        {"NETWORK_BATCH_THRESHOLD", &config.network_batch_threshold},
        {"NETWORK_BATCH_TIMEOUT", &config.network_batch_timeout},
        {"NETWORK_BATCH_AGILE_TIMEOUT", &config.network_batch_agile_timeout},
        {"NETWORK_RETRY_COUNT", &config.network_retry_count},
        {"HTTPREQUEST_TIMEOUT_INITIAL", &config.http_request_timeout_initial},
        {"HTTPREQUEST_TIMEOUT_MULTIPLIER", &config.http_request_timeout_multiplier},
        {"HTTPREQUEST_TIMEOUT_MAX", &config.http_request_timeout_max},
    };
    for (const auto& [constant, field] : tunables) {
        const auto value = ParseInt(ScriptEngine::instance()->GetConstant(constant));
        // Fields from earlier rows have already been overwritten at this point. The exception ends
        // the load in InitPlayer, which opens the load error popup.
        if (!value)
            throw std::invalid_argument(Format("The rules script's constant {0} is not an integer", constant));
        *field = *value;
    }
}

// False when there is no bundle to start. One that cannot be started is a damaged load record.
Task<bool> StartBundle(std::shared_ptr<LoadData> data) {
    const std::string bundle = ChooseBundle(*data);
    if (Trim(bundle).empty()) {
        Ulvlogger::LogError("Server did not send a jsScript but client doesn't have one either.");
        Analytics::LogEvent("NoJsScriptException");
        JsScriptLocalCache::DeleteAllCachedScripts();
        co_return false;
    }
    if (!co_await JsScriptEngine::instance()->Initialize(bundle)) {
        // The failing bundle may have come from the cache, or ChooseBundle may just have saved it
        // there. Without this, a later load that brings no bundle would fall back on it and fail
        // again.
        JsScriptLocalCache::DeleteAllCachedScripts();
        throw std::runtime_error("The bundle could not be started");
    }
    co_return true;
}

// Loads in a row that brought a program neither sent nor cached. A second such load asks the player, or the loading
// page would reload for ever.
struct MissingProgram {
    // Goes back to 0 only when InitPlayer has both programs running, so it has to outlast the
    // controller that each reload destroys.
    int loadsInARow = 0;
};

void ReloadForMissingProgram() {
    // The first miss raises the count from 0 to 1 and reloads at once with a new session. The
    // second makes it 2 and opens the popup, as does each further miss until a load succeeds.
    if (++ProcessState<MissingProgram>().loadsInARow < 2)
        return GameManager::instance()->Reload(true);
    GameManager::instance()->OpenLoadErrorPopUp();
}

} // namespace

// Works through the load record in a fixed order: rules script, network tunables, version check,
// player, bundle. Each step may end the load, and loadingScene is entered only when all have
// passed. TaskCancelled is no std::exception, so a cancelled wait passes the handler below and
// ends the coroutine without a popup.
Task<> AppController::InitPlayer() {
    try {
        ChangeState(LoadingStates::startInitPlayer);
        const auto data = Account::instance()->loadedData();
        if (!InstallRulesScript(*data))
            co_return ReloadForMissingProgram();
        // Reads its values from the script engine, so the rules script must be installed first.
        CopyNetworkTunables(appConfig());
        // A negative answer stops the load here, and this method opens no popup for it.
        if (!co_await UpdateManager::instance()->CheckClientVersion())
            co_return;
        if (!LoadPlayer())
            co_return _gameManager()->OpenLoadErrorPopUp();
        if (!co_await StartBundle(data))
            co_return ReloadForMissingProgram();
        ProcessState<MissingProgram>().loadsInARow = 0;
        ChatWatchdogHandler::instance()->InitializeMqttManager();
        // CheckSceneLoading waits for this state and takes over from here.
        ChangeState(LoadingStates::loadingScene);
    } catch (const std::exception& error) {
        Ulvlogger::LogException(error);
        _gameManager()->OpenLoadErrorPopUp();
    }
}

bool AppController::LoadPlayer() {
    PushNotificationManager::instance();
    LocalNotificationManager::Init();
    Analytics::StartAttribution();
    if (!_player()->Init())
        return false;
    // OnCreated fetched the texts without a server. This fetch uses the configured connection, and
    // it is skipped when the player could not be initialised.
    Texts::instance()->FetchData(connection());
    LogTime("_localization.FetchData");
    return true;
}

} // namespace marnavo
