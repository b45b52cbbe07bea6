/*
 * Puts events and variable queries to the script's Events.Controller and turns the answers into
 * C++ values. AskController composes and runs the call, and AskForEvent accepts nothing but a
 * boolean as an answer. A false from CheckEvent or FireEvent can thus mean a refusal, an answer of
 * another type or an exception, and only the log tells them apart.
 */
#include "jshost/JsScript.h"

#include "base/ScopeGuard.h"
#include "base/Ulvlogger.h"
#include "jshost/JsonWriter.h"
#include "rules/ExecutionContext.h"

namespace marnavo {
namespace {

JsValue AskController(const std::string& operation, const ExecutionContext& ec, const std::string& type,
                      const Any& parameters) {
    // The script keeps the context in its global, where it may outlive the target.
    const auto bound = std::make_shared<ExecutionContext>(ec);
    // Clears the target on every way out, exceptions included. It touches the copy alone, so the
    // caller's context keeps its target.
    const ScopeGuard forgetTarget([&] { bound->Target = nullptr; });
    JsScriptEngine::SetEngineExecutionContext(bound);
    // Doubled braces yield single ones, so a check of OnSystemSell becomes
    // Events.Controller.checkEvent( { ec: ..., type: "OnSystemSell", parameters: ... } ).
    // WriteJson quotes the type, while the instance is inserted as a bare expression.
    return JsScriptEngine::ExecuteRawJsSync(Format("Events.Controller.{0}( {{ ec: {1}, type: {2}, parameters: {3} }} )",
                                                   operation, ec.getInstance(), WriteJson(type),
                                                   WriteJson(parameters)));
}

// `verb` is "check" or "fire".
bool AskForEvent(const std::string& verb, const ExecutionContext& ec, const std::string& eventType,
                 const Any& parameters) {
    const auto complaint = [&](const std::string& word) {
        return "Error in " + word + " event " + eventType + " from model " + ec.getInstance();
    };
    try {
        const JsValue answer = AskController(verb + "Event", ec, eventType, parameters);
        // Truthy values do not count: an answer of 1 or "true" logs a warning and gives false.
        if (answer.IsBoolean())
            return answer.AsBoolean();
        Ulvlogger::LogWarning(complaint(verb) + " is not boolean so will return false");
    } catch (const std::exception& error) {
        // The log's readers search for a failed fire under this word, as it has always been written.
        Ulvlogger::LogError(complaint(verb == "fire" ? "chfireeck" : verb) + " with err " + Describe(error));
    }
    return false;
}

} // namespace

JsValue JsScript::EventController::GetVariable(const ExecutionContext& ec, const std::string& name) {
    try {
        return AskController("getVariable", ec, "getVariable", AnyMap{{"name", name}});
    } catch (const std::exception& error) {
        Ulvlogger::LogError("Error in getting variable with execution context " + name + " with err " +
                            Describe(error));
        // Callers get a script null after an exception, so they cannot tell it from a variable
        // that is null.
        return JsValue::Null();
    }
}

bool JsScript::EventController::CheckEvent(const ExecutionContext& ec, const std::string& eventType,
                                           const Any& parameters) {
    return AskForEvent("check", ec, eventType, parameters);
}

bool JsScript::EventController::FireEvent(const ExecutionContext& ec, const std::string& eventType,
                                          const Any& parameters) {
    return AskForEvent("fire", ec, eventType, parameters);
}

} // namespace marnavo
