/*
 * Runs tweens and an Animator through simulated time and checks the values they write, when they
 * complete and what stops them. Run moves time on, with an optional second argument for the length
 * of a frame. Completions are counted in the fixture, so a test can tell a tween that finished
 * from one that was stopped.
 */
#include "engine/tween/Tween.h"

#include "engine/EngineFixture.h"
#include "engine/tween/Animator.h"

namespace marnavo {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

struct TweenTest : EngineFixture {
    Tween Counted(const Tween& tween) {
        // The handler belongs to node even if the tween moves another one, so a tween of a
        // destroyed node would still be counted if it completed.
        return tween.OnComplete(&node, [this] { ++completions; });
    }

    Node& node = AddNode();
    int completions = 0;
};

TEST(Ease, CurvesPassThroughTheirKnownPoints) {
    // For example outQuad gives 1 - 0.75 * 0.75 = 0.4375. The back curve starts by going below 0.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::linear, 0.25f},    {Ease::inSine, 0.0761f},     {Ease::outSine, 0.3827f}, {Ease::inOutSine, 0.1464f},
        {Ease::outQuad, 0.4375f}, {Ease::inOutCubic, 0.0625f}, {Ease::inQuart, 0.0039f}, {Ease::outExpo, 0.8240f},
        {Ease::inBack, -0.0641f}, {Ease::outBack, 0.8174f},    {Ease::step, 0}};
    for (const auto& [ease, expected] : atAQuarter)
        EXPECT_NEAR(Eased(ease, 0.25f), expected, 1e-3) << EnumName(ease);
}

TEST_F(TweenTest, WaitsThenWritesOnlyItsAxesFromWhereTheNodeThenStands) {
    Counted(Tween::MoveTo(node, {.y = 10}, 1s).Easing(Ease::linear).Delay(0.5s));
    Run(0.4s);
    // Still within the delay, so the tween starts from here: half a second later y is halfway from
    // 2 to 10, at 6.
    node.SetPosition({1, 2, 3});
    Run(0.6s);
    EXPECT_THAT(node.position(), IsNear({1, 6, 3}));

    // The unset x axis keeps the 7, while the y written here is lost to the next step.
    node.SetPosition({7, 0, 3});
    Run(0.45s);
    EXPECT_EQ(completions, 0);
    Run(0.05s);
    EXPECT_EQ(node.position(), (Vec3{7, 10, 3}));
    // More time after the end must not complete it twice.
    Run(1s);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, NoDurationStillCompletesButNotInsideTheCall) {
    // OnComplete is attached only after ScaleTo has returned, so a tween that completed inside
    // that call would never report it.
    Counted(Tween::ScaleTo(node, {.x = 3}, 0s));
    EXPECT_EQ(completions, 0);
    Run(0.05s);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(node.localScale(), (Vec3{3, 1, 1}));
}

TEST_F(TweenTest, StopsByKindByNodeWithChildrenAndByDestruction) {
    Node& child = node.AddChild("child");
    Node& doomed = AddNode();
    const Tween move = Counted(Tween::MoveLocalTo(node, {.x = 1}, 1s));
    const Tween punch = Counted(Tween::PunchScale(node, {.x = 1}, 1s));
    const Tween ofChild = Counted(Tween::Value(child, 0, 1, 1s));
    Counted(Tween::Value(doomed, 0, 1, 1s));
    Run(0.1s);

    Tween::Stop(node, TweenKind::punch);
    EXPECT_TRUE(move.running() && !punch.running());
    // Stops the tweens of this node alone; its child's go on until StopWithChildren.
    Tween::Stop(node);
    EXPECT_TRUE(ofChild.running() && !move.running());
    Tween::StopWithChildren(node);
    doomed.Destroy();
    // Longer than any of the durations, so a tween that was still alive would have been counted.
    Run(2s);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, StoppedInItsLastStepItDoesNotComplete) {
    // The stop comes from inside the step, so completion has to be decided after the step handler
    // has returned.
    Counted(Tween::Value(node, 0, 1, 0.05s).OnStep(&node, [this] { Tween::Stop(node); }));
    Run(0.2s);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, PingPongsAndWaitsWhileItsNodeIsInactive) {
    std::vector<float> values;
    // Each frame of 0.25 s is worth 1. Three frames give 1, 2, 3, the inactive 5 s give nothing,
    // and six more go on from 4 down to 0 and up again.
    Tween::Value(node, 0, 4, 1s).Easing(Ease::linear).PingPong().OnStep(&node, [&](float v) { values.push_back(v); });
    Run(0.75s, 0.25s);
    node.SetActive(false);
    Run(5s);
    node.SetActive(true);
    Run(1.5s, 0.25s);
    EXPECT_THAT(values, Pointwise(FloatNear(1e-4f), {1, 2, 3, 4, 3, 2, 1, 0, 1}));
}

