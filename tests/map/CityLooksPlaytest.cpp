/*
 * Checks what the city looks like by reading the animations, sprites and sorting layers of its
 * elements instead of comparing pictures. The helpers of the fixture find a named part below an
 * element's node and tell what it plays or shows. The tests change the state by production, taps
 * or direct calls, let time pass with Skip and Play, and then read the look again. The last one is
 * about building migrations and checks the map and the messages sent.
 */
#include "engine/render/WorldSprite.h"
#include "map/CityFixture.h"
#include "map/ambient/AnimatedMapElement.h"
#include "map/balloons/ProductBalloonRenderer.h"
#include "map/buildings/BuildingMigration.h"
#include "map/buildings/Factory2.h"
#include "map/decorators/BodyDecorator.h"
#include "model/Product.h"
#include "net/thrift/CityRecords.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

using enum MapElementType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct CityLooksPlaytest : CityFixture {
    // The part must exist and have an animation below it, since neither lookup is checked before
    // it is dereferenced.
    static FixedSkeletonAnimation& Part(const MapElement& element, const std::string& name) {
        return *element.node().Find(name)->GetInChildren<FixedSkeletonAnimation>();
    }
    // Gives an empty text when nothing is playing, so it can be compared without a check for null.
    static std::string Playing(const MapElement& element, const std::string& part = "Body") {
        const Playback* entry = Part(element, part).skeleton.current();
        return entry ? entry->name : "";
    }
    // An empty list is what the tests take for a hidden balloon.
    static std::vector<std::string> BalloonIcons(const MapElement& element) {
        std::vector<std::string> icons;
        for (const auto& picture : element.node().GetAllInChildren<WorldSprite>())
            if (picture->node().name == "Icon")
                icons.push_back(picture->sprite->name);
        return icons;
    }
};

TEST_F(CityLooksPlaytest, CropsAreSeenToGrowAndFinishedGoodsShowInABalloon) {
    StartWithoutCustomers();
    const Ref<Factory2> field = &Element<Factory2>("farm");
    const Ref<Factory2> windmill = &Element<Factory2>("mill");
    const auto wheat = std::make_shared<Product>("wheat");
    ASSERT_TRUE(field->Produce(wheat));
    ASSERT_TRUE(windmill->Produce(std::make_shared<Product>("flour")));
    EXPECT_EQ(Playing(*windmill), "working");

    // Half of the production time should find the growth animation near its middle. The tolerance
    // accepts from a quarter to three quarters, as time also passes outside this skip.
    Skip(Seconds(wheat->productionTime() / 2));
    const Playback& growth = *Part(*field, "Body").skeleton.current();
    // The field names the crop in its animation, while the mill plays a plain "working" whatever
    // it makes.
    EXPECT_EQ(growth.name, "busy-wheat");
    EXPECT_NEAR(growth.time / growth.duration(), 0.5, 0.25);

    Skip(600s);
    Play(1s);
    Shot("ready");
    EXPECT_EQ(Playing(*field), "ready-wheat");
    EXPECT_EQ(Playing(*windmill), "idle");
    EXPECT_THAT(BalloonIcons(*windmill), ElementsAre("flour"));

    // Holding any house enters the edit mode, which hides balloons across the city, the untouched
    // windmill's included. Accepting must bring the same icon back.
    Hold(PointOf(Element("smallHut")));
    WaitUntil("the balloons to hide", [&] { return BalloonIcons(*windmill).empty(); });
    Tap("editmode_Screen/accept");
    WaitUntil("the balloons to come back",
              [&] { return BalloonIcons(*windmill) == std::vector<std::string>{"flour"}; });
}

TEST_F(CityLooksPlaytest, OneOutlineGoesFromHouseToHouse) {
    StartWithoutCustomers();
    // The outline counts as present when the home has exactly two BodyDecorators.
    const auto isOutlined = [](const MapElement& home) {
        return home.node().GetAllInChildren<BodyDecorator>().size() == 2;
    };
    const Ref<Building> first = &Element<Building>("smallHut", 0);
    const Ref<Building> second = &Element<Building>("smallHut", 2);
    Tap(*first);
    EXPECT_TRUE(isOutlined(*first));
    // Selecting the second house directly must also deselect the first, so that two outlines never
    // stand together.
    second->Select(false);
    EXPECT_FALSE(first->selected());
    EXPECT_TRUE(isOutlined(*second));
    Tap("residency_Screen/close");
    EXPECT_FALSE(isOutlined(*first) || isOutlined(*second));
}

