/*
 * Builds the node trees of the stock popups and names them in a table of templates. Each popup
 * builder adds the popup component to the root, makes the dialog for it and stores the new widgets
 * in the popup's references, which the popup's own methods then use without a null check. Popups
 * with the same widgets share a builder, so a change to one builder reaches each name listed with
 * it.
 */
#include "ui/popups/stock/ConfirmListPopup.h"
#include "ui/popups/stock/InfoPopup.h"
#include "ui/popups/stock/SimpleConfirmPopup.h"
#include "ui/popups/stock/WaitedConfirmPopup.h"
#include "ui/popups/stock/WaitingPopup.h"
#include "ui/renderers/SmallRenderers.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

using namespace skin;

void BuildSimpleConfirm(Node& root) {
    auto& popup = root.Add<SimpleConfirmPopup>();
    const Dialog dialog = PopupDialog(popup);
    popup.titleText = dialog.title;
    popup.messageText = Paragraph(dialog.body, "message");

    Node& buttons = Row(dialog.body, "buttons", {.gap = 40});
    popup.acceptButton = TextButton(buttons, "accept", "yes");
    popup.cancelButton = TextButton(buttons, "cancel", "no", Tone::red);
}

void BuildAnswer(Node& cell) {
    cell.Add<ConfirmListItemRenderer>().labelText = MakeButtonFace(cell, {}, Tone::green);
}

void BuildConfirmList(Node& root) {
    auto& popup = root.Add<ConfirmListPopup>();
    // Without a close button, the dialog itself offers only the answers as a way out.
    const Dialog dialog = PopupDialog(popup, {.width = 1100, .closeButton = false});
    popup.titleText = dialog.title;
    popup.messageText = Paragraph(dialog.body, "message");
    // The rows come later: ConfirmListPopup::Open gives the list its keys, and BuildAnswer makes
    // the cells that show them.
    popup.list = ColumnList(dialog.body, "buttons",
                            {.cellSize = {420, buttonHeight}, .cell = BuildAnswer, .lines = 2, .gap = 30});
}

void BuildReloadNotice(Node& root) {
    BuildConfirmList(root);
    // Has to follow BuildConfirmList, which adds the popup; before that the root has no BasePopup
    // to find.
    root.Get<BasePopup>()->sortingLayerOrder = BasePopup::SortingLayerOrder::last;
}

void BuildInfo(Node& root) {
    auto& popup = root.Add<InfoPopup>();
    const Dialog dialog = PopupDialog(popup, {.width = 1300});
    popup.title = dialog.title;
    popup.message = Paragraph(dialog.body, "message");
    popup.okButton = TextButton(dialog.body, "ok", "ok");
}

void BuildWaiting(Node& root) {
    auto& popup = root.Add<WaitingPopup>();
    const Dialog dialog = PopupDialog(popup, {.width = 860, .closeButton = false});
    // WaitingPopup shows, hides and scales this node, and touches it as soon as the popup is
    // enabled.
    popup.waitingImage = Icon(dialog.body, "spinner", "skin-spinner", 140);
    popup.messageText = Paragraph(dialog.body, "message");
}

void BuildWaitedConfirm(Node& root) {
    auto& popup = root.Add<WaitedConfirmPopup>();
    popup.sortingLayerOrder = BasePopup::SortingLayerOrder::secondOrder;
    const Dialog dialog = PopupDialog(popup, {.closeButton = false});
    popup.titleText = dialog.title;
    popup.messageText = Paragraph(dialog.body, "message");

    Node& clock = Row(dialog.body, "clock");
    Icon(clock, "icon", "timer");
    // The fixed width keeps the layout of the row independent of the digits that the countdown
    // writes.
    popup.timerText = Label(clock, "timer", {}, Look::lightHuge).Width(280);
}

const Template templates[] = {
    {"popups", "simpleConfirm_Popup", BuildSimpleConfirm},
    {"popups", "simpleConfirm2_Popup", BuildSimpleConfirm},
    {"popups", "timeSkipAdsConfirm_Popup", BuildSimpleConfirm},
    {"popups", "confirmList_Popup", BuildConfirmList},
    {"popups", "confirmList2_Popup", BuildConfirmList},
    {"popups", "noInternetConnection_Popup", BuildReloadNotice},
    {"popups", "info_Popup", BuildInfo},
    {"popups", "rankingHelp_Popup", BuildInfo},
    {"popups", "waiting_Popup", BuildWaiting},
    {"popups", "waitedConfirm_Popup", BuildWaitedConfirm},
};

} // namespace

} // namespace marnavo
