#include "jshost/JsScriptEngine.h"

#include "base/ProcessState.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "jshost/HostGlobals.h"
#include "jshost/JsScript.h"
#include "jshost/JsonWriter.h"
#include "jshost/interpreter/Interpreter.h"
#include "net/NetworkManager.h"
#include "net/ObservableNetworkEvent.h"
#include "rules/ExecutionContext.h"

namespace marnavo {
namespace {

using NotInitialized = JsScriptEngine::JsScriptEngineNotInitializedException;

// The interpreter, and the calls that wait for it.
class Host : public Object {
public:
    enum class Phase { unavailable, starting, running };

    std::optional<Interpreter> engine;

    // Only a bundle that has started answers, and only while its game lives: its globals are that game's objects.
    const Interpreter& interpreter() const {
        if (!engine || phase != Phase::running)
            throw NotInitialized();
        return *engine;
    }

    Task<JsValue> Submit(std::string js) {
        const Job job{std::move(js)};
        if (phase == Phase::unavailable)
            job.completion.SetException(NotInitialized());
        else
            jobQueue.push_back(job);
        ScheduleJobs();
        return job.completion.task();
    }

    // Only a start-up that has succeeded keeps what is waiting. A failed job lets its waiter release its locks.
    void EnterPhase(Phase next, const JsScriptEngine& starter) {
        owner = &starter;
        phase = next;
        if (phase == Phase::running)
            return ScheduleJobs();
        nextRun.Cancel();
        for (const Job& job : std::exchange(jobQueue, {}))
            job.completion.SetException(NotInitialized());
    }

    // Once the game that started the bundle has ended, its calls would reach its objects after they are gone, so the
    // calls still waiting are cancelled with it, and none is answered until the next start-up.
    void EndGame(const JsScriptEngine& ended) {
        if (owner != &ended)
            return;
        owner = nullptr;
        phase = Phase::unavailable;
        nextRun.Cancel();
        jobQueue.clear();
    }

private:
    struct Job {
        std::string js;
        TaskSource<JsValue> completion;
    };

    void ScheduleJobs() {
        if (phase == Phase::running && !jobQueue.empty() && !nextRun.pending())
            nextRun = After(0s, [this] { RunJobs(); });
    }

    void RunJobs() {
        for (const Job& job : std::exchange(jobQueue, {})) {
            try {
                job.completion.SetResult(interpreter().Evaluate(job.js));
            } catch (const JsError& error) {
                job.completion.SetException(JsError(std::string("Error while executing JS (Async): ") + error.what()));
            }
        }
    }

