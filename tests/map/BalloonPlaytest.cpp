#include "engine/render/Camera.h"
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

} // namespace
} // namespace marnavo
