/*
 * Tests the cells of the cooperative event without the screens around them: the reward bar with
 * its chests, the ship offers and the reward options. Each test builds a small node tree, hands
 * its parts to the component's public fields, sets data and plays some time before it reads the
 * result. The fields must be filled before the first data arrives. Lists do this in a build
 * function that runs for a cell before it is bound to a row, while animations are judged by
 * sampling them over time.
 */
#include "../GuiFixture.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/Layout.h"
#include "model/Requirements.h"
#include "net/thrift/CoopRecords.h"
#include "ui/lists/ListUI.h"
#include "ui/renderers/ProgressbarChestItemRenderer.h"
#include "ui/skin/Skin.h"
#include "ui/social/coop/CoopRenderers.h"
#include "ui/social/coop/CoopRewardProgressbar.h"
#include "ui/social/harbor/ShipCells.h"

namespace marnavo {
namespace {

using namespace skin;

class CoopCellsTest : public GuiFixture {
protected:
    // A bar as the event's screens build it: the strip of chests over the slider, and the large chest beside.
    CoopRewardProgressbar& MakeBar() {
        Node& holder = Row(stage(), "bar", {.gap = 20}).Width(1400);
        auto& bar = holder.Add<CoopRewardProgressbar>();
        Node& track = Column(holder, "track").Width(1200);
        bar.chestHolder = Area(track, "chests").Height(130).node();
        const auto slider = Bar(track, "slider");
        bar.slider = slider;
        bar.score = Number(slider, "score").Fill();
        bar.chestImage = Icon(holder, "chest", "chest-1", 160);
        // The layout is settled at once, so that the strip has its width before a test sets data
        // and chests are placed along it.
        Layout::RebuildNow(holder);
        return bar;
    }

    // An image without a sprite gives an empty name, so a missing picture shows up as a failed
    // comparison and not as a null access.
    static std::string SpriteName(const Image& image) { return image.sprite() ? image.sprite()->name : ""; }
};

TEST_F(CoopCellsTest, TheBarShowsTheBestChestReachedAndDimsTheFirstBelowEveryCheckpoint) {
    CoopRewardProgressbar& bar = MakeBar();
    bar.SetData(CoopRewardProgressbarData{0, 300, {100, 200, 300}});
    Play();
    ASSERT_EQ(bar.chests.size(), 3u);
    // Half the maximum sits in the middle of the strip, and the maximum at its end.
    const float width = RectOf(*bar.chestHolder).size().x;
    // A chest's place is counted from the strip's centre. 100 of 300 lies a third of the way
    // along: -width/2 + width/3 = -width/6, which is -200 on a strip 1200 wide.
    EXPECT_NEAR(bar.chests[0]->node().localPosition().x, -width / 6, 1);
    EXPECT_NEAR(bar.chests[2]->node().localPosition().x, width / 2, 1);
    EXPECT_EQ(bar.chests[1]->scoreText->text(), "200");

    struct Case {
        int score;
        std::string chest;
        float alpha;
        bool scoreShown;
        int shownScore;
    };
    // The chest is that of the highest checkpoint reached, so 250 gives the second, and below 100
    // the first is shown at half opacity. A score of 1 is treated as 0 and its number hidden. The
    // final 40 follows 300 on the same bar, so the display must also be able to go back.
    const Case cases[] = {
        {0, "chest-1", 0.5f, false, 0},  {1, "chest-1", 0.5f, false, 0}, {99, "chest-1", 0.5f, true, 99},
        {100, "chest-1", 1, true, 100},  {250, "chest-2", 1, true, 250}, {300, "chest-3", 1, true, 300},
        {40, "chest-1", 0.5f, true, 40},
    };
    for (const Case& one : cases) {
        bar.SetData(one.score);
        EXPECT_EQ(SpriteName(*bar.chestImage), one.chest) << one.score;
        EXPECT_FLOAT_EQ(bar.chestImage->color().a, one.alpha) << one.score;
        EXPECT_EQ(bar.score->node().switchedOn(), one.scoreShown) << one.score;
        EXPECT_EQ(bar.GetData().currentScore, one.shownScore) << one.score;
        EXPECT_FLOAT_EQ(bar.slider->value(), static_cast<float>(one.shownScore)) << one.score;
    }
}

TEST_F(CoopCellsTest, TheChestsAreBuiltOnceUntilTheDataIsInvalidated) {
    CoopRewardProgressbar& bar = MakeBar();
    bar.SetData(CoopRewardProgressbarData{0, 300, {100, 200, 300}});
    // Different checkpoints alone do not rebuild the strip; the three chests of the first call
    // stay.
    bar.SetData(CoopRewardProgressbarData{0, 500, {50, 500}});
    Play();
    EXPECT_EQ(bar.chests.size(), 3u);
    EXPECT_EQ(bar.chestHolder->children().size(), 3u);

    // After this the next data builds the chests again. The child nodes are counted as well as the
    // vector, because old chests left in the strip would show only there.
    bar.InvalidData();
    bar.SetData(CoopRewardProgressbarData{0, 500, {50, 500}});
    Play();
    ASSERT_EQ(bar.chests.size(), 2u);
    EXPECT_EQ(bar.chests[1]->GetScore(), 500);
    EXPECT_FLOAT_EQ(bar.slider->maxValue(), 500);
    EXPECT_EQ(bar.chestHolder->children().size(), 2u);
}

// A tribe of 0 leaves the assignment unset, which makes the ship free. The finish score and the
// two products are fixed, and the tests read them back as "1,250" and two cargo rows.
std::shared_ptr<CoopShipProposal> Proposal(std::int64_t id, int tribe) {
    auto proposal = std::make_shared<CoopShipProposal>();
    proposal->id = id;
    proposal->finishScore = 1250;
    proposal->products = {{101, 4}, {102, 6}};
    if (tribe != 0)
        proposal->assignedToTribeId = tribe;
    return proposal;
}

class CoopShipCellTest : public CoopCellsTest {
protected:
    CoopShipCellTest() {
        list = VerticalList(stage(), "ships", {.cellSize = {380, 560}, .cell = Build}).Size(400, 600);
    }

