/*
 * Makes a pool's instance from its template, apart from the header, which so needs no
 * ResourceManager.
 */
#include "ui/KindPool.h"

#include "core/resources/ResourceManager.h"

namespace marnavo {

Ref<Node> detail::MakePooled(const std::string& name, PrefabType prefabs, Node& parent) {
    return ResourceManager::InstantiatePrefab(name, prefabs, false, &parent);
}

} // namespace marnavo
