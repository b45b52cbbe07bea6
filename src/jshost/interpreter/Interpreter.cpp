/*
 * Passes evaluation and the setting of globals on to a shared JsContext, which converts the values
 * and turns script exceptions into JsError.
 */
#include "jshost/interpreter/Interpreter.h"

#include "jshost/interpreter/HostPeers.h"

namespace marnavo {

Interpreter::Interpreter(Seconds timeLimit) : context(std::make_shared<JsContext>(timeLimit)) {}

JsValue Interpreter::Evaluate(const std::string& text, const std::string& sourceName) const {
    // The script may lead to this interpreter's being replaced.
    const auto running = context;
    // Null makes the global object `this`, and 1 is the number given to the first line in error
    // traces.
    return running->Keep(running->Checked(JSEvaluateScript, JsText(text), nullptr, JsText(sourceName), 1));
}

void Interpreter::SetGlobal(const std::string& name, const Any& value) const {
    context->SetMember(JSContextGetGlobalObject(*context), name, context->ToScript(value));
}

void Interpreter::DefineFunction(const std::string& name, HostFunction function) const {
    context->SetMember(JSContextGetGlobalObject(*context), name, context->peers().Wrap(std::move(function)));
}

} // namespace marnavo
