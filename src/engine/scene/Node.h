#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace marnavo {

class Node;

// Fills a new node with children and components. No hook runs until it has returned.
using Builder = std::function<void(Node&)>;

// A place in the scene tree: a name, a transform, ordered children, and the components that give it behaviour.
// A node belongs to its parent; everyone else holds a Ref.
class Node final : public Object {
public:
    std::string name;
    std::string tag;

    explicit Node(std::string name) : name(std::move(name)) {}

    // The tree

    Node* parent() const { return parentNode; }
    int childCount() const { return static_cast<int>(ownedChildren.size()); }
    Node& child(int index) const { return *ownedChildren.at(index); }
    // A copy, so the tree may change during the loop.
    std::vector<Ref<Node>> children() const;
    // "main/Canvas/HUD"
    std::string path() const;
    // Also true for the node itself.
    bool IsUnder(const Node& ancestor) const;

    Node& AddChild(std::string childName, const Builder& build = {});
    void SetParent(Node& newParent, bool keepWorldPlacement = false);

    // Later siblings are drawn in front.
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToBack() { SetSiblingIndex(0); }
    void MoveToFront() { SetSiblingIndex(parentNode->childCount() - 1); }

    // A child by name, or a descendant by a path such as "content/title". Inactive nodes are found too.
    Ref<Node> Find(std::string_view childPath) const;
    // The first descendant, depth first, that passes the test.
    Ref<Node> FindDescendant(const std::function<bool(const Node&)>& test) const;
    Ref<Node> FindDescendant(std::string_view descendantName) const;

    // Life

    bool switchedOn() const { return isSwitchedOn; }
    bool activeInTree() const { return isActiveInTree; }
    void SetActive(bool active);

    // At the end of the frame, with all its descendants. Until then it is fully usable.
    void Destroy();
    // Runs the hooks and empties every Ref now. The memory stays until the end of the frame, so that code of the
    // node that is on the stack can return.
    void DestroyImmediately();
    void DestroyChildren();
    bool destroyRequested() const { return isDoomed; }

    // Components

    // On an active node outside a builder, the component's OnCreated and OnEnabled run at once.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return ownedComponents; }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : ownedComponents)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    // The searches below include the node itself.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parentNode ? own : parentNode->GetInParents<T>();
    }

    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        Ref<T> found = Get<T>();
        for (auto next = ownedChildren.begin(); !found && next != ownedChildren.end(); ++next)
            if (includeInactive || (*next)->isSwitchedOn)
                found = (*next)->GetInChildren<T>(includeInactive);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        for (Component* component : CollectComponents(includeInactive))
            if (T* match = dynamic_cast<T*>(component))
                found.push_back(match);
        return found;
    }

    // Placement, relative to the parent and in the world

    Vec3 localPosition() const { return ownPosition; }
    const Quat& localRotation() const { return ownRotation; }
    Vec3 localAngles() const { return ownRotation.eulerAngles(); }
    Vec3 localScale() const { return ownScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(const Quat& value);
    void SetLocalAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    void SetLocalScale(Vec3 value);

    Vec3 position() const { return localToWorld().origin; }
    Quat rotation() const;
    Vec3 worldScale() const;
    void SetPosition(Vec3 value);
    void SetRotation(const Quat& value);

    const Transform& localToWorld() const;
    Vec3 ToWorld(Vec3 localPoint) const { return localToWorld().Point(localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const { return localToWorld().inverse().Point(worldPoint); }
    // Changes whenever localToWorld() may have, so that what is computed from it can be kept.
    std::uint32_t placementVersion() const;
    // Whatever keeps what it worked out from the place of a node elsewhere, as the culling grid does, watches the
    // node. From then on `placementChanged` hears when it may have moved: once, until its place is read again.
    void WatchPlacement() { placementWatched = true; }
    static inline void (*placementChanged)(Node&) = nullptr;

private:
    friend class World;

    Component& Attach(std::unique_ptr<Component> component);
    void Detach(Component& component);
    std::unique_ptr<Node> Release();
    std::vector<Component*> CollectComponents(bool includeInactive) const;
    void CollectComponents(bool includeInactive, std::vector<Component*>& found) const;
    void RefreshActivity();
    void UpdateActiveFlags(std::vector<Component*>& affected);
    void NotifyChildrenChanged();
    void ExpireTree();
    void InvalidatePlacement();

    Node* parentNode = nullptr;
    std::vector<std::unique_ptr<Node>> ownedChildren;
    std::vector<std::unique_ptr<Component>> ownedComponents;

    Vec3 ownPosition;
    Quat ownRotation;
    Vec3 ownScale{1, 1, 1};
    mutable Transform worldTransform;
    mutable std::uint32_t worldVersion = 0;
    mutable bool worldIsStale = true;
    bool placementWatched = false;

    bool isSwitchedOn = true;
    bool isActiveInTree = false;
    bool isBeingBuilt = false;
    bool isDoomed = false;
    bool isEnding = false;
};

} // namespace marnavo
