/*
 * Keeps the tree of nodes, each owning its children and components, and keeps its activity in step
 * with the hooks. Structural changes first alter ownership and flags, then call
 * `Component::Refresh` or a notification, because a hook may change the tree again. Removed nodes
 * and components are handed to the World's `Bury` rather than freed on the spot, which keeps raw
 * pointers usable through the hooks.
 */
#include "engine/scene/Node.h"

#include "base/Ulvlogger.h"
#include "engine/scene/World.h"

#include <utility>

namespace marnavo {
namespace {

// Finds the item by address. It must be in the list, as the end is not checked for.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T* item) {
    const auto found = std::ranges::find(list, item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*found);
    list.erase(found);
    return taken;
}

} // namespace

std::vector<Ref<Node>> Node::children() const {
    std::vector<Ref<Node>> list;
    list.reserve(ownedChildren.size());
    for (const auto& each : ownedChildren)
        list.emplace_back(each.get());
    return list;
}

std::string Node::path() const {
    // The root's name is left out: a Title under Panel under the root gives "Panel/Title".
    return parentNode && parentNode->parentNode ? parentNode->path() + "/" + name : name;
}

// A node counts as under itself, which is how `SetParent` also refuses a node as its own parent.
bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (parentNode && parentNode->IsUnder(ancestor));
}

Node& Node::AddChild(std::string childName, const Builder& build) {
    if (!alive())
        throw EmptyRefError();
    Node& added = *ownedChildren.emplace_back(std::make_unique<Node>(std::move(childName)));
    added.parentNode = this;
    // Keeps the new subtree inactive while `build` runs, so `OnCreated` comes only after
    // everything has been added and set.
    added.isBeingBuilt = true;
    try {
        if (build)
            build(added);
    } catch (...) {
        // Takes the half-built child out again, so that the parent is left without it.
        added.DestroyImmediately();
        throw;
    }
    added.isBeingBuilt = false;
    added.RefreshActivity();
    NotifyChildrenChanged();
    return added;
}

void Node::SetParent(Node& newParent, bool keepWorldPlacement) {
    if (&newParent == parentNode || isEnding)
        return;
    if (!newParent.alive() || newParent.IsUnder(*this))
        throw std::logic_error("Cannot place " + path() + " under " + newParent.path());

    // Read before the move, since the world placement depends on the parent.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    // Kept here because `Release` clears `parentNode`.
    Node& oldParent = *parentNode;
    newParent.ownedChildren.push_back(Release());
    parentNode = &newParent;
    InvalidatePlacement();

    if (keepWorldPlacement) {
        SetPosition(oldPosition);
        SetRotation(oldRotation);
        const Vec3 outer = newParent.worldScale();
        // A world scale of 2 under a parent scaled by 4 gives an own scale of 0.5. On an axis
        // where the parent's scale is 0 nothing can restore it, so the old own scale stays.
        for (int axis = 0; axis < 3; ++axis)
            if (outer[axis] != 0)
                ownScale[axis] = oldScale[axis] / outer[axis];
        InvalidatePlacement();
    }

    // Inactive components are told too, provided they were created. Activity follows, and both
    // parents hear of it last.
    for (Component* component : CollectComponents(true))
        if (component->wasCreated)
            Guarded([component] { component->OnParentChanged(); });
    RefreshActivity();
    oldParent.NotifyChildrenChanged();
    newParent.NotifyChildrenChanged();
}

// Needs a parent, so it must not be called on the root.
int Node::siblingIndex() const {
    const auto& siblings = parentNode->ownedChildren;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (isEnding)
        return;
    // With three children, an index of 10 becomes 2.
    index = std::clamp(index, 0, parentNode->childCount() - 1);
    if (index == siblingIndex())
        return;
    auto& siblings = parentNode->ownedChildren;
    std::unique_ptr<Node> self = TakeOut(siblings, this);
    // The index counts without the node itself: moving A to 2 in A, B, C leaves B, C, and
    // inserting there gives B, C, A.
    siblings.insert(siblings.begin() + index, std::move(self));
    parentNode->NotifyChildrenChanged();
}

Ref<Node> Node::Find(std::string_view childPath) const {
    const std::size_t slash = childPath.find('/');
    // Only the first child with a matching name is followed. If two are called Panel and only the
    // second holds Title, "Panel/Title" finds nothing.
    for (const auto& each : ownedChildren)
        if (each->name == childPath.substr(0, slash))
            return slash == std::string_view::npos ? Ref(each.get()) : each->Find(childPath.substr(slash + 1));
    return nullptr;
}

