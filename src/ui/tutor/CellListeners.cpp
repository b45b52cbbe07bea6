/*
 * Ties tutorial steps to list cells, which are reused for different rows. A renderer passes its
 * row's key to SetKey, which drops the old arrow and shows a new one if the step matches. Showing
 * also subscribes, through ListenToRow, to the event that finishes the step.
 */
#include "ui/tutor/CellListeners.h"

#include "ui/lists/ItemPlaceHolder.h"
#include "ui/lists/ListUI.h"
#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

void CellTrainingListener::SetKey(std::string rowKey) {
    HideArrow();
    key.clear();
    // A row that no step points at has no key, which would match every step.
    if (rowKey.empty())
        return;
    key = {std::move(rowKey)};
    ShowArrowIfKeyMatch();
}

void CellTrainingListener::OnDisabled() {
    HideArrow();
    // A cell that is off must not match a step with its old row's key; the next SetKey gives it a
    // new one.
    key.clear();
}

void CellTrainingListener::ShowArrow() {
    // ListenToRow is the part that subclasses supply. It runs at each showing, because the cell
    // may have come under another parent.
    ListenToRow();
    TrainingFocusListener::ShowArrow();
    DisableAllOtherInputs();
}

void MenuButtonTrainingListener::ListenToRow() {
    const auto list = node().GetInParents<ListUI>();
    // The arrow can be shown many times on one cell; a second subscription would finish the step
    // twice for one click.
    list->OnItemClicked.AddIfAbsent(this, &MenuButtonTrainingListener::List_OnItemClicked);
}

void MenuButtonTrainingListener::List_OnItemClicked(const ListEvent::ListChangeEventArgs& args) {
    // The list reports clicks on all its rows, so only this cell's own renderer counts.
    if (args.selectedItem.Pointer<BaseItemRenderer>() == node().Get<BaseItemRenderer>())
        OnStepFinished();
}

void PortOrderItemRendererTrainingListener::ListenToRow() {
    const auto row = node().GetInParents<ItemPlaceHolder>();
    row->OnStateChanged.AddIfAbsent(this, &PortOrderItemRendererTrainingListener::PlaceHolder_StateChanged);
}

void PortOrderItemRendererTrainingListener::PlaceHolder_StateChanged(ItemPlaceHolder* sender,
                                                                     const ListEvent::ListItemStateChangeArgs&) {
    // The cell may have moved to another placeholder since it subscribed, so a change in a former
    // one is ignored.
    if (sender == node().Get<BaseItemRenderer>()->placeHolder())
        OnStepFinished();
}

} // namespace marnavo
