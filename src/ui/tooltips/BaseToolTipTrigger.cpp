/*
 * Opens and closes a tooltip through the ToolTipManager and follows the trigger while its tooltip
 * is open. Presses arrive through TriggerDown and TriggerUp, and myTooltip tells whether the
 * tooltip is this trigger's. The list variant turns a click on its row into a release.
 */
#include "ui/tooltips/BaseToolTipTrigger.h"

#include "engine/widgets/ScrollView.h"
#include "ui/lists/ListUI.h"
#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

void BaseToolTipTrigger::TriggerDown() {
    if (interractionMode == InterractionModes::Down)
        _tooltipManager()->ShowToolTip(*this, data);
}

// In Release mode the first tap shows and the next one hides. In Down mode a release always hides.
void BaseToolTipTrigger::TriggerUp() {
    if (interractionMode == InterractionModes::Release && !myTooltip)
        _tooltipManager()->ShowToolTip(*this, data);
    else
        _tooltipManager()->HideToolTip();
}

void BaseToolTipTrigger::OnDisabled() {
    if (myTooltip && _tooltipManager())
        _tooltipManager()->HideToolTip();
}

void BaseToolTipTrigger::OnFrame() {
    if (!myTooltip)
        return;
    const Vec3 position = node().position();
    // The exchange stores the new position and compares the old one, so a trigger at rest skips
    // the list search and the event. Nothing is stored while the tooltip is closed, so the first
    // frame after opening may count as a move.
    if (std::exchange(lastPosition, position) == position)
        return;
    // A row's tooltip goes when the reader drags its list, and when the row moves out of the list's view, as a
    // trigger that leaves the screen does.
    if (const Ref<ScrollView> list = node().GetInParents<ScrollView>();
        list && (list->dragging() ||
                 !RectOf(list->viewport ? list->viewport->node() : list->node()).worldRect().Contains(position.xy()))) {
        _tooltipManager()->HideToolTip();
        return;
    }
    OnPositionChange.Raise(this, {position});
}

void BaseListToolTipTrigger::OnStart() {
    baseItemRenderer = node().Get<BaseItemRenderer>();
    if (baseItemRenderer && baseItemRenderer->owner)
        baseItemRenderer->owner->OnItemClicked.Add(this, &BaseListToolTipTrigger::List_OnItemClicked);
}

void BaseListToolTipTrigger::List_OnItemClicked(const ListEvent::ListChangeEventArgs& args) {
    // The list reports clicks on its other rows too, hence the index test. The call is virtual, so
    // a subclass's own release handling runs.
    if (baseItemRenderer->placeHolder() && args.selectedIndex == baseItemRenderer->index())
        OnPointerUp({});
}

} // namespace marnavo
