/*
 * Plays the city map through simulated touches: panning, flinging, zooming, selecting, moving and
 * deleting buildings, visiting another city, and the frame rate that follows activity. Each test
 * starts a whole game through the fixture, drives it by screen points or raw input events, and
 * then checks the scene together with the events sent to the server. Points are projected through
 * the current camera, so a test that needs exact positions first waits for the opening glide to
 * end. Several tests finish by restarting the game to see that the same city comes back.
 */
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/tween/Tween.h"
#include "map/CityFixture.h"
#include "map/camera/FrameRateSetter.h"
#include "map/walkers/Character.h"
#include "net/thrift/CityRecords.h"
#include "ui/alerts/LogManager.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

using enum MapElementType;
using testing::IsEmpty;

struct MapTouchPlaytest : CityFixture {
    static Vec2 Middle() { return Display::size() / 2; }
    static Vec3 GroundAt(Vec2 pixel) { return Camera::main()->ScreenToGround(pixel); }

    // Gives the tile of the latest move sent, as "x y". At least one move must have been sent,
    // since the last entry is read without a check.
    std::string LastMove() {
        const StringMap move = Sent("OnMove").back();
        return move.at("x") + " " + move.at("y");
    }
};

TEST_F(MapTouchPlaytest, TheGroundFollowsTheFingerAndAPanSelectsNothing) {
    StartWithoutCustomers();
    // While the camera still glides, the ground under a pixel changes by itself, and the
    // comparison below would measure that as well.
    WaitUntil("the opening glide to end", [&] { return !camera().isZooming() && !camera().isMoving(); });
    Shot("city");
    // The drag begins on a building, so a press mistaken for a tap would leave it selected.
    const Vec2 from = PointOf(Element("smallHut"));
    const Vec3 grabbed = GroundAt(from);
    const Vec2 to = from + Vec2{-200, -120};
    Drag(from, to);
    Play(1s);
    // What was grabbed must lie under the finger's last pixel. The ground there is looked up after
    // the drag, with the camera where it has come to rest.
    EXPECT_LT((GroundAt(to) - grabbed).length(), 0.02f);
    EXPECT_FALSE(SceneManager::instance()->mapElements.selectedMapElement);
}

// A city left alone draws few frames, so a quick drag can move and let go within the frame after its press: it still
// drags, in a right-to-left language as in any, and is no tap where it was let go.
TEST_F(MapTouchPlaytest, ADragWhoseMovesAndReleaseShareAFrameStillDrags) {
    // Set before the start, so the whole game comes up in this language.
    options().locale = "fa_IR";
    StartWithoutCustomers();
    WaitUntil("the opening glide to end", [&] { return !camera().isZooming() && !camera().isMoving(); });
    const Vec2 from = PointOf(Element("smallHut"));
    const Vec3 grabbed = GroundAt(from);
    const Vec2 to = from + Vec2{-200, -120};
    Press(from);
    // These events are posted without a frame in between, so that the first frame of Play receives
    // both moves and the release at once.
    Input::instance().Post(MouseMoved{Lerp(from, to, 0.5f)});
    Input::instance().Post(MouseMoved{to});
    Input::instance().Post(MouseButtonChanged{to, false});
    Play(1s);
    EXPECT_LT((GroundAt(to) - grabbed).length(), 0.02f);
    EXPECT_FALSE(SceneManager::instance()->mapElements.selectedMapElement);
}

TEST_F(MapTouchPlaytest, AFlingGlidesOnAndTheMapHasAnEnd) {
    StartWithoutCustomers();
    WaitUntil("the opening glide to end", [&] { return !camera().isZooming() && !camera().isMoving(); });
    Press(Middle());
    for (int step = 1; step <= 4; ++step)
        MoveTo(Middle() - Vec2{50.0f * step, 0});
    // Read before the release, so that the distance below is what the map travels after the finger
    // has gone.
    const Vec3 letGo = camera().pan();
    Input::instance().Post(MouseButtonChanged{Middle() - Vec2{250, 0}, false});
    Play(2s);
    EXPECT_GT((camera().pan() - letGo).length(), 1);

    // Turning the wheel forward lowers the zoom value to 1.2 and turning it back raises it to 4.
    // Forty turns of three notches push well past either limit, and the camera must come to rest
    // on it.
    for (const auto& [notches, limit] : {std::pair(3.0f, 1.2f), std::pair(-3.0f, 4.0f)}) {
        for (int turn = 0; turn < 40; ++turn) {
            Input::instance().Post(WheelTurned{{0, notches}});
            Step();
        }
        WaitUntilCameraRests();
        EXPECT_NEAR(camera().zoom(), limit, 0.01);
    }
    // Asks for points far outside the map on all four sides, with the zoom left at 4 by the loop
    // above; the camera has to stop within 15 units of the origin.
    for (const Vec3 beyond : {Vec3{100, 0, 0}, Vec3{-100, 0, 0}, Vec3{0, 0, 100}, Vec3{0, 0, -100}}) {
        LookAt(beyond);
        Shot(Format("corner{0}{1}", beyond.x, beyond.z));
        EXPECT_LT(camera().pan().length(), 15);
    }
}

