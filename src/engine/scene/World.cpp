/*
 * Runs the scene tree one frame at a time, and loads and destroys scenes in it. RunFrame() takes
 * its phases in a fixed order and calls Settle() between steps, so that posted calls and first
 * OnStart hooks are done before the next one. Components enter the work lists through Enlist();
 * hooks may add to these lists while they are being worked through. Destruction comes in two
 * steps: doomed nodes and components end late in the frame, and buried objects are freed at its
 * close.
 */
#include "engine/scene/World.h"

#include "base/Loom.h"
#include "base/ProcessState.h"
#include "base/Scheduler.h"
#include "base/Ulvlogger.h"

#include <utility>

namespace marnavo {
namespace {

constexpr Seconds longestFrame = 1.0s / 3;

World* currentWorld = nullptr;

} // namespace

World::World() : top(std::make_unique<Node>("world")), lastFrameAt(Clock::Monotonic()) {
    if (currentWorld)
        throw std::logic_error("Only one World can exist at a time");
    currentWorld = this;
    top->isActiveInTree = true;
    kept = &top->AddChild("kept");
    Loom::SetApplicationActive(true);
}

World::~World() {
    // DestroyScenes() stops at the kept node, which therefore goes separately. currentWorld stays
    // set until the end, because hooks that run during the teardown may still ask for current().
    DestroyScenes();
    kept->DestroyImmediately();
    sceneRequests.clear();
    Scheduler::Reset();
    graveyard.clear();
    EndProcessState();
    Scheduler::Reset();
    currentWorld = nullptr;
}

World& World::current() {
    if (!currentWorld)
        throw std::logic_error("There is no World");
    return *currentWorld;
}

bool World::exists() {
    return currentWorld != nullptr;
}

void World::RunFrame() {
    AdvanceTime();
    LoadRequestedScenes();
    Scheduler::BeginFrame();
    Settle();
    InputPhase.RaiseGuarded();
    Settle();
    RunFrameHooks(frameList, &Component::frameHook, &Component::OnFrame);
    Settle();
    Scheduler::RunTimers();
    Settle();
    AnimationPhase.RaiseGuarded();
    Settle();
    RunFrameHooks(lateFrameList, &Component::lateFrameHook, &Component::OnLateFrame);
    Settle();
    DestroyDoomed();
    LayoutPhase.RaiseGuarded();
    // The member is already empty while the old objects are freed, so a destructor that buries
    // something more does not disturb the list being cleared.
    std::exchange(graveyard, {});
}

void World::DefineScene(std::string name, Builder build) {
    sceneBuilders.Set(name, std::move(build));
}

Task<> World::LoadScene(std::string name) {
    return RequestScene(std::move(name), true);
}

Task<> World::LoadSceneAdditively(std::string name) {
    return RequestScene(std::move(name), false);
}

void World::UnloadScene(std::string_view name) {
    if (const Ref<Node> scene = top->Find(name))
        scene->Destroy();
}

bool World::IsSceneLoaded(std::string_view name) const {
    return top->Find(name) != nullptr;
}

void World::KeepAcrossScenes(Node& node) {
    node.SetParent(*kept, true);
}

Node& World::activeScene() {
    // With no scene loaded this is the kept node, the first child that the constructor added.
    // DestroyScenes() relies on that to end its loop.
    return top->child(top->childCount() - 1);
}

Ref<Node> World::FindByName(std::string_view name) const {
    return top->FindDescendant([&](const Node& node) { return node.activeInTree() && node.name == name; });
}

Ref<Node> World::FindByTag(std::string_view tag) const {
    return top->FindDescendant([&](const Node& node) { return node.activeInTree() && node.tag == tag; });
}

void World::NotifyPause(bool paused) {
    isPaused = paused;
    // Both must hold: regaining focus during a pause leaves the application inactive.
    Loom::SetApplicationActive(hasFocus && !isPaused);
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    hasFocus = focused;
    Loom::SetApplicationActive(hasFocus && !isPaused);
    Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    Loom::SetApplicationActive(false);
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void World::Enlist(Component& component) {
    if (!component.wasStarted)
        toStart.emplace_back(component);
    if (component.frameHook.overridden && !component.frameHook.paused &&
        !std::exchange(component.frameHook.listed, true))
        frameList.emplace_back(component);
    if (component.lateFrameHook.overridden && !std::exchange(component.lateFrameHook.listed, true))
        lateFrameList.emplace_back(component);
}

void World::Bury(std::unique_ptr<Object> remains) {
    graveyard.push_back(std::move(remains));
}

Task<> World::RequestScene(std::string name, bool replace) {
    // Thrown straight to the caller of LoadScene, not through the task.
    if (!sceneBuilders.contains(name))
        throw std::invalid_argument("There is no scene named " + name);
    if (replace)
        sceneRequests.clear();
    sceneRequests.push_back({std::move(name), replace});
    return sceneRequests.back().loaded.task();
}

void World::LoadRequestedScenes() {
    // A request made while these scenes load lands in the emptied list and waits for the next
    // frame. A builder that throws fails only its own task, and the requests after it still load.
    for (const SceneRequest& request : std::exchange(sceneRequests, {})) {
        if (request.replace)
            DestroyScenes();
        try {
            top->AddChild(request.name, sceneBuilders.at(request.name));
            request.loaded.SetResult();
        } catch (...) {
            request.loaded.SetException(std::current_exception());
        }
    }
}

void World::DestroyScenes() {
    while (&activeScene() != kept)
        activeScene().DestroyImmediately();
}

void World::AdvanceTime() {
    const Seconds now = Clock::Monotonic();
    // After a stall of 2 seconds delta is 0.333. The other 1.667 are never made up, because
    // lastFrameAt has already moved to now.
    delta = static_cast<float>(std::min(now - std::exchange(lastFrameAt, now), longestFrame).count());
    elapsed += delta;
    ++frames;
}

void World::Settle() {
    Scheduler::RunPosted();
    while (!toStart.empty()) {
        // An OnStart may enable further components, which gather in the emptied list for another
        // turn of the outer loop. The same component may be listed twice; setting wasStarted
        // before the call keeps OnStart to one run. One that is not running at its turn is dropped
        // unstarted, so its next Enlist() lists it again.
        for (Component* component : std::exchange(toStart, {}))
            if (component && component->isRunning && !std::exchange(component->wasStarted, true))
                Guarded([component] { component->OnStart(); });
        Scheduler::RunPosted();
    }
}

// A component that is enabled during the pass gets its first call in the next frame.
void World::RunFrameHooks(std::vector<Ref<Component>>& list, Component::FrameHook Component::* flags,
                          void (Component::*hook)()) {
    // Goes by index, because a hook may enlist a component and make the vector reallocate. With 5
    // entries at the start, a sixth added meanwhile is not visited.
    for (std::size_t index = 0, count = list.size(); index < count; ++index)
        if (Component* component = list[index];
            component && component->isRunning && component->wasStarted && !(component->*flags).paused)
            Guarded([=] { (component->*hook)(); });

    std::erase_if(list, [flags](Component* component) {
        if (!component)
            return true;
        Component::FrameHook& state = component->*flags;
        // The flag must match presence in the list, or Enlist() would add a component twice or
        // leave it out.
        state.listed = component->isRunning && state.overridden && !state.paused;
        return !state.listed;
    });
}

void World::DestroyDoomed() {
    while (!doomedComponents.empty() || !doomedNodes.empty()) {
        // Hooks that run during destruction may doom more, hence the outer loop. A Ref is null
        // here when an earlier destruction already took its object.
        for (Component* component : std::exchange(doomedComponents, {}))
            if (component)
                component->node().Detach(*component);
        for (Node* node : std::exchange(doomedNodes, {}))
            if (node)
                node->DestroyImmediately();
        Settle();
    }
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
    // isEnding is tested at each turn, since an earlier hook may have ended a component further
    // along.
    for (Component* component : top->CollectComponents(false))
        if (component->wasCreated && !component->isEnding)
            Guarded([&] { hook(*component); });
}

} // namespace marnavo