    Phase phase = Phase::unavailable;
    const JsScriptEngine* owner = nullptr;
    std::vector<Job> jobQueue;
    Timer nextRun;
};

Host& host() {
    return ProcessState<Host>();
}

} // namespace

Task<bool> JsScriptEngine::Initialize(std::string jsScript) {
    Ulvlogger::Log("JsScriptEngine: Initializing...");
    const Seconds start = Clock::Monotonic();
    host().EnterPhase(Host::Phase::starting, *this);
    try {
        const std::string lastSeasonPassData = co_await GetLastSeasonPassData();
        const Interpreter& interpreter = host().engine.emplace();
        DefineHostGlobals(interpreter, lastSeasonPassData);
        interpreter.Evaluate(jsScript, "bundle");
        host().EnterPhase(Host::Phase::running, *this);
        Ulvlogger::LogFormat("JsScriptEngine: Initialization complete in {0}ms", MillisecondsSince(start));
        _networkManager()->EventAdded.Add(this, &JsScriptEngine::NetworkManager_EventAdded);
        // A bundle whose init() fails would leave the game without its controllers, at every turn.
        co_await TypeScriptInit();
        co_return true;
    } catch (const std::exception& error) {
        Ulvlogger::LogErrorFormat("JsScriptEngine: Error while initializing: {0}", Describe(error));
    }
    Stop();
    co_return false;
}

void JsScriptEngine::OnDestroyed() {
    host().EndGame(*this);
    LoadingStateHandler::OnDestroyed();
}

void JsScriptEngine::Stop() {
    if (const auto network = _networkManager())
        network->EventAdded.Remove(this, &JsScriptEngine::NetworkManager_EventAdded);
    host().EnterPhase(Host::Phase::unavailable, *this);
}

// A request that fails for good counts as a reply without data: the bundle can do without the season, but a game
// whose bundle never started fails at every turn, and a failure for which there is a reload popup still opens it.
Task<std::string> JsScriptEngine::GetLastSeasonPassData() {
    try {
        const NetworkResult result = co_await NetworkManager::SendAPIRequestAsync(
            {.url = AppController::baseURL() + AppConfig::DEF_GET_SEASONPASS,
             .type = RequestType::GET,
             .expectedRefusal = HttpStatus::NotFound});
        co_return result.ok() ? result.data : "";
    } catch (const NetworkRequestException& error) {
        Ulvlogger::LogWarningFormat("JsScriptEngine: Starting without the season's data: {0}", Describe(error));
    }
    co_return "";
}

Task<> JsScriptEngine::TypeScriptInit() {
    Ulvlogger::Log("JsScriptEngine: Running init()");
    const Seconds start = Clock::Monotonic();
    co_await JsScript::initAsync();
    Ulvlogger::LogFormat("JsScriptEngine: Running init() finished in {0}ms", MillisecondsSince(start));
}

// The job queue keeps the events in their order, and runs one after the other.
Task<> JsScriptEngine::NetworkManager_EventAdded(NetEvent::NetworkEventAddedArgs args) {
    try {
        co_await JsScript::Player::networkEventAddedAsync(DescribeEvent(*args.nevent));
    } catch (const std::exception& error) {
        Ulvlogger::LogErrorFormat("JsScriptEngine: Error in network event handler: {0}", Describe(error));
    }
}

Any JsScriptEngine::DescribeEvent(const ObservableNetworkEvent& event) {
    return AnyMap{{"Type", *event.type},
                  {"Timestamp", event.timestamp},
                  {"Parameters", *event.parameters},
                  {"SequenceNumber", event.sequenceNumber},
                  {"instant", event.instant},
                  {"sentCallback", nullptr},
                  {"receivedCallback", nullptr}};
}

Task<JsValue> JsScriptEngine::InitializeSeasonPassAndTutorial(bool tutorialState) {
    return ExecuteFunctionAsync("initSeasonPassAndTutorial", {tutorialState});
}

Task<JsValue> JsScriptEngine::ExecuteFunctionAsync(std::string functionName, AnyList parameters) {
    std::vector<std::string> arguments;
    for (const Any& parameter : parameters)
        arguments.push_back(WriteJson(parameter));
    co_return co_await ExecuteRawJsAsync(functionName + "(" + Join(arguments, ",") + ")");
}

Task<JsValue> JsScriptEngine::ExecuteRawJsAsync(std::string js) {
    return host().Submit(std::move(js));
}

JsValue JsScriptEngine::ExecuteRawJsSync(const std::string& js) {
    return host().interpreter().Evaluate(js);
}

std::string JsScriptEngine::QuoteSafe(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' || c == '\'')
            quoted += {'\\', c};
        else if (c == '\n')
            quoted += "\\n";
        else if (c == '\r')
            quoted += "\\r";
        // U+2028 and U+2029 end a line in older interpreters.
        else if (text.substr(i, 3) == "\u2028" || text.substr(i, 3) == "\u2029") {
            quoted += text.substr(i, 3) == "\u2028" ? "\\u2028" : "\\u2029";
            i += 2;
        } else
            quoted += c;
    }
    return quoted;
}

void JsScriptEngine::SetEngineExecutionContext(std::shared_ptr<ExecutionContext> context) {
    host().interpreter().SetGlobal(context->getInstance(), context);
}

OrderedMap<int, int> JsScriptEngine::ConvertToCounts(const JsValue& value) {
    OrderedMap<int, int> counts;
    for (const std::string& key : value.Keys()) {
        const auto type = ParseInt(key);
        if (!type)
            throw JsError("'" + key + "' is not the number of a product type");
        counts.Set(*type, value.Get(key).AsInt());
    }
    return counts;
}

} // namespace marnavo
