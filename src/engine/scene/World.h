#pragma once

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "base/Task.h"
#include "engine/scene/Node.h"

namespace marnavo {

// The loaded scenes and the frame that drives them. One exists at a time; destroying it destroys every node and
// cancels every task and timer.
class World {
public:
    // The engine's systems take their turns here. A frame runs: scene loads, calls from other threads, InputPhase,
    // OnFrame, timers, AnimationPhase, OnLateFrame, destruction, LayoutPhase. Posted calls and pending OnStart hooks
    // run between any two of them.
    Event<> InputPhase;
    Event<> AnimationPhase;
    Event<> LayoutPhase;

    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& current();
    static bool exists();

    // Reads the time from the monotonic Clock.
    void RunFrame();

    // In seconds. A stall counts as a third of a second, so that nothing leaps across the screen after one.
    float deltaTime() const { return delta; }
    // The sum of all deltaTime so far.
    double time() const { return elapsed; }
    std::int64_t frameCount() const { return frames; }

    // Scenes

    // All nodes of a scene exist before any is told that it was created, and they are told in the order listed.
    void DefineScene(std::string name, Builder build);

    // At the start of the next frame. LoadScene first destroys every loaded scene, and cancels earlier requests.
    Task<> LoadScene(std::string name);
    Task<> LoadSceneAdditively(std::string name);
    // At the end of this frame.
    void UnloadScene(std::string_view name);
    bool IsSceneLoaded(std::string_view name) const;

    // Moves the node out of its scene, so that no load or unload destroys it.
    void KeepAcrossScenes(Node& node);

    // The parent of the scenes' roots.
    Node& root() { return *top; }
    // The root of the scene loaded last: the place for a node that has no other parent.
    Node& activeScene();

    // Searches over the active nodes of all scenes. They walk the tree: keep what they find.

    template <class T>
    Ref<T> Find() const {
        return top->GetInChildren<T>();
    }
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        return top->GetAllInChildren<T>();
    }
    Ref<Node> FindByName(std::string_view name) const;
    Ref<Node> FindByTag(std::string_view tag) const;

    // What the platform reports about the application

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

private:
    friend class Component;
    friend class Node;

    struct SceneRequest {
        std::string name;
        bool replace = false;
        TaskSource<> loaded;
    };

    void Enlist(Component& component);
    void Bury(std::unique_ptr<Object> remains);

    Task<> RequestScene(std::string name, bool replace);
    void LoadRequestedScenes();
    void DestroyScenes();
    void AdvanceTime();
    void Settle();
    void RunFrameHooks(std::vector<Ref<Component>>& list, Component::FrameHook Component::* flags,
                       void (Component::*hook)());
    void DestroyDoomed();
    void Broadcast(const std::function<void(Component&)>& hook);

    std::unique_ptr<Node> top;
    Node* kept = nullptr;
    OrderedMap<std::string, Builder> sceneBuilders;
    std::vector<SceneRequest> sceneRequests;

    std::vector<Ref<Component>> toStart;
    std::vector<Ref<Component>> frameList;
    std::vector<Ref<Component>> lateFrameList;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Object>> graveyard;

    Seconds lastFrameAt;
    double elapsed = 0;
    float delta = 0;
    std::int64_t frames = 0;
    bool isPaused = false;
    bool hasFocus = true;
};

// The length of the running frame in seconds.
inline float DeltaTime() {
    return World::current().deltaTime();
}

} // namespace marnavo
