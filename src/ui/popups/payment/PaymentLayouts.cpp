/*
 * Builds the node trees of the payment popups and registers each builder under a template name. A
 * builder adds the popup to the root, lays out its dialog and stores the widgets in the popup's
 * public references. The popups use these without a null check, so a builder must fill every one
 * that its popup touches.
 */
#include "ui/popups/payment/GemPopups.h"
#include "ui/popups/payment/RequirementsPopups.h"
#include "ui/popups/payment/RewardVideoOffer.h"
#include "ui/renderers/ItemRenderers.h"
#include "ui/skin/Skin.h"
#include "ui/tooltips/TooltipTriggers.h"

namespace marnavo {
namespace {

using namespace skin;

constexpr Vec2 itemCell{190, 220};

// Lays out what both kinds of cell share and returns the icon for the renderer. The caller adds
// its numbers afterwards, and they follow below the icon.
Ref<Image> BuildItemCard(Node& cell) {
    MakeColumn(cell, {.gap = 2, .padding = {10, 12}, .surface = Surface::card});
    return Icon(cell, "icon", {}, 130);
}

// What the player has, against what is needed.
void BuildNeededItem(Node& cell) {
    auto& renderer = cell.Add<RequirementItemRenderer>();
    cell.Add<OrderRequirementTooltipTrigger>();
    renderer.icon = BuildItemCard(cell);
    Node& counts = RatioRow(cell, "counts");
    renderer.currentText = Number(counts, "current");
    renderer.maxText = Number(counts, "needed");
}

void BuildMissingItem(Node& cell) {
    auto& renderer = cell.Add<StorageItemRenderer>();
    renderer.icon = BuildItemCard(cell);
    renderer.countText = Number(cell, "count");
}

// Fills the title and message of the popup and returns the dialog, to whose body the caller adds
// the rest.
Dialog BuildQuestion(SimpleConfirmPopup& popup, float width = 1000) {
    const Dialog dialog = PopupDialog(popup, {.width = width});
    popup.titleText = dialog.title;
    popup.messageText = Paragraph(dialog.body, "message");
    return dialog;
}

// The gem button with the video button beside it, and the cover for both.
RewardVideoOffer& BuildWaysToPay(SimpleConfirmPopup& popup, const Dialog& dialog) {
    auto& video = popup.node().Add<RewardVideoOffer>();
    // Copied from the popup, so BuildQuestion must have run before. The offer rewrites this text
    // when the video becomes available or stops being so.
    video.messageText = popup.messageText;

    Node& buttons = Row(dialog.body, "buttons", {.gap = 40});
    popup.acceptButton = PriceButton(buttons, "accept", "gem");
    video.tapsellButton = PriceButton(buttons, "video", "icon-video", "watch_video_button", Tone::lapis);

    // Added after both buttons so that it lies over them, and hidden until the offer has to wait
    // for an answer.
    const Widget<Image> cover =
        Picture(buttons, "waiting", "skin-rounded", color::night.WithAlpha(0.6f)).Fill(0, -10).Hidden();
    // Keeps touches from the buttons beneath, so the player cannot pay with gems while the video
    // is being asked for.
    cover->takesTouches = true;
    Spinner(cover, 96);
    video.waitingForServerOverlay = cover;
    return video;
}

void BuildConfirmRequirements(Node& root) {
    auto& popup = root.Add<ConfirmRequirementsPopup>();
    const Dialog dialog = BuildQuestion(popup, 1200);
    popup.list = ColumnList(dialog.body, "items", {.cellSize = itemCell, .cell = BuildNeededItem, .lines = 5});
    // The label is left empty because ShowRequirements fills it from the bundle's "buttonText".
    popup.acceptButton = TextButton(dialog.body, "accept", {});
    popup.acceptButtonText = LabelOf(popup.acceptButton);
}

void BuildBuyRequirements(Node& root) {
    auto& popup = root.Add<BuyRequirementsPopup>();
    const Dialog dialog = BuildQuestion(popup, 1200);
    popup.list = ColumnList(dialog.body, "items", {.cellSize = itemCell, .cell = BuildMissingItem, .lines = 5});
    popup.video = BuildWaysToPay(popup, dialog);
    // Must follow BuildWaysToPay, which makes the accept button.
    popup.acceptButtonText = LabelOf(popup.acceptButton);
}

void BuildConfirmGem(Node& root) {
    auto& popup = root.Add<ConfirmGemPopup>();
    popup.acceptButton = PriceButton(BuildQuestion(popup).body, "accept", "gem");
    popup.buttonText = LabelOf(popup.acceptButton);
}

void BuildConsumeGem(Node& root) {
    auto& popup = root.Add<ConsumeGemPopup>();
    const Dialog dialog = BuildQuestion(popup);
    const Widget<Image> gem = Icon(dialog.body, "gem", "gem", 150);
    // BuildQuestion has already put the message into the body, so the gem has to be moved to come
    // before it.
    gem.node().MoveToBack();
    popup.video = BuildWaysToPay(popup, dialog);
    popup.buttonText = LabelOf(popup.acceptButton);
}

void BuildTimeSkipWatched(Node& root) {
    auto& popup = root.Add<TimeSkipAdsWatchedPopup>();
    const Dialog dialog = BuildQuestion(popup);
    Node& clock = Row(dialog.body, "clock");
    Icon(clock, "icon", "timer");
    popup.time = Label(clock, "time", {}, Look::lightHuge);
    // Goes into okButton and not acceptButton, because SetUpButtons ties it to a plain Close and
    // nothing is accepted.
    popup.okButton = TextButton(dialog.body, "ok", "ok");
}

// Each name is that of a PopupType with the "_Popup" suffix that the manager's pool is given:
// PopupType::confirmGem needs "confirmGem_Popup". Renaming one side alone leaves the kind without
// a template.
const Template templates[] = {
    {"popups", "confirmRequirements_Popup", BuildConfirmRequirements},
    {"popups", "buyRequirements_Popup", BuildBuyRequirements},
    {"popups", "confirmGem_Popup", BuildConfirmGem},
    {"popups", "consumeGem_Popup", BuildConsumeGem},
    {"popups", "timeSkipAdsWatched_Popup", BuildTimeSkipWatched},
};

} // namespace

} // namespace marnavo
