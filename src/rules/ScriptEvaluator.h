#pragma once

#include "net/thrift/RecordsFwd.h"
#include "rules/ExecutionContext.h"

#include <unordered_map>
#include <vector>

namespace marnavo {

namespace script {
class ScriptIndex;
}

// Runs a rules script. It needs no scene; the game reaches it through ScriptEngine.
// Every failure is a ScriptError, and what was assigned before it stays assigned. One thread at a time.
class ScriptEvaluator {
public:
    ScriptEvaluator();
    explicit ScriptEvaluator(std::shared_ptr<script::Script> script, IContext* player = nullptr);
    ~ScriptEvaluator();

    // The tree must not be changed afterwards.
    void SetScript(std::shared_ptr<script::Script> script);
    const std::shared_ptr<script::Script>& Script() const { return installed; }
    // Who answers the names that begin with "_player". Not owned.
    void SetPlayer(IContext* variables) { player = variables; }

    const script::Instance* FindInstance(std::string_view name) const;
    const script::Model* FindModel(std::string_view name) const;
    // The instances that derive from the model, directly or not, in script order.
    std::vector<std::string> GetAllInstancesOfModel(std::string_view model) const;

    // The instance's own formula for the action decides if it yields a value, otherwise those of its models, nearest
    // first. With no verdict the action is allowed; on an instance that the script lacks it is refused.
    bool FireCheck(ExecutionContext& context);
    bool FireEvent(ExecutionContext& context);

    Variant Evaluate(const script::Expression& expression, ExecutionContext& context);
    Variant GetVariable(std::string_view name, ExecutionContext& context);
    void SetVariable(std::string_view name, ExecutionContext& context, const Variant& value);
    // The formula sees these arguments and nothing else.
    Variant EvaluateFormula(std::string_view name, VariantMap arguments = {});
    // The empty text when there is no such constant.
    std::string GetConstant(std::string_view name);

private:
    class Step;
    enum class Action { check, event };
    using Block = std::vector<std::shared_ptr<script::Statement>>;

    bool Fire(Action action, ExecutionContext& context);
    Variant Run(const Block& block, ExecutionContext& context);
    Variant Run(const script::Statement& statement, ExecutionContext& context);
    Variant Run(const script::IfStatement& chain, ExecutionContext& context);
    Variant Run(const script::ForeachStatement& loop, ExecutionContext& context);
    void Run(const script::AssignStatement& assignment, ExecutionContext& context);

    Variant Evaluate(const script::Binding& binding, ExecutionContext& context);
    Variant Evaluate(const script::Constant& leaf, ExecutionContext& context);
    VariantMap Evaluate(const script::AssocArray& list, ExecutionContext& context);

    Variant ReadReduced(std::string_view name, ExecutionContext& context);
    Variant ReadInstanceVariable(std::string_view name, ExecutionContext& context);
    Variant ReadDotted(std::string_view owner, std::string_view member, ExecutionContext& context);
    IContext& RequirePlayer() const;

    std::string ReduceBrackets(std::string name, ExecutionContext& context);
    std::string EvaluateBracket(std::string_view part, ExecutionContext& context);
    std::string Calculate(const std::string& text);

    std::shared_ptr<script::Script> installed;
    std::unique_ptr<script::ScriptIndex> index;
    IContext* player = nullptr;
    // What the arithmetic in brackets came to, by its text.
    std::unordered_map<std::string, std::string> calculated;
    int depth = 0;
    int steps = 0;
};

} // namespace marnavo
