/*
 * Plays the tutorial's harbor chapter in each language, from the ruin's repair to the first ship
 * that can be loaded. The test alternates between waiting for a tutorial step, doing what it asks,
 * and skipping time by the ship's own countdowns. The ship's state and the tutorial's step move
 * separately, and the test checks that the step holds until the loading screen opens.
 */
#include "map/buildings/Ports.h"
#include "map/harbor/Ship.h"
#include "net/thrift/LoadRecords.h"
#include "progress/training/TrainingManager.h"
#include "sandbox/City.h"
#include "support/LessonFixture.h"

namespace marnavo {
namespace {

using State = ShipState;

class HarborLessonPlaytest : public InEachLanguage<LessonFixture> {
protected:
    static Harbor& harbor() { return Element<Harbor>("harbor"); }
    static HarborShip& ship() { return *harbor().harborShip; }

    // A player who has just reached the harbor's level, with the tutorial at its chapter. The ships come at the fast
    // pace.
    void StartAtTheLesson() {
        StartAtStep("harbor_dialog", [&](sandbox::City& city) {
            city.data().level = 19;
            city.data().money = 40000;
            city.data().pearl = 500;
            // The earlier chapters are behind it: only the harbor is still a ruin.
            for (const MapElementType kind : {MapElementType::caravansary, MapElementType::bridge,
                                              MapElementType::tradeCenter, MapElementType::club})
                city.FindBuilding(kind)->level = 1;
            server().options().socialPace = sandbox::SocialPace::fast;
        });
    }

    // Reads the ship anew at each check, and gives up after 60 seconds.
    void WaitForState(State state) {
        WaitUntil(Format("the ship to be {0}", state), [&] { return ship().state == state; }, 60s);
    }
};

TEST_P(HarborLessonPlaytest, TheHarbormanLeadsFromTheRepairToTheFirstShipAtThePier) {
    StartAtTheLesson();
    WaitForStep("harbor_dialog");
    Play(1s);
    Shot("harbor-lesson-dialog");
    EXPECT_TRUE(Shows("mentor_Popup/dismiss/scenery/harborman"));
    DismissTheTutor();

    WaitForStep("point_first_harbor");
    Tap(harbor());
    WaitForStep("wait_construction_harbor");
    Tap("obstacle_Screen/upgrade");
    Tap("confirmRequirements_Popup/accept");
    Play(1s);
    // Has to outlast the whole repair, since the next step comes when the building is done.
    Skip(1210s);
    WaitForStep("point_first_harbor_second");
    Tap(harbor());

    WaitForStep("harbor_ships_dialog");
    DismissTheTutor();
    WaitForStep("wait_harbor_modal_open");
    EXPECT_FALSE(TrainingManager::IsInputLocked()) << "the player enrols and waits freely";
    // The harbor's popup does not end the wait: there is no ship to load yet.
    Skip(Seconds(ship().countdown_remaining() + 1));
    WaitForState(State::noShipCanEnroll);
    Tap(harbor());
    WaitFor("harbor_Popup/accept");
    Tap("harbor_Popup/accept");
    WaitFor("harbor_Screen/products");
    EXPECT_EQ(TutorStep(), "wait_harbor_modal_open");
    Back();
    // An arrival already past gives a negative time, which counts as zero: -3 skips 1 second, not
    // -2.
    Skip(Seconds(std::max(ship().remainingTimeToArrival(), 0) + 1));
    WaitForState(State::haveShipLoading);
    EXPECT_EQ(TutorStep(), "wait_harbor_modal_open");

    // The same tap now opens the loading screen, and this is what ends the long wait.
    Tap(harbor());
    WaitFor("harbor_Screen/lines");
    WaitForStep("harbor_loading_dialog");
    Play(1s);
    Shot("harbor-lesson-loading");
    DismissTheTutor();
    WaitForStep("finished");
    EXPECT_TRUE(Shows("harbor_Screen/lines")) << "the last word leaves the ship's lines open";
    EXPECT_FALSE(TrainingManager::IsInputLocked());
    // The step is read again after the restart, so the finished lesson must have been saved and
    // not start over.
    ExpectSameAfterRestart();
    EXPECT_EQ(TutorStep(), "finished");
}

INSTANTIATE_TEST_SUITE_P(Locales, HarborLessonPlaytest, Languages());

} // namespace
} // namespace marnavo
