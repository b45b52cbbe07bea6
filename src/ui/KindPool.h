#pragma once

#include "base/OrderedMap.h"
#include "core/resources/ResourceKinds.h"
#include "engine/scene/Node.h"

namespace marnavo {

namespace detail {
// The instance of the template `name` under `parent`, or empty when there is none.
Ref<Node> MakePooled(const std::string& name, PrefabType prefabs, Node& parent);
} // namespace detail

// One instance of each kind of screen or popup, made from the template named by the kind and `suffix` on first use
// and kept while it lives. `T::type` holds the kind.
//
//     KindPool<BaseScreen> screens{PrefabType::screens, "_Screen"};
//     const Ref<BaseScreen> storage = screens.Get(ScreenType::storage, node());
template <class T>
class KindPool {
public:
    using Kind = decltype(T::type);

    KindPool(PrefabType prefabs, std::string suffix) : prefabs(prefabs), suffix(std::move(suffix)) {}

    // Empty for a kind without a template; the template store logs that.
    Ref<T> Get(Kind kind, Node& parent) {
        if (Ref<T> pooled = Find(kind))
            return pooled;
        const Ref<Node> made = detail::MakePooled(EnumName(kind) + suffix, prefabs, parent);
        const Ref<T> instance = made ? made->template Get<T>() : nullptr;
        if (!instance)
            return nullptr;
        instance->type = kind;
        instances.Set(kind, instance);
        return instance;
    }

    Ref<T> Find(Kind kind) const { return instances.GetOr(kind); }

    // In the order in which they were made.
    auto begin() const { return instances.begin(); }
    auto end() const { return instances.end(); }

private:
    PrefabType prefabs;
    std::string suffix;
    OrderedMap<Kind, Ref<T>> instances;
};

} // namespace marnavo
