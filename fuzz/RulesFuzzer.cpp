// Compiles arbitrary text, or reads it as a tree, and runs everything that the script defines.

#include "net/thrift/ScriptRecords.h"
#include "rules/ScriptCompiler.h"
#include "rules/ScriptEvaluator.h"

#include <map>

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

// An argument is a number or a name, and which one a body expects is its own business.
Variant ArgumentAt(std::size_t index) {
    return index % 2 == 0 ? Variant(2) : Variant("wheat");
}

// Every check and event that a model or an instance declares, with the names of its arguments.
std::map<std::string, std::vector<std::string>> Handlers(const script::Script& tree) {
    std::map<std::string, std::vector<std::string>> handlers;
    const auto collect = [&](const auto& bodies) {
        for (const auto& body : bodies)
            handlers.emplace(*body->name, std::vector<std::string>(body->arguments.begin(), body->arguments.end()));
    };
    for (const auto& model : tree.models) {
        collect(model->events);
        collect(model->checks);
    }
    for (const auto& instance : tree.instances) {
        collect(instance->events);
        collect(instance->checks);
    }
    return handlers;
}

void RunAll(const std::shared_ptr<script::Script>& tree) {
    Variables player;
    Variables target;
    ScriptEvaluator evaluator(tree, &player);
    for (const auto& constant : tree->constants)
        Try([&] { evaluator.GetConstant(constant->name); });
    for (const auto& formula : tree->formulas)
        Try([&] { evaluator.EvaluateFormula(formula->name, {{"n", 2}, {"s", "wheat"}}); });
    const auto handlers = Handlers(*tree);
    for (const auto& instance : tree->instances) {
        for (const auto& [name, arguments] : handlers) {
            ExecutionContext context(instance->name, &target, name);
            for (std::size_t index = 0; index < arguments.size(); ++index)
                context.Arguments[arguments[index]] = ArgumentAt(index);
            Try([&] { evaluator.FireCheck(context); });
            Try([&] { evaluator.FireEvent(context); });
        }
        ExecutionContext context(instance->name, &target);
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
