/*
 * Runs the rules by walking the compiled tree. Firing an action finds the matching formula and
 * runs its block; statements evaluate expressions, whose leaves are literals, variables or calls
 * of other formulas. An empty Variant means "nothing decided, go on", while the first value
 * yielded ends the block and passes up through the enclosing ifs and loops. The statements of a
 * run share one ExecutionContext, so each sees what earlier ones assigned.
 */
#include "rules/ScriptEvaluator.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "rules/evaluator/Operators.h"
#include "rules/evaluator/ScriptIndex.h"
#include "rules/evaluator/Step.h"

#include <algorithm>

namespace marnavo {

ScriptEvaluator::ScriptEvaluator() : ScriptEvaluator(nullptr) {}

ScriptEvaluator::ScriptEvaluator(std::shared_ptr<script::Script> script, IContext* player) : player(player) {
    SetScript(std::move(script));
}

// Defined here because destroying the unique_ptr needs the complete ScriptIndex, which the header
// only declares.
ScriptEvaluator::~ScriptEvaluator() = default;

void ScriptEvaluator::SetScript(std::shared_ptr<script::Script> script) {
    // Built before the move below, which empties the parameter. A null script still gets an empty
    // index, so lookups need no null test, though the installed pointer may be null.
    index = script ? std::make_unique<script::ScriptIndex>(*script) : std::make_unique<script::ScriptIndex>();
    installed = std::move(script);
}

const script::Instance* ScriptEvaluator::FindInstance(std::string_view name) const {
    const auto* instance = index->FindInstance(name);
    return instance ? instance->record : nullptr;
}

const script::Model* ScriptEvaluator::FindModel(std::string_view name) const {
    return index->models.Find(name);
}

std::vector<std::string> ScriptEvaluator::GetAllInstancesOfModel(std::string_view model) const {
    std::vector<std::string> names;
    if (!installed)
        return names;
    // Matches by the parent's name, on the instance and on each of its ancestors. If farm derives
    // from crop and crop from building, asking for building lists farm through crop.
    const auto namesModel = [model](const auto* kind) { return kind->parent.IsSet() && *kind->parent == model; };
    for (const auto& instance : installed->instances)
        if (namesModel(instance.get()) || std::ranges::any_of(index->Ancestors(*instance), namesModel))
            names.push_back(instance->name);
    return names;
}

bool ScriptEvaluator::FireCheck(ExecutionContext& context) {
    return Fire(Action::check, context);
}

bool ScriptEvaluator::FireEvent(ExecutionContext& context) {
    return Fire(Action::event, context);
}

bool ScriptEvaluator::Fire(Action action, ExecutionContext& context) {
    const script::Instance* instance = FindInstance(context.Instance);
    if (!instance) {
        Ulvlogger::LogErrorFormat("{0} refused: {1} instance not found.", context.Event, context.Instance);
        return false;
    }

    // Runs the first formula with the event's name in one instance or model. A second one of the
    // same name there is not reached, even if the first yields nothing.
    const auto verdictOf = [&](const auto& kind) {
        for (const auto& formula : action == Action::check ? kind.checks : kind.events)
            if (formula->name == context.Event)
                return Run(formula->block, context);
        return Variant();
    };

    const Step step(*this);
    if (const Variant verdict = verdictOf(*instance); verdict.HasValue())
        return verdict.AsBool();
    // The context is passed on as the earlier formulas left it, so their assignments are visible
    // to the models' formulas. If the instance yields nothing and the nearest model yields false,
    // the result is false and no farther model runs.
    for (const script::Model* model : index->Ancestors(*instance))
        if (const Variant verdict = verdictOf(*model); verdict.HasValue())
            return verdict.AsBool();
    return true;
}

Variant ScriptEvaluator::EvaluateFormula(std::string_view name, VariantMap arguments) {
    const script::Formula* formula = index->formulas.Find(name);
    if (!formula)
        throw ScriptError(Format("Formula '{0}' cannot be found.", name));
    // A fresh context keeps the formula's plain variables out of the caller's arguments. It names
    // no instance and has no target.
    ExecutionContext context;
    context.Arguments = std::move(arguments);
    return Run(formula->block, context);
}

std::string ScriptEvaluator::GetConstant(std::string_view name) {
    const script::Binding* constant = index->constants.Find(name);
    if (!constant)
        return {};
    ExecutionContext context;
    return Evaluate(*constant, context).AsString();
}

// Stops at the first statement that yields a value; the rest of the block is not run.
Variant ScriptEvaluator::Run(const Block& block, ExecutionContext& context) {
    const Step step(*this);
    for (const auto& statement : block)
        if (Variant yielded = Run(*statement, context); yielded.HasValue())
            return yielded;
    return {};
}

Variant ScriptEvaluator::Run(const script::Statement& statement, ExecutionContext& context) {
    if (statement.assertion) {
        const Variant holds = Evaluate(*statement.assertion, context);
        // A failed assertion yields its own false value and so ends the block with a refusal. One
        // that holds, or has no value, yields nothing and the block goes on.
        return holds.HasValue() && !holds.AsBool() ? holds : Variant();
    }
    if (statement.assignment) {
        Run(*statement.assignment, context);
        return {};
    }
    if (statement.ifStatement)
        return Run(*statement.ifStatement, context);
    if (statement.foreachStatement)
        return Run(*statement.foreachStatement, context);
    // If the expression has no value, this counts as yielding nothing and the block continues.
    if (statement.returnStatement)
        return Evaluate(*statement.returnStatement, context);
    return {};
}

// Each elif is a nested IfStatement, and the loop walks them without recursion. Conditions after
// the first true one are not evaluated.
Variant ScriptEvaluator::Run(const script::IfStatement& chain, ExecutionContext& context) {
    for (const script::IfStatement* link = &chain;; link = link->elifStatement.get()) {
        if (Evaluate(*link->condition, context).AsBool())
            return Run(link->block, context);
        // Only the last link's else block can run, so the else of the whole chain has to be stored
        // there.
        if (!link->elifStatement)
            return Run(link->elseBlock, context);
    }
}

Variant ScriptEvaluator::Run(const script::ForeachStatement& loop, ExecutionContext& context) {
    // Held in a local for the whole loop, because the loop runs over the map inside it.
    const Variant scope = Evaluate(*loop.scope, context);
    for (const auto& [key, element] : scope.AsMap()) {
        // The loop variable is an ordinary argument: it replaces one of the same name and keeps
        // the last element after the loop.
        context.Arguments[loop.variable] = element;
        if (Variant yielded = Run(loop.block, context); yielded.HasValue())
            return yielded;
    }
    return {};
}

void ScriptEvaluator::Run(const script::AssignStatement& assignment, ExecutionContext& context) {
    // The right side is evaluated before the old value is read, so a change that it makes to the
    // same variable counts.
    Variant value = Evaluate(*assignment.expression, context);
    if (assignment.op != "=")
        value = script::ApplyAssignment(assignment.op, GetVariable(assignment.identifier, context), value);
    SetVariable(assignment.identifier, context, value);
}

// An expression wins over a formula. The formula runs in the given context, unlike one called
// through EvaluateFormula, so it sees the caller's variables.
Variant ScriptEvaluator::Evaluate(const script::Binding& binding, ExecutionContext& context) {
    if (binding.expression)
        return Evaluate(*binding.expression, context);
    return binding.formula ? Run(binding.formula->block, context) : Variant();
}

// Both operands are always evaluated: "&&" and "||" do not stop early.
Variant ScriptEvaluator::Evaluate(const script::Expression& expression, ExecutionContext& context) {
    const Step step(*this);
    if (expression.constant)
        return Evaluate(*expression.constant, context);
    if (!expression.expression)
        return {};

    const script::BinaryExpression& binary = *expression.expression;
    const Variant left = Evaluate(*binary.left, context);
    // An operator with a single operand has no right side and gets an empty value in its place.
    const Variant right = binary.right ? Evaluate(*binary.right, context) : Variant();
    return script::ApplyOperator(binary.op, left, right);
}

Variant ScriptEvaluator::Evaluate(const script::Constant& leaf, ExecutionContext& context) {
    // A leading "~" marks a formula call, and the list gives its arguments by key: "~area" with w:
    // 2 and h: 3 runs area with w as 2 and h as 3. It must be tested before the plain identifier,
    // which would take the name for a variable.
    if (leaf.identifier.starts_with('~')) {
        const std::string_view formula = std::string_view(leaf.identifier).substr(1);
        return EvaluateFormula(formula, leaf.arrayValue ? Evaluate(*leaf.arrayValue, context) : VariantMap());
    }
    if (leaf.identifier.IsSet())
        return GetVariable(leaf.identifier, context);
    if (leaf.intValue.IsSet())
        return *leaf.intValue;
    // Rounded to 32-bit precision and widened again, so 0.1 becomes about 0.1000000015 and is not
    // equal to the double 0.1.
    if (leaf.floatValue.IsSet())
        return static_cast<double>(static_cast<float>(*leaf.floatValue));
    if (leaf.stringValue.IsSet())
        return *leaf.stringValue;
    if (leaf.arrayValue)
        return Evaluate(*leaf.arrayValue, context);
    return {};
}

VariantMap ScriptEvaluator::Evaluate(const script::AssocArray& list, ExecutionContext& context) {
    VariantMap map;
    int position = 0;
    for (const auto& pair : list.pairs) {
        // A pair without a key is named by its position, and pairs with keys count too: 5, a: 6, 7
        // gives the keys "0", "a" and "2". A repeated key keeps the later value.
        map[pair->key.IsSet() ? *pair->key : std::to_string(position)] = Evaluate(*pair->value, context);
        ++position;
    }
    return map;
}

} // namespace marnavo