TEST_F(MapTouchPlaytest, ATapOnARoofSelectsItsBuilding) {
    StartWithoutCustomers();
    const Ref<Building> home = &Element<Building>("smallHouse", 2);
    // The camera goes first, because both screen points below depend on where it looks.
    LookAt(home->position());
    const Vec2 foot = PointOf(*home);
    const Vec2 roof = Camera::main()->WorldToScreen(home->position() + Vec3{0, 0.62f, 0}).xy();
    // These two make the tap meaningful: the roof has to be higher on the screen than the foot,
    // and the ground behind that pixel must not belong to the house. Otherwise a lookup by tile
    // alone would pass too.
    ASSERT_GT(roof.y, foot.y);
    ASSERT_NE(TileManager2::instance()->GetTile(GroundAt(roof))->mapElement, home);
    Tap(roof);
    EXPECT_TRUE(home->selected());
    Play(1s);
    Shot("selected");
}

TEST_F(MapTouchPlaytest, ABuildingIsMovedTurnedAndRepaved) {
    StartWithoutCustomers();
    const Ref<Building> home = &Element<Building>("smallHut");
    const Vec3 from = home->position();
    Hold(PointOf(*home));
    WaitFor("editmode_Screen");
    // Edit mode hides the walkers and leaves every other element visible.
    for (const auto& element : SceneManager::instance()->mapElements.all())
        EXPECT_EQ(element->node().switchedOn(), !element.As<Character>());
    DragOnto(*home, 58, 55);
    Tap("editmode_Screen/rotate");
    Tap("editmode_Screen/floor");
    Shot("edit");
    Tap("editmode_Screen/accept");
    WaitUntilGone("editmode_Screen");

    // The drag names the tile under the middle of the hut and the event its corner, one tile back
    // on each axis: (58, 55) becomes 57 54.
    EXPECT_EQ(LastMove(), "57 54");
    EXPECT_EQ(Sent("OnUpdateVariation").back().at("variation"), "31");
    EXPECT_EQ(At(57, 54), home);
    // The old place must be free, or nothing could be built there until the next load.
    EXPECT_FALSE(TileManager2::instance()->GetTile(from)->mapElement);
    ExpectSameAfterRestart();
}

// Left by the back key, the edit mode puts it back without a word; put down by the tick, it goes back and says why.
TEST_F(MapTouchPlaytest, ABuildingDraggedOneStepOntoTakenTilesGoesBack) {
    StartWithoutCustomers();
    const Ref<Building> flowers = &Element<Building>("cubeFlower", 4);
    // The back key goes first because it expects the refusal not to be the current message, and
    // the pass with the tick could leave it there.
    for (const bool byTheTick : {false, true}) {
        SCOPED_TRACE(byTheTick ? "the tick" : "the back key");
        Hold(PointOf(*flowers));
        DragOnto(*flowers, 59, 46);
        if (byTheTick) {
            Tap("editmode_Screen/accept");
            WaitForText("You can't build here");
        } else {
            Back();
            WaitUntilGone("editmode_Screen");
            Play(1s);
            EXPECT_NE(LogManager::instance()->textLocalization->localizationKey(), "cant_build_on_this");
        }
        // The last position sent is the one the flowers started from, so the server never ends up
        // with the taken tile.
        EXPECT_EQ(LastMove(), "58 46");
        EXPECT_EQ(At(58, 46), flowers);
        EXPECT_EQ(At(59, 46)->type, fixedBlock);
        WaitUntilGone("editmode_Screen");
        Play(3s);
    }
}

TEST_F(MapTouchPlaytest, DeletingADecorationOverAHouseLeavesTheHouseItsTiles) {
    StartWithoutCustomers();
    const Ref<Building> flowers = &Element<Building>("flowerGranium", 4);
    const Ref<Building> home = &Element<Building>("smallHut");
    Hold(PointOf(*flowers));
    DragOnto(*flowers, 56, 52);
    Tap("editmode_Screen/delete");
    // The reference turns empty once the building is destroyed, which may take some frames after
    // the tap.
    WaitUntil("the flowers to go", [&] { return !flowers; });
    EXPECT_EQ(At(56, 52), home);

    // The arrows have outlived it.
    Tap(*home);
    EXPECT_TRUE(home->node().FindDescendant("_ArrowsPrefab"));
    Tap("editmode_Screen/accept");
    ExpectSameAfterRestart();
}

TEST_F(MapTouchPlaytest, TheHighwayStaysAndARestartEndsEditMode) {
    StartWithoutCustomers();
    Hold(PointOfTile(59, 47));
    // The road tile at (59, 47) cannot be picked up. The hut then shows that the same gesture does
    // work elsewhere.
    EXPECT_FALSE(Building::EDIT_MODE());
    Hold(PointOf(Element("smallHut")));
    ASSERT_TRUE(Building::EDIT_MODE());

    GameManager::instance()->Reload(true);
    // The old game still counts as loaded just after the call, so waiting for the load alone could
    // end before the restart has begun.
    WaitUntil("the restart", [] { return !AppController::isGameLoaded(); });
    WaitUntilLoaded();
    EXPECT_FALSE(Building::EDIT_MODE());
    Tap(Element("smallHut"));
    WaitFor("residency_Screen");
}