TEST_F(TweenTest, FollowsAPathAtConstantSpeed) {
    // From the origin the path is 1 + 0 + 3 = 4 units long, one per second. The repeated point
    // makes a piece of no length, which must not upset the division of time.
    Tween::MoveAlong(node, {{1, 0, 0}, {1, 0, 0}, {1, 0, 3}}, 4s);
    Run(0.5s);
    EXPECT_THAT(node.position(), IsNear({0.5f, 0, 0}));
    Run(1.5s);
    EXPECT_THAT(node.position(), IsNear({1, 0, 1}));
    Run(2s);
    EXPECT_EQ(node.position(), (Vec3{1, 0, 3}));
}

TEST_F(TweenTest, APunchOnTopOfAPunchSettlesWhereTheFirstBegan) {
    Tween::PunchScale(node, {.x = 1}, 1s);
    Tween::ShakePosition(node, {.x = 8, .y = 8}, 0.5s);
    Run(0.1s);
    EXPECT_GT(node.localScale().x, 1.5f);
    // The scale is off its rest value at this moment; taking it as the new rest would leave the
    // node too large.
    Tween::PunchScale(node, {.x = 1}, 1s);
    Run(1s);
    EXPECT_EQ(node.localScale(), Vec3::Uniform(1));
    EXPECT_EQ(node.localPosition(), Vec3());
}

TEST_F(TweenTest, ScalesFromAtOnceAndTurnsTheShortWay) {
    // The starting value is written at once, even though the way back to 1 begins after the delay.
    Tween::ScaleFrom(node, {.x = 0}, 1s).Delay(1s);
    EXPECT_EQ(node.localScale().x, 0);
    // From 0 the short way to 270 is -90, so half the time gives -45, which reads as 315.
    Tween::RotateTo(node, {.z = 270}, 4s).Easing(Ease::linear);
    Run(2s);
    EXPECT_EQ(node.localScale().x, 1);
    EXPECT_NEAR(node.localAngles().z, 315, 0.1);
}

TEST_F(TweenTest, AnimatorPlaysTheStateThatItsParametersChooseAndCallsItsCues) {
    float pose = -1;
    std::vector<std::string> cues;
    Animator& animator = node.Add<Animator>();
    animator.AddState("hidden", {});
    animator.AddState("appear", {.duration = 0.5s,
                                 .pose = [&](float progress) { pose = progress; },
                                 .cues = {{0.5s, [&] { cues.push_back("appeared"); }}},
                                 .next = "hidden"});
    animator.AddState("pulse", {.duration = 0.5s, .cues = {{0.1s, [&] { cues.push_back("beat"); }}}, .loop = true});
    animator.AddRule("appear", 0, "appear");
    animator.AddTrigger("Pulse", "pulse");

    // A parameter that was never set does not count as 0, so the rule stays quiet.
    Run(0.1s);
    EXPECT_EQ(animator.state(), "hidden");
    animator.SetInteger("appear", 0);
    // The first frame enters the state and the second brings it to 0.25 of 0.5 s.
    Run(0.5s, 0.25s);
    EXPECT_FLOAT_EQ(pose, 0.5f);
    EXPECT_THAT(cues, IsEmpty());
    // The parameter is still 0 after the state has moved on to hidden, yet the rule does not fire
    // again.
    Run(2s, 0.25s);
    EXPECT_THAT(cues, ElementsAre("appeared"));

    // Switching the node off and on makes the rule apply afresh, hence the second "appeared".
    node.SetActive(false);
    node.SetActive(true);
    Run(1s, 0.25s);
    animator.SetTrigger("Pulse");
    // After the entering frame 1 s is left, which passes the cue at 0.1 and, one loop later, at
    // 0.6.
    Run(1.25s, 0.25s);
    EXPECT_THAT(cues, ElementsAre("appeared", "appeared", "beat", "beat"));
}

} // namespace
} // namespace marnavo
