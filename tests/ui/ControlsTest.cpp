/*
 * Tests interface controls by building each on the fixture's stage, acting on it by taps, holds or
 * direct calls, and comparing what is drawn, counted or positioned. Layout and timed behaviour
 * need frames to pass, so the tests that depend on them call Play between a change and its check,
 * and the length of that play decides what a timed test sees. Positions are in pixels, with y
 * growing upwards and the middle at 960, 540.
 */
#include "GuiFixture.h"
#include "ui/GUIUtils.h"
#include "ui/buttons/ButtonInteractionSetter.h"
#include "ui/buttons/OnHoldButtonHandler.h"
#include "ui/buttons/RepeatButton.h"
#include "ui/panels/BlockPanel.h"
#include "ui/panels/BuildingInfoLightBox.h"
#include "ui/panels/Progressbar.h"
#include "ui/renderers/BaseButtonRenderer.h"
#include "ui/skin/Skin.h"
#include "ui/text/TextLocalization.h"
#include "ui/tooltips/ButtonListTooltip.h"

namespace marnavo {
namespace {

using namespace skin;

class NoteTooltip : public BaseTooltip {
public:
    // Kept just as it came, so that a test can compare it with the trigger's data.
    Any shown;
    void SetData(const Any& data) override { shown = data; }
};

// The name must match the toolTipItem that Trigger sets. The size matters to the positions that
// the tooltip test expects.
const Template note("tooltips", "NoteTooltip", [](Node& root) {
    MakeArea(root).Size(440, 220);
    root.Add<NoteTooltip>();
});

class ControlsTest : public GuiFixture {
protected:
    BaseUIToolTipTrigger& Trigger(const std::string& name, Vec2 pixel) {
        Node& node = ItemSlot(stage(), name).box;
        node.SetPosition(Vec3::From(pixel));
        auto& trigger = node.Add<BaseUIToolTipTrigger>();
        trigger.toolTipItem = "NoteTooltip";
        trigger.data = name;
        return trigger;
    }