TEST_F(CityLooksPlaytest, TheGridUnderAHeldBuildingMarksTheTakenTiles) {
    StartWithoutCustomers();
    const Ref<Building> home = &Element<Building>("smallHut");
    Hold(PointOf(*home));
    // Its low corner is now (57, 52), with the flowers on (58, 53).
    DragOnto(*home, 58, 53);
    const Skeleton& arrows = Part(*home, "Arrows").skeleton;
    std::string marks;
    // The cells are read in order into one text, with x for red. With the low corner on (57, 52),
    // the flowers on (58, 53) lie under the far corner, which is cell3, hence "...x".
    for (const char* cell : {"cell0", "cell1", "cell2", "cell3"})
        marks += arrows.slotColor(*arrows.FindSlot(cell)) == Color{1, 0, 0, 1} ? 'x' : '.';
    EXPECT_EQ(marks, "...x");
    // While it is held, the house is drawn in a layer of its own; accepting has to put it back
    // into its usual one.
    EXPECT_EQ(Part(*home, "Body").sortingLayer(), "Displaced");
    Tap("editmode_Screen/accept");
    EXPECT_EQ(Part(*home, "Body").sortingLayer(), "Layer4");
}

TEST_F(CityLooksPlaytest, OpeningTheTradeCenterIsCelebrated) {
    StartWithoutCustomers();
    const Ref<Building> market = &Element<Building>("tradeCenter");
    // The state is set by hand in the game alone, which is why an error about OnOpen is allowed
    // before the tap.
    market->SetState(BuildingState::opening);
    EXPECT_EQ(Playing(*market, "Cover"), "opening-4x4");
    AllowError("OnOpen");
    Tap(*market);
    EXPECT_TRUE(market->node().FindDescendant("BuildingParticle"));
    WaitForText("Traders from far away");
    WaitUntil("the sparkle to end", [&] { return !market->node().FindDescendant("BuildingParticle"); });
}

TEST_F(CityLooksPlaytest, AnimalsComeAndGo) {
    // The customers may stay here, because this test taps nothing that they could cover.
    Start();
    Skip(20s);
    const auto animal = World::current().Find<AnimatedMapElement>();
    ASSERT_TRUE(animal);
    // Squirrels are not animals of their own but obstacles whose body plays "squirrel", so they
    // are counted by family and animation.
    const auto squirrels = std::ranges::count_if(SceneManager::instance()->mapElements.all(), [](const auto& element) {
        return SceneManager::GetBuildingFamily(element->type) == BuildingFamily::obstacles &&
               Playing(*element) == "squirrel";
    });
    EXPECT_GT(squirrels, 0);
    // The Ref becomes empty when the animal is removed. Crossing the map takes long, hence the
    // limit of 100 seconds.
    WaitUntil("it has crossed the map", [&] { return !animal; }, 100s);
}

// The migration finishes the building at once and for nothing, which the sandbox allows only where the rest of the wait
// is free: the second mill takes ten seconds.
TEST_F(CityLooksPlaytest, AMigrationAddsAMissingBuildingOnce) {
    struct MillMigration : BuildingMigration {
        // The condition holds while the town has fewer than two mills. The first run raises the
        // count from one to two, so the second run finds nothing to do.
        MillMigration() : BuildingMigration("mill", [] { return Player::instance()->buildingCount.Count(mill) < 2; }) {}
        bool openAutomatically() const override { return false; }
        bool moveCameraToBuilding() const override { return true; }
        bool zoomCamera() const override { return false; }
    };
    Start();
    MillMigration().Migrate();
    MillMigration().Migrate();
    const auto built = SceneManager::instance()->mapElements.GetAll<Factory2>(mill);
    ASSERT_THAT(built, SizeIs(2));
    // The mill is finished but not opened, because openAutomatically returns false; it waits for
    // the player's tap.
    EXPECT_EQ(built[1]->state(), BuildingState::opening);
    EXPECT_TRUE(built[1]->GetFreeQueue());
    EXPECT_THAT(Sent("OnCreateFinished"), SizeIs(1));
}

} // namespace
} // namespace marnavo
