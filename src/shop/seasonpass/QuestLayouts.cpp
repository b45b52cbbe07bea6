/*
 * Builds the quest tab and its rows out of nodes and widgets, and stores a reference to each part
 * that changes later in a field of QuestView or QuestItemRenderer. No quest data is read here:
 * texts given as {} stay without a key until a renderer sets them, and parts made with Hidden wait
 * to be switched on. The view's list is handed the row builder, so the rows are made by the list
 * and not together with the tab.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SkeletonImage.h"
#include "engine/widgets/Slider.h"
#include "shop/seasonpass/QuestItemRenderer.h"
#include "shop/seasonpass/QuestView.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/renderers/menu/LevelupRenderers.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

using namespace skin;

// Each row spans the list.
constexpr Vec2 questCell{0, 0};

void BuildHint(QuestItemRenderer& cell, Node& row) {
    Node& hint = Area(row, "hint").Size(170, 170);
    cell.hintGameObject = hint;
    Node& building = Area(hint, "building").Fill();
    Back(building, "skin-slot");
    auto& portrait = building.Add<LevelupBuildingItemRenderer>();
    portrait.icon = Area(building, "icon").Fill(16, 16)->Add<SkeletonImage>();
    // The cell takes the taps on its hint.
    portrait.SetEnabled(false);
    // The same node is kept twice, as a plain node and through its renderer. It shares the hint
    // area with the item icon, which starts hidden, so the two are alternatives for one place.
    cell.skeletonObj = building;
    cell.buildingItemRenderer = portrait;
    cell.hintIcon = Icon(hint, "item", {}, 130).Hidden();
}

void BuildProgress(QuestItemRenderer& cell, Node& texts) {
    const Widget<Slider> bar = Bar(texts, "progress").Height(56);
    cell.progress = bar;
    cell.progressText = Label(bar, "count", {}, Look::lightSmall).Fill();
    Node& times = Row(texts, "times", {.align = Anchor::start});
    cell.remainingTimeText = Label(times, "remaining", {}, Look::small, Anchor::start).Hidden();
    cell.remainingTimeDescriptionTextGameObject = Label(times, "startsIn", {}, Look::small, Anchor::start).Hidden();
}

void BuildReward(QuestItemRenderer& cell, Node& row) {
    Node& reward = Column(row, "reward", {.gap = 8}).Width(300);
    Node& amount = Row(reward, "amount", {.gap = 8});
    cell.rewardGameObject = amount;
    cell.currencyImage = Icon(amount, "currency", "seasonPassCurrency", 76);
    // Both fields refer to one image, so a sprite set through either of them replaces what the
    // other showed.
    cell.rewardIcon = cell.currencyImage;
    cell.rewardCount = Label(amount, "count", {}, Look::heading).Width(110);
    cell.rewardDefaultText = Label(reward, "none", "quest_no_reward", Look::small).Hidden();
    cell.rewardButton = TextButton(reward, "collect", "quest_collect", Tone::lapis).Width(260).Hidden();
    cell.blueRewardButton = "skin-button-lapis";
    cell.greenRewardButton = "skin-button-green";
    cell.unlockButton = TextButton(reward, "unlock", "quest_unlock", Tone::gold).Width(260).Hidden();
}

void BuildQuestCell(Node& root) {
    auto& cell = root.Add<QuestItemRenderer>();
    Node& row = MakeRow(root, {.gap = 28, .padding = {28, 14}, .surface = Surface::card});
    // Behind the row's parts, over its card.
    cell.greenImageOverlay = Picture(root, "ready", "quest-ready-frame").Fill().Hidden();
    // Made before the hint, the texts and the reward, as is the green frame, so that it lies
    // beneath them.
    cell.timedQuestImageOverlay = Picture(root, "timed", "quest-timed-frame").Fill().Hidden();
    BuildHint(cell, row);
    Node& texts = Column(row, "texts", {.gap = 10}).Grow();
    cell.description = Label(texts, "description", {}, Look::heading, Anchor::start);
    BuildProgress(cell, texts);
    BuildReward(cell, row);
}

void BuildQuestView(Node& root) {
    auto& view = root.Add<QuestView>();
    FillParent(root, {});
    view.recyclerViewVertical = RecycledList(root, "quests", {.cellSize = questCell, .cell = BuildQuestCell}).Fill();
    // The message is a child of this picture, so switching the picture switches both, and
    // QuestView::Open finds the text below it when it replaces the message.
    const Widget<Image> background = Picture(root, "finished", "seasonpass-quests-finished").Fill().Hidden();
    view.deactiveBackgroundImag = background;
    Paragraph(background, "message", "seasonpass_quests_none", Look::lightLarge).Fill(60, 40);
}

// BuildSeasonPass looks the template up by these two strings, so a change here has to be made
// there too.
const Template questView("seasonpass", "QuestView", BuildQuestView);

} // namespace
} // namespace marnavo
