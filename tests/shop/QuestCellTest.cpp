/*
 * The quest tab is put straight onto the canvas, without the season pass screen around it, and its
 * cells are watched as they fill from the bundle's answers. Tests change a quest through the
 * bundle's metadata, a replaced getQuest or an event, and then have the tab read it again, by
 * RefreshQuestData() or by registering the season pass once more. Cells fill over several frames,
 * so most checks follow a wait for a text or a node.
 */
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "jshost/JsScriptEngine.h"
#include "model/Player.h"
#include "model/ProfileKeyValueManager.h"
#include "net/thrift/LoadRecords.h"
#include "progress/quests/QuestController.h"
#include "shop/seasonpass/QuestItemRenderer.h"
#include "shop/seasonpass/QuestView.h"
#include "support/PlaytestFixture.h"
#include "ui/GUIUtils.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

// The quest tab on its own, over a player who takes part in the sample game's season.
class QuestCellTest : public PlaytestFixture {
protected:
    void SetUp() override {
        // In the sample's second season, which runs at the test's start, with its lesson seen.
        StartWith([](sandbox::City& city) {
            city.profile().Set("seasonpass.version", "2");
            city.profile().Set("lesson.seasonPass", "done");
        });
        // The registration comes before the view exists, so that the quests are known when the tab
        // opens.
        QuestController::instance()->OnSeasonPassRegistered();
        view = Template::Find("seasonpass", "QuestView")->Instantiate<QuestView>(GUIUtils::_canvas());
        view->Open();
        // Once the reward of this cell is there, a test can start from a tab that has begun to
        // fill.
        WaitUntilFilled("bakeBread", "+60");
    }

    // A cell fills itself a part at a time, as the bundle answers.
    void WaitUntilFilled(const std::string& quest, const std::string& text) {
        WaitUntil(quest + " to show " + text,
                  [&] { return TextOf("QuestView/" + quest).find(text) != std::string::npos; });
    }

    static JsValue Run(const std::string& js) { return JsScriptEngine::ExecuteRawJsSync(js); }

    // Ready to be collected, on both sides.
    void Finish(const std::string& quest) {
        // The 2 in the key is the season that SetUp() gave the player, so progress under another
        // number would not count here.
        const std::string key = "sandbox.quests.2." + quest + ".progress";
        // The target is read from the bundle, so the quest is exactly finished whatever the sample
        // asks for. For harvestWheat that is 10, shown as 10/10.
        const std::string target = Run("String(QUESTS." + quest + ".target)").AsString();
        Run("_setMetadata('" + key + "', '" + target + "')");
        EditCity([&](sandbox::City& city) { city.profile().Set(key, target); });
    }

    QuestItemRenderer& Cell(const std::string& quest) {
        // The reference is to the cell and not to the quest: the list may give the same cell
        // another row later.
        return *WaitFor("QuestView/" + quest).Get<QuestItemRenderer>();
    }

    int Collections() {
        // Whole messages are compared, so a change in the log's wording would make this count
        // zero.
        return static_cast<int>(
            std::ranges::count(log().messages(), std::string("AddEvent called for 'OnQuestRewardCollected'.")));
    }

    Ref<QuestView> view;
};

TEST_F(QuestCellTest, EachQuestShowsItsProgressAndRewardAndAReadyOneTurnsGreen) {
    EXPECT_THAT(TextOf("QuestView/bakeBread"), testing::HasSubstr("0/3"));
    EXPECT_FALSE(Cell("bakeBread").greenImageOverlay->node().activeInTree());
    Finish("harvestWheat");
    view->RefreshQuestData();
    WaitUntilFilled("harvestWheat", "10/10");
    WaitUntilFilled("serveOrders", "+100");
    QuestItemRenderer& ready = Cell("harvestWheat");
    EXPECT_TRUE(ready.greenImageOverlay->node().activeInTree());
    // The sprite may follow later than the overlay, so it is awaited rather than checked at once.
    WaitUntil("the green button",
              [&] { return ready.rewardButton->node().Get<Image>()->sprite()->name == ready.greenRewardButton; });
    PointOf("QuestView/bakeBread/building");
    Shot("quest_tab");
}

TEST_F(QuestCellTest, BreadMovesTheBarOfAnOpenTab) {
    Run("Player.networkEventAdded({Type: 'OnCollect', Parameters: {product: 'bread'}})");
    WaitUntilFilled("bakeBread", "1/3");
    Run("Player.networkEventAdded({Type: 'OnCollect', Parameters: {product: 'flour'}})");
    // Flour must change nothing, so there is no text to wait for. The pause gives a wrong step to
    // 2/3 time to appear.
    Play(1s);
    EXPECT_THAT(TextOf("QuestView/bakeBread"), testing::HasSubstr("1/3"));
}

