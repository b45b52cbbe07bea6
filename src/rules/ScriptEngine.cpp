/*
 * Ties the script evaluator to the running game: it installs the script, tells listeners, and
 * forwards player variables. The player is looked up at each access, so the evaluator can keep one
 * pointer for good.
 */
#include "rules/ScriptEngine.h"

#include "model/Player.h"
#include "net/thrift/ScriptRecords.h"

namespace marnavo {

Event<> ScriptEngine::LoadComplete;

ScriptEngine::ScriptEngine() : evaluator(nullptr, &currentPlayer) {}

void ScriptEngine::SetScript(std::shared_ptr<script::Script> script) {
    // Must come before the event, so that listeners already see the new script.
    evaluator.SetScript(std::move(script));
    LoadComplete.Raise();
}

std::string ScriptEngine::GetVersion() const {
    return Script() ? *Script()->version : std::string();
}

Variant ScriptEngine::CurrentPlayer::getVariable(std::string_view name) {
    return _player()->getVariable(name);
}

void ScriptEngine::CurrentPlayer::setVariable(std::string_view name, const Variant& value) {
    _player()->setVariable(name, value);
}

} // namespace marnavo