// Depth first: a child is tested before its descendants, and they before its next sibling. This
// node itself is not tested.
Ref<Node> Node::FindDescendant(const std::function<bool(const Node&)>& test) const {
    for (const auto& each : ownedChildren) {
        if (test(*each))
            return each.get();
        if (const Ref<Node> found = each->FindDescendant(test))
            return found;
    }
    return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view descendantName) const {
    return FindDescendant([&](const Node& candidate) { return candidate.name == descendantName; });
}

void Node::SetActive(bool active) {
    if (std::exchange(isSwitchedOn, active) == active)
        return;
    // Under an inactive parent this changes nothing yet; the switch takes effect once the parent
    // becomes active.
    RefreshActivity();
    if (parentNode)
        parentNode->NotifyChildrenChanged();
}

void Node::Destroy() {
    // Queued at most once; no hook runs here.
    if (!std::exchange(isDoomed, true))
        World::current().doomedNodes.push_back(this);
}

void Node::DestroyImmediately() {
    if (!alive() || std::exchange(isEnding, true))
        return;
    // A later `Destroy` then does not queue it.
    isDoomed = true;
    const auto components = CollectComponents(true);
    // Everything stops before anything is told of its destruction, so `OnDestroyed` finds the
    // whole subtree stopped but still in place.
    for (Component* component : components)
        component->Stop();
    for (Component* component : components)
        if (component->node().IsUnder(*this))
            component->NotifyDestroyed();

    ExpireTree();
    Node& oldParent = *parentNode;
    // Ownership passes on here, and `parentNode` is null from now on.
    World::current().Bury(Release());
    oldParent.NotifyChildrenChanged();
}

void Node::DestroyChildren() {
    for (const auto& each : ownedChildren)
        each->Destroy();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    if (!alive())
        throw EmptyRefError();
    Component& attached = *ownedComponents.emplace_back(std::move(component));
    attached.owner = this;
    attached.Refresh();
    return attached;
}

void Node::Detach(Component& component) {
    // The hooks run while the component is still on its node.
    component.NotifyDestroyed();
    component.Expire();
    World::current().Bury(TakeOut(ownedComponents, &component));
}

// Needs a parent. The result is the sole owner, so dropping it frees the whole subtree.
std::unique_ptr<Node> Node::Release() {
    return TakeOut(std::exchange(parentNode, nullptr)->ownedChildren, this);
}

// Raw pointers are safe across hooks, because nothing is freed before the end of the frame.
std::vector<Component*> Node::CollectComponents(bool includeInactive) const {
    std::vector<Component*> found;
    CollectComponents(includeInactive, found);
    return found;
}

// Parents come before their children. Without `includeInactive`, switched-off subtrees are
// skipped, but this node's own switch and its ancestors are not looked at.
void Node::CollectComponents(bool includeInactive, std::vector<Component*>& found) const {
    for (const auto& component : ownedComponents)
        found.push_back(component.get());
    for (const auto& each : ownedChildren)
        if (includeInactive || each->isSwitchedOn)
            each->CollectComponents(includeInactive, found);
}

// All flags change before any hook runs, so that a hook sees its whole subtree in the new state.
void Node::RefreshActivity() {
    std::vector<Component*> affected;
    UpdateActiveFlags(affected);
    for (Component* component : affected)
        component->Refresh();
}

void Node::UpdateActiveFlags(std::vector<Component*>& affected) {
    const bool active = isSwitchedOn && !isBeingBuilt && parentNode && parentNode->isActiveInTree;
    // An unchanged flag ends the descent, because the flags below depend only on this one and on
    // their own switches.
    if (std::exchange(isActiveInTree, active) == active)
        return;
    for (const auto& component : ownedComponents)
        affected.push_back(component.get());
    for (const auto& each : ownedChildren)
        each->UpdateActiveFlags(affected);
}

void Node::NotifyChildrenChanged() {
    // Goes by index and rereads the size, because a hook may attach or detach components and so
    // invalidate iterators.
    for (std::size_t index = 0; index < ownedComponents.size(); ++index)
        if (Component& component = *ownedComponents[index]; component.wasCreated && !component.isEnding)
            Guarded([&] { component.OnChildrenChanged(); });
}

// Only sets flags and expires; the hooks must have run before.
void Node::ExpireTree() {
    isEnding = isDoomed = true;
    isActiveInTree = false;
    Expire();
    for (const auto& component : ownedComponents) {
        component->isEnding = true;
        component->isRunning = false;
        component->Expire();
    }
    for (const auto& each : ownedChildren)
        each->ExpireTree();
}

} // namespace marnavo