    static constexpr Vec2 middle{960, 540};
};

TEST_F(ControlsTest, OneTooltipIsOpenBesideItsTriggerAndClosesWhenThatLeaves) {
    const BaseUIToolTipTrigger& low = Trigger("low", {100, 300});
    const BaseUIToolTipTrigger& high = Trigger("high", {1500, 1000});
    Tap("low");
    // Centred over its trigger at x 100, a tooltip 440 wide would reach to -120. Pushed in until
    // its left edge is at 0, its centre lies at 220.
    EXPECT_EQ(low.myTooltip->node().position(), (Vec3{220, 510, 0})) << "above it, and inside the screen";

    Tap("high");
    EXPECT_FALSE(low.myTooltip);
    EXPECT_EQ(high.myTooltip.As<NoteTooltip>()->shown, Any("high"));
    EXPECT_EQ(high.myTooltip->node().position(), (Vec3{1500 - 176, 825, 0})) << "below it, towards the middle";

    // The trigger's centre now lies on the right edge of the screen, which is enough to close its
    // tooltip in the frames played next.
    high.node().SetPosition({1920, 500, 0});
    Play();
    EXPECT_FALSE(ToolTipManager::instance()->toolTip());
}

TEST_F(ControlsTest, ARowsActionMenuReportsTheChosenButton) {
    struct FriendMenu : ButtonListTooltipTrigger {
        int chosen = -1;
        void ButtonList_OnItemClicked(ListUI*, const ListEvent::ListChangeEventArgs& args) override {
            chosen = args.selectedIndex;
        }
    };
    const auto buildRow = [](Node& cell) {
        cell.Add<BaseButtonRenderer>().text = MakeButtonFace(cell, {}, Tone::lapis);
        cell.Add<FriendMenu>().buttonTypes = {ListButtonData::Type::visitMap, ListButtonData::Type::sendGift};
    };
    RowList(stage(), "friends", {.cellSize = {300, 100}, .cell = buildRow})->SetData(AnyList{"ok"});
    // Gives the list time to build its cell before the tap looks for it.
    Play(0.05s);

    Tap("friends/cell");
    Play(0.05s);
    EXPECT_EQ(Drawn("ButtonListTooltip/label"), "Visit city");
    Tap("ButtonListTooltip/item_1");
    // Indices count from 0 in the order of buttonTypes, so item_1 is sendGift and the label
    // checked above is that of visitMap.
    EXPECT_EQ(Find("friends/cell").Get<FriendMenu>()->chosen, 1);
}

TEST_F(ControlsTest, AHeldRepeatButtonPausesThenRepeatsThenSpeedsUp) {
    int clicks = 0;
    ItemSlot(stage(), "plus").box->Add<RepeatButton>().OnClick.Add(this, [&] { ++clicks; });
    Press(middle);
    Play(0.95s);
    EXPECT_EQ(clicks, 1);
    // About 11 clicks come in these 2.6 seconds, some four a second, and then about 11 more in the
    // single second that follows. The tolerances allow for a click that falls just beside the end
    // of a play.
    Play(2.6s);
    EXPECT_NEAR(clicks, 12, 1);
    Play(1s);
    EXPECT_NEAR(clicks, 23, 2);
    Release(middle);
    // Cleared after the release, so that the last check counts only clicks that come once the
    // button is let go.
    clicks = 0;
    Play(1s);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, AHoldSendsItsFirstMessagesATenthOfASecondApart) {
    int messages = 0;
    auto& hold = stage().Add<OnHoldButtonHandler>();
    hold.message.Add(this, [&] { ++messages; });
    hold.OnHoldStart();
    Play(0.7s);
    EXPECT_EQ(messages, 0);
    // Now 1.12 seconds into the hold. Messages at 0.8, 0.9, 1.0 and 1.1 seconds would make the
    // four.
    Play(0.42s);
    EXPECT_EQ(messages, 4);
    hold.OnHoldEnd();
    Play(1s);
    EXPECT_EQ(messages, 4);
}

TEST_F(ControlsTest, TheTutorialsLockDeafensAllButTheNamedAndTheTagged) {
    std::string heard;
    Node& row = Row(stage(), "row");
    for (const char* name : {"a", "b", "c"})
        TextButton(row, name, "ok")->Clicked.Add(this, [&heard, name] { heard += name; });
    Play();
    // The tag keeps "c" audible under both locks below, though neither names it.
    Find("c").tag = ButtonTags::unlockable;
    const auto tapAll = [&] {
        for (const char* name : {"a", "b", "c"})
            Tap(name);
        // Hands over what was heard and empties it, so each round of taps starts afresh.
        return std::exchange(heard, {});
    };

    ButtonInteractionSetter& lock = GUIUtils::buttonInteractionSetter();
    lock.DisableButtonsExcept({Find("a")});
    EXPECT_EQ(tapAll(), "ac");
    // A second lock replaces the first without an unlock between them: "b", deaf until now, is
    // heard again, and "a" falls silent.
    lock.DisableButtonsExcept({Find("b")});
    EXPECT_EQ(tapAll(), "bc");
    lock.EnableDisabledButtons();
    EXPECT_EQ(tapAll(), "abc");
}

TEST_F(ControlsTest, AProgressbarSnapsToItsStepsAndWritesItsUnits) {
    Node& track = Area(stage(), "track").Size(404, 40);
    auto& bar = track.Add<MinMaxProgressbar>();
    bar.handleRect = RectOf(Picture(track, "handle", {}));
    bar.label = Number(track, "label");
    bar.direction = Progressbar::Direction::rightToLeft;
    bar.numberOfSteps = 5;
    bar.maxValue = 7;
    bar.showRatioFormat = true;

    // Five steps are the values 0, 0.25, 0.5, 0.75 and 1. The value 0.375 lies halfway between two
    // of them and goes up to 0.5. Half of 7 is 3.5, which the label writes as 3.
    bar.SetValue(0.375f);
    EXPECT_EQ(bar.value(), 0.5f);
    EXPECT_EQ(Drawn("label"), "3/7");
    // The track runs from -202 to 202 about its centre. Filling from the right, the handle covers
    // -2 to 202, which is 204 wide.
    EXPECT_EQ(bar.handleRect->RectIn(track), (Rect{-2, -20, 204, 40}));
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the format leaves the hour out.
    EXPECT_EQ(MinMaxProgressbar::GetTimeFormat(3725), "02m:05s");
}

TEST_F(ControlsTest, AGridCentresItsLastLineByItself) {
    Node& grid = Grid(stage(), "grid", {100, 100}, 4);
    for (int cell = 0; cell < 6; ++cell)
        Area(grid, std::to_string(cell));
    Play();
    // Neighbouring centres are 120 apart, so a full line of four has them at -180, -60, 60 and 180
    // from the middle. The two cells left over stand at -60 and 60, not under the first two
    // columns.
    EXPECT_EQ(Find("0").position().x, 960 - 180);
    EXPECT_EQ(Find("4").position().x, 960 - 60);
}

TEST_F(ControlsTest, ALiftedPanelStaysWhereItIsOnTheScreenAndGoesBackToItsPlace) {
    Node& home = Column(stage(), "home").Size(600, 600).At(Anchor::bottomStart, {100, 100});
    Area(home, "before").Size(100, 100);
    Node& panel = Area(home, "panel").Size(100, 100);
    Area(home, "after").Size(100, 100);
    Node& away = Area(stage(), "away").Size(300, 300).At(Anchor::topEnd, {-50, -50});
    Area(away, "other");
    Play();
    auto& block = panel.Add<BlockPanel>();
    // Read after the play that lays out the column, since every later position is compared with
    // it.
    const Vec3 onScreen = panel.position();

    block.Back();
    EXPECT_EQ(panel.parent(), &home) << "nothing was recorded to go back to";
    // Records the present parent and place, which Back needs. Without it the call above left the
    // panel where it was.
    block.Init();
    block.MoveTo(away, 0);
    Play();
    EXPECT_EQ(panel.parent(), &away);
    EXPECT_EQ(panel.siblingIndex(), 0);
    EXPECT_EQ(panel.position(), onScreen);

    block.Back();
    Play();
    EXPECT_EQ(panel.parent(), &home);
    // Back between "before" and "after", not appended at the end of the column.
    EXPECT_EQ(panel.siblingIndex(), 1);
    EXPECT_EQ(panel.position(), onScreen);
}

TEST_F(ControlsTest, AnInformationBoxShowsOneSizeAndIsDismissedOnlyOnceItHasBeenUp) {
    Node& root = Area(stage(), "lightbox").Fill();
    auto& box = root.Add<BuildingInfoLightBox>();
    // Builds one of the three sizes and fills the box's text field through the reference, so each
    // size has its own "text" and "ok" nodes.
    const auto size = [&](const char* name, Ref<TextLocalization>& text) {
        Node& each = Column(root, name).Size(600, 300);
        text = Label(each, "text");
        TextButton(each, "ok", "ok");
        return Ref<Node>(each);
    };
    box.smallBox = size("small", box.smallInfo);
    box.alertBox = size("alert", box.alertInfo);
    box.largeBox = size("large", box.info);
    box.infoName = Label(*box.largeBox, "title");
    // Starts switched off, so the checks below also show that initialising a box switches the root
    // on.
    root.SetActive(false);
    Play();

    int dismissed = 0;
    box.InitializeSmallBox(false, "Sow it first", [&] { ++dismissed; });
    Play();
    EXPECT_TRUE(box.smallBox->activeInTree());
    EXPECT_FALSE(box.alertBox->switchedOn());
    EXPECT_FALSE(box.largeBox->switchedOn());
    EXPECT_EQ(Drawn("small/text"), "Sow it first");

    Tap("small/ok");
    EXPECT_TRUE(root.switchedOn()) << "a tap before its delay is lost";
    // Waits out the box's own delay, after which the same tap closes it and runs the callback
    // once.
    Play(box.delayTime);
    Tap("small/ok");
    EXPECT_FALSE(root.switchedOn());
    EXPECT_EQ(dismissed, 1);

    // The box is used a second time, with an empty callback: the small size must give way to the
    // alert, and the earlier callback must not run again.
    box.InitializeAlertBox(false, "Full", {});
    Play(box.delayTime);
    EXPECT_TRUE(box.alertBox->activeInTree());
    EXPECT_FALSE(box.smallBox->switchedOn());
    Tap("alert/ok");
    EXPECT_FALSE(root.switchedOn()) << "no callback is needed";
    EXPECT_EQ(dismissed, 1);
}

} // namespace

} // namespace marnavo
