#include "app/Application.h"
#include "base/Arithmetic.h"
#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UiRect.h"
#include "map/CityFixture.h"
#include "map/buildings/Factory2.h"
#include "model/Producer.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

struct BalloonPlaytest : CityFixture, testing::WithParamInterface<const char*> {
    // The buildings whose balloon shows now.
    static std::vector<Ref<Building>> WithBalloons() {
        std::vector<Ref<Building>> shown;
        for (const auto& element : SceneManager::instance()->mapElements.all())
            if (Balloon(*element))
                shown.push_back(element.As<Building>());
        return shown;
    }

    static Ref<Node> Balloon(const MapElement& element) {
        const Ref<Node> balloon = element.node().FindDescendant("ProductBalloon");
        return balloon && balloon->activeInTree() && balloon->localScale().x > 0 ? balloon : nullptr;
    }

    // Every factory that can start its first product does, and an hour later all are ready.
    void StartEveryFactory() {
        for (const auto& factory : SceneManager::instance()->mapElements.all()) {
            const auto producing = factory.As<Factory2>();
            if (!producing || producing->state() != BuildingState::normal || producing->availableProducts().empty())
                continue;
            producing->Produce(producing->availableProducts().front());
            PopupManager::instance()->RemoveAll();
        }
        Skip(2h);
        Play(2s);
    }

    // The middle of the balloon's first picture, with the building in the middle of the screen.
    Vec2 PointOfBalloon(const Building& building) {
        camera().Moveto(building.position());
        WaitUntilCameraRests(building.position());
        return Camera::main()->WorldToScreen(Balloon(building)->FindDescendant("Icon")->position()).xy();
    }
};

// The balloon stands in front of whatever lies behind it on the screen: a tap on it belongs to its building.
TEST_P(BalloonPlaytest, ATapOnEachReadyBalloonCollectsFromItsBuilding) {
    options().city = GetParam();
    StartWithoutCustomers();
    StartEveryFactory();
    const auto ready = WithBalloons();
    ASSERT_GT(ready.size(), 5u);
    PointOfBalloon(*ready.front());
    Shot("balloons");

    for (const Ref<Building>& building : ready) {
        SCOPED_TRACE(building->typeString);
        const std::size_t collected = Sent("OnCollect").size();
        Tap(PointOfBalloon(*building));
        Play(1.5s);
        if (building->type == MapElementType::townHall) {
            EXPECT_TRUE(Shows("achievement_Popup"));
            Back();
        } else {
            // A building of one queue gives its product on the tap; the others open on their shelf of finished ones.
            if (Navigator::instance()->IsAnyScreenOpen()) {
                EXPECT_EQ(Navigator::instance()->Peek()->owner, building);
                if (Navigator::instance()->GetLastScreenType() == ScreenType::factoryqueued)
                    Tap("storage/item_0");
                Back();
            }
            EXPECT_GT(Sent("OnCollect").size(), collected);
        }
        Play(1s);
    }
}

INSTANTIATE_TEST_SUITE_P(Cities, BalloonPlaytest, testing::Values("grown", "full"));

struct BalloonUnderTheHud : InEachLanguage<CityFixture> {
    // The face's box on the window, in pixels from the bottom left, less its rounded ends, where the ground shows.
    static Rect InnerBox(Node& face) {
        const Rect box = RectOf(face).rect();
        const float inset = box.height / 2;
        const Vec2 corner = face.ToWorld({box.x + inset, box.y + 4, 0}).xy();
        const Vec2 opposite = face.ToWorld({box.max().x - inset, box.max().y - 4, 0}).xy();
        return Rect::Between({std::min(corner.x, opposite.x), std::min(corner.y, opposite.y)},
                             {std::max(corner.x, opposite.x), std::max(corner.y, opposite.y)});
    }

    // How many pixels of the box differ when the balloon is there and when it is not.
    int PixelsThatChange(const Rect& box, Node& balloon) {
        balloon.SetActive(false);
        const Bitmap without = app().engine().Screenshot();
        balloon.SetActive(true);
        const Bitmap with = app().engine().Screenshot();
        int changed = 0;
        // The picture's rows run from the top.
        for (int y = Truncate<int>(box.y); y < box.max().y; ++y)
            for (int x = Truncate<int>(box.x); x < box.max().x; ++x)
                changed += with.at(x, with.height() - 1 - y) != without.at(x, with.height() - 1 - y);
        return changed;
    }
};

// The HUD stands in front of the city: a balloon that the camera has brought behind a counter or the player's name
// does not show through it.
TEST_P(BalloonUnderTheHud, NoBalloonShowsThroughTheFacesOfTheHud) {
    StartWithoutCustomers();
    const Ref<MapElement> hall = Element("townHall");
    WaitUntil("the town hall's balloon", [&] { return BalloonPlaytest::Balloon(*hall); });
    const Ref<Node> balloon = BalloonPlaytest::Balloon(*hall);
    for (const char* face :
         {"counters/StorageIndicator/pill", "counters/MoneyIndicator/pill", "identity/PlayerNameIndicator"}) {
        SCOPED_TRACE(face);
        Node& shown = WaitFor(std::string("HUD/ownCity/") + face);
        const Rect box = InnerBox(shown);
        // The ground that must come to the middle of the window for the balloon to stand behind the face.
        LookAt(hall->position());
        const Camera& view = *Camera::main();
        const Vec2 icon = view.WorldToScreen(balloon->FindDescendant("Icon")->position()).xy();
        LookAt(view.ScreenToGround(view.WorldToScreen(hall->position()).xy() + icon - box.center()));
        Play(1s);
        ASSERT_TRUE(box.Contains(view.WorldToScreen(balloon->FindDescendant("Icon")->position()).xy()));
        EXPECT_EQ(PixelsThatChange(box, *balloon), 0);
        Shot(Format("balloon-behind-{0}", shown.name == "pill" ? shown.parent()->name : shown.name));
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, BalloonUnderTheHud, Languages());

} // namespace
} // namespace marnavo