TEST_F(MapTouchPlaytest, AVisitShowsTheOtherCityAndChangesNothing) {
    StartWithoutCustomers();
    server().AddPlayer("new", "Shiraz");
    // Events of the player's own city are flushed before counting, so that a rise in the count
    // could come only from the visit.
    SendEvents();
    const std::size_t eventsBefore = server().appliedEvents().size();
    GameManager::instance()->VisitMap("Shiraz", true);
    // Both conditions are needed: the city being left is loaded as well, and the visit may be
    // under way before the new one is.
    WaitUntil("the visit", [] { return AppController::MAP_VISIT() && AppController::isGameLoaded(); }, 30s);
    Play(2s);
    Shot("visit");
    EXPECT_FALSE(At(56, 53));

    const auto home = At(56, 51);
    Tap(*home);
    Hold(PointOf(*home));
    EXPECT_FALSE(Navigator::instance()->IsAnyScreenOpen());
    // As when its construction ends under the visitor's eyes.
    home->FinishCreate(0, true);
    SendEvents();
    EXPECT_EQ(server().appliedEvents().size(), eventsBefore);
}

TEST_F(MapTouchPlaytest, TheRegistryGoesRoundAFamilyByPosition) {
    StartWithoutCustomers();
    MapElementsCollection& elements = SceneManager::instance()->mapElements;
    MapElement& westmost = Element("garden", 5);
    // The way round depends on the direction: forward from the westmost garden comes another
    // garden, backward the farm.
    EXPECT_EQ(elements.GetNext(westmost, true), &Element("garden", 3));
    EXPECT_EQ(elements.GetNext(westmost, false), &Element("farm")) << "farms and gardens share a tab group";
    EXPECT_EQ(elements.GetHighestLevelByType(smallHouse), 8);

    AllowError("Couldn't find map element of type: harbor");
    EXPECT_FALSE(elements.Get<Building>(harbor));
    elements.Remove(westmost);
    // An element that has left the registry has no neighbour, though other gardens remain.
    EXPECT_FALSE(elements.GetNext(westmost, true));
}

// The walkers and the ambient animals go on all the while, and keep nothing at the full rate.
TEST_F(MapTouchPlaytest, LeftAloneTheCityDrawsFewFramesUntilATouchOrAMotionThatThePlayerWatches) {
    // This is the rate the engine aims for, not one measured from frames.
    const auto rate = [] { return Engine::instance().targetFrameRate(); };
    // From the next frame on, the full rate holds for `held` and has fallen `fallen` later.
    const auto expectFullRateFor = [&](Seconds held, Seconds fallen) {
        Step();
        EXPECT_EQ(rate(), 60);
        Play(held);
        EXPECT_EQ(rate(), 60);
        Play(fallen);
        EXPECT_EQ(rate(), 10);
    };
    Start();
    // The opening zoom is a glide too, and keeps the full rate until it ends.
    EXPECT_TRUE(camera().isZooming());
    WaitUntil(
        "the opening zoom to end",
        [&] {
            // Checked each time the condition is polled, so a drop in the middle of the zoom is
            // caught too.
            EXPECT_EQ(rate(), 60);
            return !camera().isZooming();
        },
        5s);
    Play(4s);
    EXPECT_EQ(rate(), 10);

    // The pointer moving over the window is the player's doing too.
    Input::instance().Post(MouseMoved{Middle()});
    // The full rate outlasts the last movement by somewhere between 2.5 and 3.5 seconds.
    expectFullRateFor(2.5s, 1s);

    camera().Moveto(camera().pan() + Vec3{4, 0, 4});
    Step();
    Step();
    EXPECT_EQ(rate(), 60);
    Play(4s);
    EXPECT_FALSE(camera().isMoving());
    EXPECT_EQ(rate(), 10);

    // A reward that flies for longer than the wait, and a tween that loops, as a pulsing button does.
    Node& flying = World::current().activeScene().AddChild("flying");
    Tween::Value(flying, 0, 1, 5s);
    Tween::Value(flying, 0, 1, 1s).PingPong();
    // The five-second tween holds the rate by itself, and the usual wait follows it, so about 8
    // seconds pass before the fall. The looping tween still runs then and must not count, or the
    // rate would never drop.
    expectFullRateFor(4.5s, 3.5s);

    GameManager::instance()->Reload(true);
    WaitUntil("the city is gone", [] { return !World::current().Find<FrameRateSetter>(); });
    EXPECT_EQ(rate(), 60) << "the next game loads at the full rate";
    WaitUntilLoaded();
}

} // namespace
} // namespace marnavo
