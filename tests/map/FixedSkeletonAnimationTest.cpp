/*
 * Checks when a skeleton animation advances by comparing its track time before and after a stretch
 * of simulated time. The fixture runs a headless engine on a manual clock that moves only inside
 * MovesDuring, so several tests call that just to let time pass and ignore its answer.
 */
#include "map/decorators/FixedSkeletonAnimation.h"
#include "base/Clock.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace marnavo {
namespace {

class FixedSkeletonAnimationTest : public testing::Test {
protected:
    FixedSkeletonAnimationTest() {
        engine.world().root().AddChild("camera").Add<Camera>();
        mill = engine.world().root().AddChild("mill").Add<FixedSkeletonAnimation>(
            AssetStore::instance().GetSkeleton("world/mill_SkeletonData"));
        mill->skeleton.SetSkin("skin-0");
        mill->SetAnimation("working", true);
    }

    bool MovesDuring(Seconds span) {
        const float before = mill->skeleton.current()->time;
        for (Seconds played{0}; played < span; played += 50ms) {
            clock.Advance(50ms);
            engine.RunFrame();
        }
        return mill->skeleton.current()->time != before;
    }

    // Declared before the engine, so the clock is there when the engine is built and outlives it.
    ManualClock clock;
    Engine engine{{.headless = true, .assetsFolder = MARNAVO_ASSETS_DIR}};
    Ref<FixedSkeletonAnimation> mill;
};

TEST_F(FixedSkeletonAnimationTest, ALoopRunsOnlyWhileItIsSeen) {
    mill->KeepUpdating(0.05s);
    MovesDuring(0.5s);
    EXPECT_TRUE(MovesDuring(0.2s));
    mill->node().SetPosition({100, 0, 0});
    MovesDuring(0.2s);
    EXPECT_FALSE(MovesDuring(0.2s));
    mill->node().SetPosition({});
    MovesDuring(0.5s);
    EXPECT_TRUE(MovesDuring(0.2s));
}

TEST_F(FixedSkeletonAnimationTest, TheCyclePlaysLongFirstAndThenRestsInTurn) {
    // The mill moves between 4.5 s and 4.7 s, reads the same time at 5.3 s and 7.7 s, and has
    // moved again by 8.4 s. The gaps leave room around each switch.
    mill->RepeatLoopedAnimation(3s, 2s);
    MovesDuring(4.5s);
    EXPECT_TRUE(MovesDuring(0.2s));
    MovesDuring(0.6s);
    EXPECT_FALSE(MovesDuring(2.4s));
    EXPECT_TRUE(MovesDuring(0.7s));
}

TEST_F(FixedSkeletonAnimationTest, GotoHoldsAPose) {
    // The pose is checked against half the duration, so 0.5 is a share of the cycle and not
    // seconds.
    mill->Goto(0.5f, false);
    EXPECT_FALSE(MovesDuring(0.5s));
    EXPECT_FLOAT_EQ(mill->skeleton.current()->time, mill->skeleton.current()->duration() / 2);
}

} // namespace
} // namespace marnavo
