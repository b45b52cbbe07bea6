/*
 * Looks containers up by name in process state and makes one, as a sibling of the canvas, whenever
 * the entry is empty.
 */
#include "ui/PoolContainer.h"

#include "base/OrderedMap.h"
#include "base/ProcessState.h"
#include "ui/GUIUtils.h"

namespace marnavo {
namespace {

struct Containers {
    OrderedMap<std::string, Ref<Node>> byName;
};

} // namespace

Node& PoolContainer(const std::string& name) {
    Ref<Node>& container = ProcessState<Containers>().byName[name];
    if (!container)
        container = GUIUtils::_canvas().parent()->AddChild(name);
    return *container;
}

} // namespace marnavo
