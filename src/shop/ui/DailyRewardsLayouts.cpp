/*
 * Builds the node trees of the daily rewards view and of its two cells, and stores the widgets in
 * the fields that the renderers and the view work with. The view's list gets BuildDailyRewardCell
 * as its cell builder; the older cell stands as a template of its own. Parts that depend on the
 * day mostly start hidden and wait for SetData to switch them.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "progress/seasonpass/SPGoldenTicketPrefab.h"
#include "shop/ui/DailyRewardsItemRenderer.h"
#include "shop/ui/PurchaseDailyRewardsView.h"
#include "ui/lists/ListUI.h"
#include "ui/skin/Skin.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

using namespace skin;

constexpr Vec2 cellSize{200, 430};
// Shared by both cells, so a closed day is dimmed alike in each.
constexpr Color cover = Color::Rgb(0x3A2A14, 0.45f);

// Hands back two things: the badge's background as the result and its label through text. The
// newer cell keeps both, because SetData changes the background's sprite; the older one keeps the
// label.
Ref<Image> DayBadge(Node& root, Ref<TextLocalization>& text) {
    Node& days = Area(root, "days").Size(170, 64);
    Image& back = Back(days, "PurchaseDailyRewardView-ItemRenderer-days-background");
    text = Label(days, "day", {}, Look::lightSmall).Fill(16, 6);
    return back;
}

void BuildDailyRewardCell(Node& root) {
    auto& cell = root.Add<DailyRewardsItemRenderer_new>();
    MakeColumn(root, {.gap = 14, .padding = {20, 20}});
    cell.backgroundImage = Back(root, "9slice-PurchaseDailyRewardView-ItemRenderer-Background");
    cell.dayCountTextBackground = DayBadge(root, cell.dayCountText);
    cell.rewardImage = Icon(root, "reward", {}, 120);
    cell.rewardCountText = Number(root, "count", Look::light);
    const auto collect = TextButton(root, "collect", "collect", Tone::gold).Width(170);
    cell.collectRewardButton = collect;
    // The label inside the button, which lets SetData set the wording without touching the button.
    cell.collectRewardButtonText = LabelOf(&*collect);
    // The button's tap is the row's.
    collect->Clicked.Add(&cell, [&cell] {
        // The owner may not be set, hence the test. The index is read at the moment of the tap and
        // not when the cell is built, so a cell that has moved to another row reports the row it
        // shows now.
        if (cell.owner)
            cell.owner->ItemClicked(cell.index(), true);
    });
    // Hidden until SetData finds the day collected.
    cell.collectedImage = Icon(root, "collected", "icon-ok", 96).At(Anchor::topEnd, {-8, -8}).Hidden();
    cell.disableCoverImage = Shade(root, "cover", cover);
    cell.goldenTicketPrefab = Icon(root, "goldenTicket", "seasonPassBundle", 72)
                                  .At(Anchor::topStart, {4, -4})
                                  .Hidden()
                                  .node()
                                  .Add<SPGoldenTicketPrefab>();
    // The same perk name as on the view's own ticket below, so both follow one perk.
    // SeasonPassGoldenTicketUpdate asks this prefab whether it is enabled and unlocked.
    cell.goldenTicketPrefab->perkName = "dailyRewardPerk";
}

void BuildOlderDailyRewardCell(Node& root) {
    auto& cell = root.Add<DailyRewardsItemRenderer>();
    MakeColumn(root, {.gap = 14, .padding = {20, 20}, .surface = Surface::card});
    Ref<TextLocalization> day;
    // The returned background is not kept, since this cell's SetData leaves the badge as it is.
    DayBadge(root, day);
    cell.dayCountText = day;
    cell.rewardImage = Icon(root, "reward", {}, 120);
    cell.state = Icon(root, "state", "icon-video", 1).Hidden();
    cell.rewardCountText = Number(root, "count", Look::light);
    // This and the next two start hidden; SetData then shows either this gift or the cover, and
    // adds the tick on a collected day.
    cell.availableReward = Icon(root, "available", "gift", 72).At(Anchor::bottomEnd, {-8, 8}).Hidden();
    cell.collectedImage = Icon(root, "collected", "icon-ok", 96).At(Anchor::topEnd, {-8, -8}).Hidden();
    cell.coverImage = Shade(root, "cover", cover).Hidden();
    cell.backgroundImage = Back(root, Surface::card);
}

void BuildDailyRewardsView(Node& root) {
    auto& view = root.Add<PurchaseDailyRewardsView>();
    FillParent(root, {});
    Node& column = MakeColumn(root, {.gap = 24, .padding = {24, 16}});
    view.dailyRewardDescription = Label(column, "description", {}, Look::body).Hidden();
    // The list receives the builder function itself, so the newer cell needs no template below. A
    // change to cellSize has to suit the column that BuildDailyRewardCell lays out.
    view.rewardsList = HorizontalList(column, "days", {.cellSize = cellSize, .cell = BuildDailyRewardCell, .gap = 12});
    view.celebrationObject = Celebration(root).node();
    // Built along with the view but kept inactive, so opening the tab does not start it.
    view.celebrationObject->SetActive(false);
    view.goldenTicketPrefab = Icon(root, "goldenTicket", "seasonPassBundle", 96)
                                  .At(Anchor::topEnd)
                                  .Hidden()
                                  .node()
                                  .Add<SPGoldenTicketPrefab>();
    view.goldenTicketPrefab->perkName = "dailyRewardPerk";
}

// The names given here are what a template is known by, so renaming one affects whoever asks for
// it.
const Template dailyRewardsView("shop", "PurchaseDailyRewardsView", BuildDailyRewardsView);
const Template olderDailyRewardCell("shop", "DailyRewardsItemRenderer", BuildOlderDailyRewardCell);

} // namespace
} // namespace marnavo
