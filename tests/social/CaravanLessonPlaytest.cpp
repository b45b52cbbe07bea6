/*
 * Plays the caravansary lesson by touch, from the repair of the building to the first loaded
 * wagon. The test waits for a step of the tutor before it makes the tap that moves the lesson on,
 * so a step that does not come fails at its wait. It ends with free input and a restart that must
 * give back the same state and step.
 */
#include "map/caravans/CaravansaryController.h"
#include "map/caravans/PortLine.h"
#include "net/thrift/LoadRecords.h"
#include "progress/training/TrainingManager.h"
#include "sandbox/City.h"
#include "support/LessonFixture.h"
#include "tools/playtest/Screen.h"

namespace marnavo {
namespace {

using State = PortOrder::State;

class CaravanLessonPlaytest : public LessonFixture {
protected:
    // A newcomer who has just reached the caravansary's level, with the tutorial at its chapter.
    void StartAtTheLesson() {
        StartAtStep("caravansary_dialog", [](sandbox::City& city) {
            // Level 11 also opens the first caravan line, while the next ones wait for level 14.
            city.data().level = 11;
            city.data().money = 20000;
            city.data().pearl = 200;
        });
    }
};

TEST_F(CaravanLessonPlaytest, RepairsTheCaravansaryAndLoadsTheFirstWagonByTouch) {
    StartAtTheLesson();
    MapElement& caravansary = Element("caravansary");
    WaitForStep("caravansary_dialog");
    Shot("lesson-dialog");
    DismissTheTutor();

    WaitForStep("point_first_caravansary");
    Tap(caravansary);
    WaitForStep("wait_construction_caravansary");
    Tap("obstacle_Screen/upgrade");
    Tap("confirmRequirements_Popup/accept");
    Play(1s);
    Skip(310s);
    WaitForStep("point_first_caravansary_second");
    Tap(caravansary);

    WaitForStep("caravansary_lines_dialog");
    DismissTheTutor();
    WaitForStep("point_first_caravansary_third");
    Tap(caravansary);
    WaitFor("caravansary_Screen/lines");
    WaitForStep("point_order_caravansary_first");
    Play(1s);
    Shot("lesson-wagon");
    Tap("caravansary_Screen/wagons#0/cell#0");
    Tap("portConfirm_Popup/accept");
    Play(0.3s);
    // This popup comes only when goods are missing, so it is looked for once, after the 0.3
    // seconds above, and not waited for.
    if (Shows("buyRequirements_Popup/accept"))
        Tap("buyRequirements_Popup/accept");

    WaitForStep("caravansary_second_line_unlock");
    const auto& wagon = *CaravansaryController::instance()->lines.front()->orders.front();
    WaitUntil("the first wagon to be loaded", [&] { return wagon.state() != State::loading; });
    EXPECT_FALSE(TrainingManager::IsInputLocked());
    ExpectSameAfterRestart();
    EXPECT_EQ(TutorStep(), "caravansary_second_line_unlock");
}

} // namespace
} // namespace marnavo