// A cell that the list gives another row drops what it was still filling in for the first.
TEST_F(QuestCellTest, ARowThatIsStillBeingFilledLeavesNothingInACellThatShowsAnother) {
    Finish("harvestWheat");
    QuestItemRenderer& cell = Cell("bakeBread");
    const auto quests = QuestController::instance();
    const auto wheat = quests->GetQuest("harvestWheat");
    const auto orders = quests->GetQuest("serveOrders");
    // Both quests are fetched beforehand, so that the two SetData calls follow each other with no
    // frame between them and the first filling is still under way when the second row arrives.
    WaitUntil("the quests", [&] { return wheat.done() && orders.done(); });
    // A collected quest shows none of the parts checked below, while the finished harvestWheat
    // would show its green overlay and button. One that is active at the end was therefore left by
    // the first row.
    Run("_setMetadata('sandbox.quests.2.serveOrders.collected', '1')");
    cell.SetData(Any(wheat.result()));
    cell.SetData(Any(orders.result()));
    Play(2s);
    EXPECT_FALSE(cell.description->node().activeInTree());
    EXPECT_FALSE(cell.greenImageOverlay->node().activeInTree());
    EXPECT_FALSE(cell.hintGameObject->activeInTree());
    EXPECT_FALSE(cell.rewardButton->node().activeInTree());
}

TEST_F(QuestCellTest, ASecondTapWhileTheRewardIsCollectedCollectsNothing) {
    Finish("bakeBread");
    view->RefreshQuestData();
    QuestItemRenderer& cell = Cell("bakeBread");
    WaitUntil("the green button", [&] { return cell.greenImageOverlay->node().activeInTree(); });
    // Two taps in one frame, before the bundle has answered the first.
    cell.rewardButton->Clicked.Raise();
    cell.rewardButton->Clicked.Raise();
    WaitUntilGone("QuestView/bakeBread");
    // The log counts what the game raised and the next check what was sent. One of each, and 60
    // rather than 120 in currency, show that the second tap was ignored.
    EXPECT_EQ(Collections(), 1);
    EXPECT_THAT(Sent("OnQuestRewardCollected"), testing::SizeIs(1));
    EXPECT_EQ(ProfileKeyValueManager::instance()->passCurrency(), 60);

    // The server granted the same.
    Restart();
    // The restarted game loads its state anew, so the amount no longer rests on what the first run
    // had in memory.
    EXPECT_EQ(ProfileKeyValueManager::instance()->passCurrency(), 60);
    EXPECT_EQ(Run("QuestController.getQuest('bakeBread').getState()").AsString(), "Done");
}

// Only the first reward is shown, and a quest without one is collected all the same.
TEST_F(QuestCellTest, AQuestWithoutARewardIsCollected) {
    // Object.assign copies a property even when its value is undefined, so the reward is really
    // wiped out for this quest, while the others get an empty object and stay as they were.
    Run("const original = QuestController.getQuest;"
        "QuestController.getQuest = id => Object.assign(original(id) || {}, id === 'harvestWheat' ? {reward: "
        "undefined} : {})");
    Finish("harvestWheat");
    // The quest was changed behind the tab's back, and registering again makes it read the quests
    // through the replaced function.
    QuestController::instance()->OnSeasonPassRegistered();
    QuestItemRenderer& cell = Cell("harvestWheat");
    WaitUntil("the text of no reward", [&] { return cell.rewardDefaultText->node().activeInTree(); });
    EXPECT_FALSE(cell.rewardGameObject->activeInTree());
    Tap("QuestView/harvestWheat/collect");
    WaitUntil("the collection", [&] { return Collections() == 1; });
}

// A locked timed quest offers to be unlocked and counts down to the time when it can be.
TEST_F(QuestCellTest, ALockedTimedQuestCountsDownToItsStart) {
    // The deadline is given in milliseconds and the unlock time in seconds. Both are reckoned from
    // the clock at each call, so the quest stays 90 seconds from its start however long the test
    // waits.
    Run("const original = QuestController.getQuest;"
        "QuestController.getQuest = id => Object.assign(original(id) || {}, id !== 'serveOrders' ? {} : {"
        "  type: 'TimedQuest', getState: () => 'Locked', getDeadline: () => (_timestamp() + 7200) * 1000,"
        "  getMinUnlockTime: () => _timestamp() + 90})");
    QuestController::instance()->OnSeasonPassRegistered();
    QuestItemRenderer& cell = Cell("serveOrders");
    WaitUntil("the unlock button", [&] { return cell.unlockButton->node().activeInTree(); });
    EXPECT_FALSE(cell.rewardButton->node().activeInTree());
    WaitUntilFilled("serveOrders", "Starts in");
    EXPECT_EQ(cell.stateTime, 2);
}

TEST_F(QuestCellTest, WithEveryQuestDoneTheTabSaysSo) {
    // The ids come from the bundle's own table, so a quest added to the sample is marked as
    // collected too and the tab still ends up empty.
    Run("for (const id of Object.keys(QUESTS)) _setMetadata(`sandbox.quests.2.${id}.collected`, '1')");
    QuestController::instance()->OnSeasonPassRegistered();
    WaitFor("QuestView/finished");
    EXPECT_THAT(TextOf("QuestView/finished"), testing::HasSubstr("No quests right now"));
    Shot("quest_tab_empty");
}

} // namespace
} // namespace marnavo
