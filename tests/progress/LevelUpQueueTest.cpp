/*
 * Checks how level-ups wait their turn behind tutorial steps, and how the lessons in the script
 * bundle follow them. EarnLevel only raises the experience; the level itself changes when the
 * popup is confirmed, which Confirm does. Tests that need a certain tutorial step begin with
 * StartAt, and some then call SetLevel to skip the levels before the one they are about. The last
 * tests watch the bundle through its input lock, its events and its saved variable.
 */
#include "engine/widgets/Button.h"
#include "jshost/JsScriptEngine.h"
#include "map/SceneManager.h"
#include "map/buildings/Storage.h"
#include "model/Player.h"
#include "model/ProfileKeyValueManager.h"
#include "progress/training/TrainingManager.h"
#include "progress/training/TrainingManager2.h"
#include "rules/ScriptEngine.h"
#include "support/PlaytestFixture.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

class LevelUpQueueTest : public PlaytestFixture {
protected:
    LevelUpQueueTest() : PlaytestFixture("new") {}
    static TrainingManager& tutorial() { return *TrainingManager::instance(); }

    // The sandbox's player stays behind, so these tests compare nothing with it.
    void StartAt(const std::string& step) {
        // The step is stored first and the game restarted after it, so that the tutorial begins
        // from that step as it would for a returning player.
        Start();
        player().SetTutorKey(step);
        Restart();
        Play(1s);
    }

    static void EarnLevel(int level) {
        // A level begins where the one before it ends, so level 2 is earned with the maximum
        // experience of level 1.
        player().SetXp(ScriptEngine::instance()->EvaluateFormula("get_max_xp_by_level", {{"l", level - 1}}).AsInt());
    }

    void Confirm() {
        const auto ok = WaitFor("levelup_Popup/ok").Get<Button>();
        // The popup can be on screen before its button accepts taps, so the tap waits for that.
        WaitUntil("the button", [&] { return ok->interactable(); });
        Tap("levelup_Popup/ok");
        WaitUntilGone("levelup_Popup");
    }
};

TEST_F(LevelUpQueueTest, WaitsForTheTaskAndGivesOnlyWhatWasEarned) {
    StartAt("task_collect_wheat");
    EarnLevel(2);
    // Two more gains after the level is reached must not queue further level-ups: one Confirm
    // below ends at level 2 and no popup follows.
    player().AddXP(1);
    player().AddXP(1);
    Play(3s);
    EXPECT_EQ(player().level(), 1);

    // Finishing the task is what lets the waiting popup through.
    tutorial().OnStepFinished("task_collect_wheat");
    Confirm();
    Play(3s);
    EXPECT_EQ(player().level(), 2);
    EXPECT_FALSE(Shows("levelup_Popup"));
    EXPECT_TRUE(Shows("mentor_Popup")) << "the next step comes after the level-up";
}

TEST_F(LevelUpQueueTest, OneGainWorthTwoLevelsGivesTheRewardsOfBoth) {
    options().settings = {{"skipTraining", "true"}};
    Start();
    const int coins = player().money();
    EarnLevel(3);
    // One popup for each level passed, the first for level 2 and the second for level 3, with 100
    // and 250 coins.
    Confirm();
    Confirm();
    WaitUntil("the third level", [&] { return player().level() == 3; });
    EXPECT_EQ(player().money(), coins + 100 + 250);

    player().SetTutorKey("gift_dialog");
    EXPECT_THAT(Sent("OnTrainingProceed"), testing::IsEmpty()) << "there is no step list";
}

TEST_F(LevelUpQueueTest, APopupThatIsClosedUnconfirmedComesBack) {
    StartAt("wait_level_up_2to3");
    const int gems = player().pearl();
    EarnLevel(2);
    WaitFor("levelup_Popup");
    // Closes the popup without its button. Confirm then succeeds only if it opens again, and the 3
    // gems are paid once.
    PopupManager::instance()->RemoveAll();
    Confirm();
    EXPECT_EQ(player().pearl(), gems + 3);
}

TEST_F(LevelUpQueueTest, ATaskThatTheLevelOutgrowsIsLeftOnce) {
    StartAt("task_produce_egg");
    player().SetLevel(2);
    std::vector<std::string> left;
    Object listener;
    // Collects the key of the step being left at each change, so a step left twice would show up
    // twice.
    tutorial().StepChanged.Add(&listener,
                               [&](const Events::TrainingEventArgs& args) { left.push_back(args.oldStep->key); });
    tutorial().OnStepFinished("no_such_step");
    EarnLevel(3);
    // The first report carries the very key that was passed in, although no such step exists, and
    // the waiting step is left only once.
    EXPECT_THAT(left, testing::ElementsAre("no_such_step", "wait_level_up_2to3"));
    EXPECT_EQ(tutorial().currentStepKey(), "wait_level_up_3to4");
}

