#include "map/caravans/CaravansaryController.h"
#include "map/caravans/PortLine.h"
#include "model/Player.h"
#include "progress/training/TrainingManager.h"
#include "support/PlaytestFixture.h"
#include "tools/playtest/Screen.h"

namespace marnavo {
namespace {

using State = PortOrder::State;

class CaravanLessonPlaytest : public PlaytestFixture {
protected:
    CaravanLessonPlaytest() : PlaytestFixture("new") {}

    static std::string Step() { return TrainingManager::instance()->currentStepKey(); }

    // A newcomer who has just reached the caravansary's level, with the tutorial at its chapter.
    void StartAtTheLesson() {
        Start();
        const std::int64_t id = Player::instance()->id();
        Quit();
        sandbox::City city = server().OpenCity(id);
        city.data().level = 11;
        city.data().money = 20000;
        city.data().pearl = 200;
        city.data().tutorStep = "caravansary_dialog";
        server().players().Save(city.data());
        Start();
    }

    void WaitForStep(const std::string& step) {
        WaitUntil("the step " + step, [&] { return Step() == step; }, 20s);
    }

    // The first tap shows the whole speech, the next one ends it.
    void DismissTheTutor() {
        const std::string step = Step();
        for (int taps = 0; taps < 5 && Step() == step; ++taps) {
            if (Shows("mentor_Popup/dismiss"))
                Tap("mentor_Popup/dismiss");
            Play(0.6s);
        }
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
    if (Shows("buyRequirements_Popup/accept"))
        Tap("buyRequirements_Popup/accept");

    WaitForStep("caravansary_second_line_unlock");
    const auto& wagon = *CaravansaryController::instance()->lines.front()->orders.front();
    WaitUntil("the first wagon to be loaded", [&] { return wagon.state() != State::loading; });
    EXPECT_FALSE(TrainingManager::IsInputLocked());
    ExpectSameAfterRestart();
    EXPECT_EQ(Step(), "caravansary_second_line_unlock");
}

} // namespace
} // namespace marnavo