    // Runs for a new cell and connects the renderer's fields to the nodes it will fill. The ship,
    // its tag and the spinner share one area, so they lie over each other.
    static void Build(Node& cell) {
        auto& ship = cell.Add<CoopShipItemRenderer>();
        MakeColumn(cell);
        Node& stage = Area(cell, "stage").Height(200);
        ship.shipImage = Icon(stage, "ship", "coop-proposal-ship", 200);
        ship.tribeTag = Icon(stage, "tag", "coop-tribe-tag", 80).At(Anchor::topEnd);
        ship.waitingImageObject = Spinner(stage, "waiting", 96).node();
        ship.tribeName = Label(cell, "tribe");
        ship.score = Label(cell, "score");
        ship.requirementsList = RowList(cell, "cargo", {.cellSize = {100, 112}, .cell = BuildCargo});
    }

    // Puts a single row into the list and plays briefly, so that the cell exists and is bound
    // before its renderer is fetched.
    CoopShipItemRenderer& Show(std::shared_ptr<CoopShipProposal> proposal, bool waiting = false) {
        list->SetData(std::vector<Any>{Any::Box(ShipItemRendererData{std::move(proposal), waiting})});
        Play(0.05s);
        return *list->GetRenderer(0).As<CoopShipItemRenderer>();
    }

    // The ship's highest and lowest place and its widest lean over two of its bobs.
    struct Motion {
        // The extremes start far outside any real position, so that the first sample replaces
        // both.
        float low = 1e9f, high = -1e9f, lean = 0;
    };
    Motion Watch(const CoopShipItemRenderer& cell) {
        Motion seen;
        // 400 steps of 0.01 seconds sample four seconds, finely enough to come within the tests'
        // tolerance of the turning points. Heights are taken relative to the place where the
        // picture was built.
        for (int step = 0; step < 400; ++step) {
            Play(0.01s);
            const Node& picture = cell.shipImage->node();
            seen.low = std::min(seen.low, picture.localPosition().y - cell.startingShipPos.y);
            seen.high = std::max(seen.high, picture.localPosition().y - cell.startingShipPos.y);
            // An angle is reported from 0 to 360, so a lean to the other side reads as, say, 355.
            // Taking off 360 gives -5, and its size of 5 is what counts.
            seen.lean = std::max(seen.lean, std::abs(picture.localAngles().z > 180 ? picture.localAngles().z - 360
                                                                                   : picture.localAngles().z));
        }
        return seen;
    }