TEST_F(LevelUpQueueTest, TheBundleTeachesTheWarehouseAtTheThirdLevel) {
    StartAt("wait_level_up_2to3");
    // Sets level 2 without its popup, so that the single Confirm below is the one for level 3.
    player().SetLevel(2);
    EarnLevel(3);
    Confirm();

    WaitForText("Ahoy");
    Shot("lesson-dialog");
    EXPECT_TRUE(TrainingManager::IsInputLocked());
    Tap("mentor_Popup/dismiss");
    WaitForText("A full hold");
    Tap("mentor_Popup/dismiss");
    // The pointer comes some time after the dialog closes; tapping the warehouse before that would
    // not follow the lesson.
    WaitUntil("the pointer", [] { return !TrainingManager2::instance()->lastPointerKey().empty(); });
    Play(0.5s);
    Shot("lesson-pointer");
    Tap(Element("storage"));
    WaitFor("storage_Screen");
    Play(1s);
    // Its last word is a hint over the warehouse's screen, which goes by itself.
    WaitForText("Sell what you can spare from here");
    EXPECT_TRUE(Shows("Hints/LessonHint_Group/hint"));
    Shot("lesson-hint");
    Play(9s);
    EXPECT_FALSE(Shows("Hints/LessonHint_Group/hint"));

    EXPECT_FALSE(TrainingManager::IsInputLocked());
    // The whole lesson reports a single event, and its variable then records that it is done.
    EXPECT_EQ(Sent("OnTraining2Proceed").size(), 1);
    EXPECT_EQ(ProfileKeyValueManager::instance()->getVariable("lesson.warehouse").AsString(), "done");
}

TEST_F(LevelUpQueueTest, AWarehouseEnlargedBeforeTheThirdLevelIsNotTaughtAgain) {
    StartAt("wait_level_up_2to3");
    // Enlarging the warehouse beforehand does what the lesson would teach, so the lesson neither
    // starts nor marks itself as done.
    SceneManager::instance()->mapElements.Get<Storage>(MapElementType::storage)->SetLevel(2);
    player().SetLevel(2);
    EarnLevel(3);
    Confirm();
    Play(5s);

    EXPECT_FALSE(Shows("mentor_Popup"));
    EXPECT_FALSE(TrainingManager::IsInputLocked());
    EXPECT_TRUE(ProfileKeyValueManager::instance()->getVariable("lesson.warehouse").AsString().empty());
}

TEST_F(LevelUpQueueTest, TheBundleHearsOfEachScreenOnceAndItsLocksOutlastAShortGap) {
    StartAt("wait_level_up_2to3");
    const auto js = JsScriptEngine::ExecuteRawJsSync;
    // The list is a global of the script engine, so it lives on between these separate calls.
    js("var heard = []; TutorialController.tutorialEventListener = (event) => heard.push(event.Parameters.type);");
    // A second Init must not register the listener again, or menu would be heard twice.
    js("_tutorial.Init(); _tutorial.Init();");
    Play(1s);
    Tap("menu");
    Play(1s);
    EXPECT_EQ(js("heard.join()").AsString(), "menu");

    // Unlocking takes effect only after a delay. Locking again 0.3 seconds later has to cancel it,
    // which the check a full second after that confirms; without a new lock, 0.6 seconds are
    // enough to open the map.
    js("_tutorial.lockMapClick(); _tutorial.unlockMapClick();");
    Play(0.3s);
    js("_tutorial.lockMapClick();");
    Play(1s);
    EXPECT_TRUE(TrainingManager::IsInputLocked());
    js("_tutorial.unlockMapClick();");
    Play(0.6s);
    EXPECT_FALSE(TrainingManager::IsInputLocked());

    // A step counts as passed when it is compared with itself.
    EXPECT_TRUE(js("_tutorial.hasPassedOldTutorial('select_name', 'select_name')").AsBoolean());
    EXPECT_FALSE(js("_tutorial.isInMiddleOldTutorial('select_name', 'gift_dialog', 'gift_dialog')").AsBoolean());
}

} // namespace
} // namespace marnavo
