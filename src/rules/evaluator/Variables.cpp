// How ScriptEvaluator reads and writes the forms of a variable's name.

#include "base/Format.h"
#include "rules/ScriptEvaluator.h"
#include "rules/evaluator/ScriptIndex.h"
#include "rules/evaluator/Step.h"

#include <algorithm>

namespace marnavo {

namespace {

constexpr std::string_view playerPrefix = "_player";

// The character after the prefix is dropped with it, whatever it is.
std::string_view PlayerVariable(std::string_view name) {
    // "_player_level" gives "level". The bare prefix gives an empty name: without the min, substr
    // would be asked to start at 8 in a text of 7 and would throw.
    return name.substr(std::min(playerPrefix.size() + 1, name.size()));
}

} // namespace

Variant ScriptEvaluator::GetVariable(std::string_view name, ExecutionContext& context) {
    // Reading can evaluate brackets and attributes, which may read further variables, so each read
    // counts towards the limits on depth and steps.
    const Step step(*this);
    if (name.find('[') == std::string_view::npos)
        return ReadReduced(name, context);
    // The reduced name is a temporary that lives until the return expression is done, so the view
    // that ReadReduced gets stays valid throughout.
    return ReadReduced(ReduceBrackets(std::string(name), context), context);
}

void ScriptEvaluator::SetVariable(std::string_view name, ExecutionContext& context, const Variant& value) {
    const Step step(*this);
    const std::string reduced = ReduceBrackets(std::string(name), context);
    if (reduced.starts_with(playerPrefix)) {
        RequirePlayer().setVariable(PlayerVariable(reduced), value);
    } else if (reduced.starts_with('@')) {
        // A write to "@" goes to the target object and leaves the script's own attributes alone,
        // as the index is read-only.
        if (!context.Target)
            throw ScriptError("Target must be specified for instance variables.");
        context.Target->setVariable(std::string_view(reduced).substr(1), value);
    } else {
        // The value may be another argument, which adding this one would move.
        context.Arguments[reduced] = Variant(value);
    }
}

// The order of the tests matters. "_player.level" also contains a dot, and would be taken for an
// attribute of an instance called "_player" if the prefix were not tested first.
Variant ScriptEvaluator::ReadReduced(std::string_view name, ExecutionContext& context) {
    if (name.starts_with(playerPrefix))
        return RequirePlayer().getVariable(PlayerVariable(name));
    if (name.starts_with('@'))
        return ReadInstanceVariable(name.substr(1), context);
    // Only the first dot splits the name: "a.b.c" asks "a" for "b.c".
    if (const auto dot = name.find('.'); dot != std::string_view::npos)
        return ReadDotted(name.substr(0, dot), name.substr(dot + 1), context);
    if (const Variant* argument = context.Arguments.Find(name))
        return *argument;
    throw ScriptError(Format("Variable {0} is not defined.", name));
}

Variant ScriptEvaluator::ReadInstanceVariable(std::string_view name, ExecutionContext& context) {
    if (context.Instance.empty())
        throw ScriptError("Instance name not given for instance variable.");
    // Answered before the lookup, so it works even for an instance that the script does not list.
    if (name == "name")
        return context.Instance;

    const auto* instance = index->FindInstance(context.Instance);
    if (!instance)
        throw ScriptError(Format("{0} instance not found.", context.Instance));
    // An attribute in the script hides a variable of the target with the same name. Its expression
    // is evaluated in the same context.
    if (const script::Binding* attribute = instance->attributes.Find(name))
        return Evaluate(*attribute, context);

    if (context.Target)
        if (Variant value = context.Target->getVariable(name); value.HasValue())
            return value;
    throw ScriptError(Format("Cannot resolve variable {0} for {1}.", name, context.Instance));
}

// An element of a map argument, or an attribute of the instance that `owner` names, directly or as an argument.
Variant ScriptEvaluator::ReadDotted(std::string_view owner, std::string_view member, ExecutionContext& context) {
    // If the argument "b" holds the text "tower", "b.cost" reads the cost of the instance "tower".
    // Without such an argument it reads the instance "b" itself.
    const Variant* argument = context.Arguments.Find(owner);
    if (argument && argument->IsMap()) {
        if (const Variant* element = argument->AsMap().Find(member))
            return *element;
        throw ScriptError(Format("The map {0} has no element {1}.", owner, member));
    }

    // The other instance gets a context of its own. The caller's arguments and target are not
    // handed on, as they belong to the first instance.
    ExecutionContext other(argument ? argument->AsString() : std::string(owner));
    return ReadInstanceVariable(member, other);
}

IContext& ScriptEvaluator::RequirePlayer() const {
    if (!player)
        throw ScriptError("There is no player for the rules script to ask.");
    return *player;
}

} // namespace marnavo