    Ref<ListUI> list;
};

TEST_F(CoopShipCellTest, AFreeShipSwaysAndBobsTheFullHeight) {
    CoopShipItemRenderer& cell = Show(Proposal(7, 0));
    EXPECT_FALSE(cell.isReserved());
    EXPECT_FALSE(cell.tribeTag->node().switchedOn());
    EXPECT_FALSE(cell.waitingImageObject->switchedOn());
    EXPECT_EQ(cell.score->node().Get<Text>()->text(), "1,250");
    EXPECT_EQ(cell.requirementsList->data()->size(), 2u);
    // A free ship moves the full height both above and below its starting place, and leans to its
    // full angle.
    const Motion seen = Watch(cell);
    EXPECT_NEAR(seen.high, cell.shipAnimationHeight, 0.3f);
    EXPECT_NEAR(seen.low, -cell.shipAnimationHeight, 0.3f);
    EXPECT_NEAR(seen.lean, cell.shipAnimationRotationDegree, 0.5f);
}

TEST_F(CoopShipCellTest, ATakenShipOnlyBobsHalfAsHighAndAPendingChoiceHidesItsTag) {
    CoopShipItemRenderer& cell = Show(Proposal(8, 42));
    EXPECT_TRUE(cell.isReserved());
    EXPECT_TRUE(cell.tribeTag->node().switchedOn());
    const Motion seen = Watch(cell);
    EXPECT_NEAR(seen.high, cell.shipAnimationHeight / 2, 0.3f);
    EXPECT_NEAR(seen.low, -cell.shipAnimationHeight / 2, 0.3f);
    EXPECT_LT(seen.lean, 0.01f);

    // The proposal is the same and still assigned; only the waiting flag differs, and it puts the
    // spinner in place of the tag.
    CoopShipItemRenderer& waiting = Show(Proposal(8, 42), true);
    EXPECT_TRUE(waiting.waitingImageObject->switchedOn());
    EXPECT_FALSE(waiting.tribeTag->node().switchedOn());
}

// A pooled cell is given another row while its picture is up and tilted.
TEST_F(CoopShipCellTest, ARebindingStartsTheMotionAgainFromWhereThePictureWasBuilt) {
    CoopShipItemRenderer& cell = Show(Proposal(7, 0));
    Play(0.7s);
    // Data is set on the cell itself and not through the list, so no time passes between the
    // binding and the checks, which must find the picture upright at its starting place.
    cell.SetData(Any::Box(ShipItemRendererData{Proposal(9, 42), false}));
    EXPECT_FLOAT_EQ(cell.shipImage->node().localPosition().y, cell.startingShipPos.y);
    EXPECT_NEAR(cell.shipImage->node().localAngles().z, 0, 0.01f);
    // The new ship is taken, so any lean or full height seen now would come from the free ship's
    // motion still running.
    const Motion seen = Watch(cell);
    EXPECT_NEAR(seen.high, cell.shipAnimationHeight / 2, 0.3f);
    EXPECT_LT(seen.lean, 0.01f);
}

TEST_F(CoopCellsTest, ARewardOptionShowsAnIconPerItemAndTheFirstItemsCountInTheLocalesDigits) {
    // The language is set before the list is built, since the count is written in its digits.
    Start(Locales::fa_IR);
    const auto list = RowList(stage(), "options", {.cellSize = {300, 200}, .cell = [](Node& cell) {
                                                       auto& option = cell.Add<CoopRewardButtonItemRenderer>();
                                                       MakeColumn(cell);
                                                       option.button = Back(cell, Surface::card);
                                                       option.resourceGrid = Row(cell, "items").node();
                                                       option.count = Label(cell, "count");
                                                   }});
    const Requirements option{{ResourceType::money, 1500}, {ResourceType::gem, 20}, {ResourceType::brick, 3}};
    list->SetData(std::vector<Requirements>{option});
    Play(0.05s);
    const auto cell = list->GetRenderer(0).As<CoopRewardButtonItemRenderer>();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->resourceImages.size(), 3u);
    EXPECT_EQ(cell->resourceGrid->children().size(), 3u);
    EXPECT_EQ(cell->count->node().Get<Text>()->text(), "١,٥٠٠");
    // The option fades in.
    EXPECT_LT(cell->button->color().a, 0.2f);
    Play(1.6s);
    EXPECT_FLOAT_EQ(cell->button->color().a, 1);
    EXPECT_FLOAT_EQ(cell->resourceImages.back()->color().a, 1);

    // The next row replaces the icons of the last.
    list->SetData(std::vector<Requirements>{Requirements{{ResourceType::money, 10}}});
    Play(0.05s);
    const auto again = list->GetRenderer(0).As<CoopRewardButtonItemRenderer>();
    // One child means that the three earlier icons were removed, and not merely that a new one was
    // added.
    EXPECT_EQ(again->resourceGrid->children().size(), 1u);
}

} // namespace
} // namespace marnavo
