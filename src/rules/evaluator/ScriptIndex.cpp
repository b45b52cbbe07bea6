/*
 * Builds lookup tables over a script's records, keyed by views of the names inside them, and
 * follows parent names from an instance up through its models. The records must outlive the index.
 */
#include "rules/evaluator/ScriptIndex.h"

#include "rules/ScriptError.h"

#include <algorithm>

namespace marnavo::script {

ScriptIndex::ScriptIndex(const Script& script)
    : constants(script.constants), formulas(script.formulas), models(script.models) {
    for (const auto& instance : script.instances)
        instances.try_emplace(instance->name, IndexedInstance{instance.get(), ByName<Binding>(instance->attributes)});
}

const ScriptIndex::IndexedInstance* ScriptIndex::FindInstance(std::string_view name) const {
    const auto found = instances.find(name);
    return found == instances.end() ? nullptr : &found->second;
}

std::vector<const Model*> ScriptIndex::Ancestors(const Instance& instance) const {
    std::vector<const Model*> chain;
    // Each round moves on to the parent of the model just added, so chain.back() exists whenever
    // it is read.
    for (const WireRecord::Text* parent = &instance.parent; parent->IsSet(); parent = &chain.back()->parent) {
        const Model* model = models.Find(*parent);
        if (!model)
            break;
        // If A derives from B and B from A, the chain is A, B when A turns up again. Without this
        // test the loop would not end.
        if (std::ranges::find(chain, model) != chain.end())
            throw ScriptLimitError("The model " + model->name + " derives from itself.");
        chain.push_back(model);
    }
    return chain;
}

} // namespace marnavo::script
