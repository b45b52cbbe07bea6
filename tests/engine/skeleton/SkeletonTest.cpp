/*
 * Plays a small skeleton and checks its pose, events, skins and slot colours through what it
 * draws. The fixture parses the data once per test, gives the same sprite to each attachment and
 * writes events and completions into one list, so their order can be compared. Poses are read from
 * the drawn quads, which covers the whole way from bone to vertex.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/EngineFixture.h"
#include "engine/render/DrawList.h"

namespace marnavo {
namespace {

using testing::ElementsAre;

// At 10 pixels per unit the hub stands 10 units up and the sail hangs 5 units to its right, so the
// rest position is (5, 10).
constexpr std::string_view mill = R"({
    "atlas": "city", "pixelsPerUnit": 10,
    "bones": [{"name": "root"}, {"name": "hub", "parent": "root", "y": 100}],
    "slots": [{"name": "sail", "bone": "hub", "attachment": "sail"}, {"name": "sack", "bone": "root"}],
    "skins": {"default": {"sail": {"sail": {"sprite": "dot", "x": 50}}},
              "skin-2": {"sack": {"full": {"sprite": "dot"}}}},
    "animations": {
        "turn": {"bones": {"hub": {"rotate": [[0, 0], [4, 360]]}}, "events": [[0, "start"], [3, "creak"]]},
        "lift": {"bones": {"root": {"move": [[0, 0, 0], [1, 0, 20]]}},
                 "slots": {"sack": {"attachment": [[0.5, "full"]]}}}
    }})";

struct SkeletonTest : testing::Test, Object {
    SkeletonTest() {
        const SpritePtr dot = Sprite::FromBitmap(Bitmap(2, 2));
        skeleton.SetData(std::make_shared<SkeletonData>(SkeletonData::Parse(mill, [&](auto, auto) { return dot; })));
        skeleton.OnCompleted.Add(this, [this](const Playback& entry) { heard.push_back(entry.name + " done"); });
        skeleton.OnEvent.Add(this, [this](const std::string& name) { heard.push_back(name); });
    }

    // The index counts drawn quads, not slots: slot 1 is quad 1 only while slot 0 has an
    // attachment.
    Quad Drawn(std::size_t index) const {
        DrawList list({200, 200});
        skeleton.Draw(list, Affine::Placing({100, 100}));
        return list.batches()[0].quads[index];
    }

    // The middle of two opposite corners, less the offset that Drawn places the skeleton at.
    Vec3 SailPosition() const { return Vec3::From((Drawn(0)[0].position + Drawn(0)[2].position) / 2 - Vec2{100, 100}); }

    Skeleton skeleton;
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, PosesThroughItsBonesOnSeveralTracks) {
    EXPECT_THAT(SailPosition(), IsNear({5, 10, 0}));
    skeleton.Play("turn", true);
    skeleton.Play("lift", false, 2);
    skeleton.timeScale = 2;
    // Half a second at double speed is 1 s: a quarter turn puts the sail 5 above the hub, which
    // the other track has lifted from 10 to 12.
    skeleton.Advance(0.5f);
    EXPECT_THAT(SailPosition(), IsNear({0, 17, 0}));

    // Seek takes animation time and ignores timeScale: 2 s is half a turn. The finished lift keeps
    // its last pose.
    skeleton.Seek(2);
    EXPECT_THAT(SailPosition(), IsNear({-5, 12, 0}));
    skeleton.mirrored = true;
    EXPECT_THAT(SailPosition(), IsNear({5, 12, 0}));
    EXPECT_TRUE(skeleton.bounds().Contains({5, 12}));
}

TEST_F(SkeletonTest, RaisesEventsEachRoundAndGivesWayToTheQueue) {
    skeleton.Play("turn", true);
    skeleton.Advance(3.5f);
    // Passing 4 s starts a new round, whose event at 0 is heard before the completion of the old
    // one.
    skeleton.Advance(1);
    skeleton.Queue("lift", false);
    // The queued animation waits for the round to end at 8 s, so there is no third start. The
    // hub's turn then falls back to rest.
    for (int second = 0; second < 9; ++second)
        skeleton.Advance(1);
    EXPECT_THAT(heard, ElementsAre("start", "creak", "start", "turn done", "creak", "turn done", "lift done"));
    EXPECT_THAT(SailPosition(), IsNear({5, 12, 0}));
}

TEST_F(SkeletonTest, SkinsFallBackOnTheDefaultAndSlotsKeepWhatTheyAreGiven) {
    skeleton.Play("lift", false);
    // The key at 0.5 s names an attachment that the default skin lacks for this slot, so it shows
    // nothing until the skin changes.
    skeleton.Seek(0.75f);
    EXPECT_FALSE(skeleton.HasAttachment(1));
    skeleton.SetSkin("skin-2");
    EXPECT_TRUE(skeleton.HasAttachment(0) && skeleton.HasAttachment(1));

    skeleton.SetSlotColor(1, {1, 0, 0, 1});
    // The skeleton's alpha multiplies the slot's: 0.2 * 255 = 51. ResetSlots below leaves it
    // alone.
    skeleton.color.a = 0.2f;
    EXPECT_EQ(Drawn(1)[0].color, (Pixel{255, 0, 0, 51}));
    skeleton.SetAttachment(skeleton.FindSlot("sail").value(), "");
    EXPECT_FALSE(skeleton.HasAttachment(0));
    skeleton.ResetSlots();
    EXPECT_EQ(Drawn(1)[0].color, (Pixel{255, 255, 255, 51}));
}

TEST_F(SkeletonTest, AMissingSkinOrAnimationShowsTheRestPoseAndHoldsNothingUp) {
    skeleton.SetSkin("skin-9");
    // A looping animation that does not exist has no round to finish, and must not block the
    // queue.
    skeleton.Play("dance", true);
    skeleton.Queue("lift", false);
    EXPECT_THAT(SailPosition(), IsNear({5, 10, 0}));
    skeleton.Advance(0.1f);
    EXPECT_EQ(skeleton.current()->name, "lift");
}

TEST_F(SkeletonTest, AHandlerMayReplaceTheData) {
    // The data goes away in the middle of Advance, with later events of the same step still ahead.
    skeleton.OnEvent.Add(this, [this] { skeleton.SetData(nullptr); });
    skeleton.Play("turn", true);
    skeleton.Advance(5);
    EXPECT_EQ(skeleton.current(), nullptr);
    EXPECT_TRUE(skeleton.bounds().empty());
}

} // namespace
} // namespace marnavo
