// Compiles arbitrary text, or reads it as a tree, and runs everything that the script defines.

#include "net/thrift/ScriptRecords.h"
#include "rules/ScriptCompiler.h"
#include "rules/ScriptEvaluator.h"

namespace {

using namespace marnavo;

struct Variables : IContext {
    Variant getVariable(std::string_view name) override { return values[std::string(name)]; }
    void setVariable(std::string_view name, const Variant& value) override { values[std::string(name)] = value; }

    VariantMap values{{"level", 3}, {"money", 2'000'000}};
};

// Trees from the server hold calls and operators that the text form cannot write.
std::shared_ptr<script::Script> Parse(std::string_view input) {
    try {
        return input.starts_with('\x19') ? Decode<script::Script>(input) : ScriptCompiler::Compile(input);
    } catch (const WireError&) {
        return nullptr;
    } catch (const ScriptError&) {
        return nullptr;
    }
}

// A script error ends one evaluation; a limit ends them all, or one input could take minutes.
template <class Action>
void Try(Action action) {
    try {
        action();
    } catch (const ScriptLimitError&) {
        throw;
    } catch (const ScriptError&) {
        return;
    }
}

void RunAll(const std::shared_ptr<script::Script>& tree) {
    Variables player;
    Variables target;
    ScriptEvaluator evaluator(tree, &player);
    for (const auto& constant : tree->constants)
        Try([&] { evaluator.GetConstant(constant->name); });
    for (const auto& formula : tree->formulas)
        Try([&] { evaluator.EvaluateFormula(formula->name, {{"n", 2}, {"s", "wheat"}}); });
    for (const auto& instance : tree->instances) {
        ExecutionContext context(instance->name, &target, "OnMove");
        context.Arguments["n"] = 2;
        Try([&] { evaluator.FireCheck(context); });
        Try([&] { evaluator.FireEvent(context); });
        for (const auto& attribute : instance->attributes)
            Try([&] { evaluator.GetVariable("@" + attribute->name, context); });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        if (const auto tree = Parse({reinterpret_cast<const char*>(data), size}))
            RunAll(tree);
    } catch (const ScriptLimitError&) {
        return 0;
    }
    return 0;
}
