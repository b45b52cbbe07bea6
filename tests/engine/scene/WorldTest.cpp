/*
 * Checks when nodes and components get their hooks, when destruction and scene loads take effect,
 * and what reparenting does to a node's placement. Probe appends its hooks to one shared list, and
 * Taken hands that list over and empties it, so a test compares just what happened since its last
 * look. Much of the work waits for RunFrame, which is why checks stand on both sides of that call.
 */
#include "engine/scene/World.h"

#include "base/Ulvlogger.h"
#include "engine/scene/Template.h"

#include <gmock/gmock.h>

namespace marnavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> trace;

struct Probe : Component {
    void Note(const char* hook) { trace.push_back(node().name + " " + hook); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

struct Scripted : Component {
    explicit Scripted(std::function<void(Scripted&)> created) : created(std::move(created)) {}
    void OnCreated() override { created(*this); }

    std::function<void(Scripted&)> created;
};

void BuildProbe(Node& node) {
    node.Add<Probe>();
}

const Template probeTemplate("Tests", "a", BuildProbe);

class WorldTest : public testing::Test {
protected:
    // The list is global and outlives a test, so entries left by the previous one are dropped
    // here.
    WorldTest() { trace.clear(); }

    static std::vector<std::string> Taken() { return std::exchange(trace, {}); }

    // Members are built in this order and destroyed in reverse; scene refers into the world and
    // has to follow it.
    ManualClock clock;
    World world;
    Node& scene = world.activeScene();
};

TEST_F(WorldTest, HooksRunInOrder) {
    Node& node = Template::Get("Tests", "a").Instantiate(scene);
    EXPECT_THAT(Taken(), ElementsAre("a created", "a enabled"));
    world.RunFrame();
    EXPECT_THAT(Taken(), ElementsAre("a start", "a frame", "a late"));

    node.SetActive(false);
    // The timer fires although the node is inactive, while the frame hooks stay silent. Switching
    // the node on again does not repeat OnStart.
    node.After(0s, [] { trace.push_back("timer"); });
    world.RunFrame();
    node.SetActive(true);
    // Destroy takes effect in the next frame, after that frame's hooks, so even a handle made
    // after the call is still valid.
    node.Destroy();
    const Ref<Node> handle = node;
    EXPECT_TRUE(handle);
    world.RunFrame();
    EXPECT_FALSE(handle);
    EXPECT_THAT(Taken(),
                ElementsAre("a disabled", "timer", "a enabled", "a frame", "a late", "a disabled", "a destroyed"));
}

TEST_F(WorldTest, InactiveNodesAreCreatedAtTheirFirstActivation) {
    Node& hidden = scene.AddChild("hidden", [](Node& node) {
        // Switched off first, so that the probes below are not created yet. The child b is
        // destroyed before it was ever active and leaves no entry at all.
        node.SetActive(false);
        node.AddChild("a", BuildProbe);
        node.AddChild("b", BuildProbe).DestroyImmediately();
    });
    EXPECT_THAT(Taken(), IsEmpty());
    EXPECT_FALSE(world.Find<Probe>());
    hidden.SetActive(true);
    EXPECT_THAT(Taken(), ElementsAre("a created", "a enabled"));
}

TEST_F(WorldTest, AHookMayDestroyItsOwnNodeOrFail) {
    const LogRecorder log;
    scene.AddChild("a", [](Node& node) {
        // The exception ends up as one log message and the next component still gets its turn.
        // That one destroys the node, so the probe after it hears nothing.
        node.Add<Scripted>([](Scripted&) { throw std::runtime_error("broken"); });
        node.Add<Scripted>([](Scripted& self) { self.node().DestroyImmediately(); });
        node.Add<Probe>();
    });
    world.RunFrame();
    EXPECT_THAT(Taken(), IsEmpty());
    EXPECT_EQ(scene.childCount(), 0);
    EXPECT_EQ(log.messages().size(), 1u);
}

TEST_F(WorldTest, ScenesAreWholeBeforeTheirHooksAndKeptNodesOutliveThem) {
    world.DefineScene("first", [&](Node& root) {
        // The keeper is added before a but finds it, because hooks wait until the scene is built.
        root.AddChild("keeper").Add<Scripted>([&](Scripted& self) {
            EXPECT_TRUE(world.FindByName("a"));
            world.KeepAcrossScenes(self.node());
        });
        root.AddChild("a", BuildProbe);
    });
    world.DefineScene("second", [](Node&) {});
    world.DefineScene("third", [](Node&) {});

    world.LoadScene("first");
    const Task<> second = world.LoadSceneAdditively("second");
    EXPECT_FALSE(second.done());
    world.RunFrame();
    EXPECT_TRUE(second.succeeded());
    EXPECT_TRUE(world.IsSceneLoaded("first"));

    // Loading third also drops the second requested just before it in the same frame.
    world.LoadSceneAdditively("second");
    world.LoadScene("third");
    world.RunFrame();
    EXPECT_FALSE(world.IsSceneLoaded("second"));
    EXPECT_FALSE(world.FindByName("a"));
    EXPECT_TRUE(world.FindByName("keeper"));
}

TEST_F(WorldTest, ReparentingKeepsTheLocalOrTheWorldPlacement) {
    Node& turned = scene.AddChild("turned");
    turned.SetLocalPosition({10, 0, 0});
    turned.SetLocalAngles({0, 90, 0});
    turned.SetLocalScale({2, 2, 2});
    Node& node = scene.AddChild("node");
    node.SetPosition({0, 0, 1});

    // Keeping the world placement turns 0 - 90 degrees into 270 and a scale of 1 under a parent of
    // 2 into 0.5.
    node.SetParent(turned, true);
    EXPECT_LT((node.position() - Vec3{0, 0, 1}).length(), 1e-4f);
    EXPECT_LT((node.localAngles() - Vec3{0, 270, 0}).length(), 1e-3f);
    EXPECT_FLOAT_EQ(node.localScale().x, 0.5f);

    // The parent's scale makes this (0, 0, 2), its quarter turn (2, 0, 0), and its position adds
    // 10.
    node.SetLocalPosition({0, 0, 1});
    EXPECT_LT((node.position() - Vec3{12, 0, 0}).length(), 1e-4f);
    EXPECT_THROW(turned.SetParent(node), std::logic_error);
    node.SetParent(scene);
    EXPECT_EQ(node.position(), (Vec3{0, 0, 1}));

    node.SetLocalRotation({});
    // Less the position (0, 0, 1), the point is (2, 2, 4), which the scale divides to 1 and 0.5.
    // The axis of scale 0 gives 0, not infinity.
    node.SetLocalScale({2, 4, 0});
    EXPECT_EQ(node.ToLocal({2, 2, 5}), (Vec3{1, 0.5f, 0}));
}

} // namespace
} // namespace marnavo
