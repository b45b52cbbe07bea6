#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/NetEvent.h"
#include "jshost/JsValue.h"

namespace marnavo {

struct ExecutionContext;

// Runs the server's bundle of JavaScript controllers. The interpreter outlives a restart, until the next start-up
// replaces it, but answers no call once its game has ended, and cancels those that the game queued. JsScript.h has a
// typed bridge for each of the bundle's functions.
class JsScriptEngine : public LoadingStateHandler, public Singleton<JsScriptEngine> {
public:
    class JsScriptEngineNotInitializedException : public JsError {
    public:
        JsScriptEngineNotInitializedException() : JsError("JsScriptEngine is not initialized yet.") {}
    };

    // Runs the bundle's top level and then its init(). False when either throws or runs too long: that is logged,
    // and every queued call fails from then on.
    Task<bool> Initialize(std::string jsScript);

    // Queued calls are evaluated in their order, in the next frame or once a start-up under way has ended.
    // The arguments travel as JSON.
    static Task<JsValue> ExecuteFunctionAsync(std::string functionName, AnyList parameters = {});
    static Task<JsValue> ExecuteRawJsAsync(std::string js);
    // At once, ahead of the queue. Throws JsError, and JsScriptEngineNotInitializedException while no bundle of the
    // living game has started.
    static JsValue ExecuteRawJsSync(const std::string& js);
    // The text as it may stand between single quotes of an evaluated script: its backslashes, single quotes and line
    // breaks escaped. An id of letters, digits, dots and underscores comes back as it went in.
    static std::string QuoteSafe(std::string_view text);

    // Makes the context the global that is named after its instance.
    static void SetEngineExecutionContext(std::shared_ptr<ExecutionContext> context);
    // An object of type numbers and amounts. Throws JsError for any other value.
    static OrderedMap<int, int> ConvertToCounts(const JsValue& value);

    // A game event as the bundle's listeners take it.
    static Any DescribeEvent(const ObservableNetworkEvent& event);

    static Task<JsValue> InitializeSeasonPassAndTutorial(bool tutorialState);

protected:
    void OnDestroyed() override;

private:
    Task<std::string> GetLastSeasonPassData();
    Task<> TypeScriptInit();
    void Stop();
    Task<> NetworkManager_EventAdded(NetEvent::NetworkEventAddedArgs args);
};

} // namespace marnavo
