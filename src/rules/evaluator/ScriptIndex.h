#pragma once

#include "net/thrift/ScriptRecords.h"

#include <unordered_map>

namespace marnavo::script {

// Finds the parts of a script by name. Where a name occurs twice the first one counts.
// The index points into the tree, which must not change once it is indexed.
class ScriptIndex {
public:
    template <class T>
    class ByName {
    public:
        ByName() = default;
        explicit ByName(const std::vector<std::shared_ptr<T>>& list) {
            for (const auto& entry : list)
                entries.try_emplace(entry->name, entry.get());
        }

        const T* Find(std::string_view name) const {
            const auto found = entries.find(name);
            return found == entries.end() ? nullptr : found->second;
        }

    private:
        std::unordered_map<std::string_view, const T*> entries;
    };

    struct IndexedInstance {
        const Instance* record;
        ByName<Binding> attributes;
    };

    ScriptIndex() = default;
    explicit ScriptIndex(const Script& script);

    const IndexedInstance* FindInstance(std::string_view name) const;
    // The models that an instance derives from, nearest first, up to the first name that no model has.
    // Throws ScriptLimitError when they form a cycle.
    std::vector<const Model*> Ancestors(const Instance& instance) const;

    ByName<Binding> constants;
    ByName<Formula> formulas;
    ByName<Model> models;

private:
    std::unordered_map<std::string_view, IndexedInstance> instances;
};

} // namespace marnavo::script
