/*
 * Ties a pooled cell to the placeholder of the row it shows. Pointer events go out to the
 * placeholder's state or to the owner's ItemClicked, and a state change comes back through the
 * placeholder's event to StateChanged, which subclasses override.
 */
#include "ui/renderers/BaseItemRenderer.h"

#include "base/Ulvlogger.h"
#include "ui/lists/ListUI.h"

namespace marnavo {

void BaseItemRenderer::SetPlaceHolder(ItemPlaceHolder* value) {
    // Without this, the cell would go on reacting to a row it has left.
    if (row)
        row->OnStateChanged.Remove(this, &BaseItemRenderer::PlaceHolder_StateChanged);
    row = value;
    if (row)
        row->OnStateChanged.Add(this, &BaseItemRenderer::PlaceHolder_StateChanged);
}

BaseItemRenderer::States BaseItemRenderer::currentState() const {
    return row ? row->currentState() : States::normal;
}

int BaseItemRenderer::index() const {
    if (row)
        return row->index;
    if (recycledIndex >= 0)
        return recycledIndex;
    Ulvlogger::LogWarning("Place holder is null while trying to get index!");
    return 0;
}

void BaseItemRenderer::PlaceHolder_StateChanged(const ListEvent::ListItemStateChangeArgs& args) {
    StateChanged(args.newState, args.oldState);
}

void BaseItemRenderer::StateChanged(States newState, States oldState) {
    StateChange.Raise(this, {oldState, newState});
}

void BaseItemRenderer::OnPointerDown(const PointerEvent&) {
    // A subclass's answer is taken once for each press, and the click and the exit that follow
    // rely on it.
    acceptsPresses = intractable();
    ShowPress(States::down);
}

void BaseItemRenderer::OnPointerClick(const PointerEvent&) {
    if (acceptsPresses && owner && row)
        owner->ItemClicked(index(), true);
}

void BaseItemRenderer::OnPointerExit(const PointerEvent&) {
    ShowPress(States::normal);
}

void BaseItemRenderer::ShowPress(States state) {
    // A press must not overwrite the selected or disabled state, which the row would otherwise
    // lose on the pointer's exit.
    if (acceptsPresses && row && currentState() != States::selected && currentState() != States::disabled)
        row->SetCurrentState(state);
}

} // namespace marnavo
