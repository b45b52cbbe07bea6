/*
 * Routes a click on a recycled cell by the kind of its list: to the list's owner through
 * IRecyclerAware, or to the cell's tooltip trigger. Other kinds ignore it.
 */
#include "ui/lists/RecyclerEventHandler.h"

#include "base/Ulvlogger.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/tooltips/ButtonListTooltip.h"

namespace marnavo {

void RecyclerEventHandler::ClickEventSender(const ListEvent::ListCustomEventArgs& args) const {
    // The cast gives null for an absent owner as well as for one of another type, so both end in
    // the error.
    if (auto* owner = recyclerViewOwner ? dynamic_cast<IRecyclerAware*>(recyclerViewOwner->owner.get()) : nullptr)
        owner->OnClickEventCalled(args);
    else
        Ulvlogger::LogError("RecyclerEvent: Please the define the Recycler Aware on the Owner.");
}

void RecyclerEventHandler::OnPointerClick(const PointerEvent& event) {
    // The index is -1 until ProvideData gives the cell a row.
    if (index == -1 || !recyclerViewOwner)
        return;
    if (recyclerViewOwner->listType == ListCustomFeatures::ListKinds::ClickEvent)
        ClickEventSender({.selectedIndex = index, .data = Any::Box(event)});
    else if (const auto menu = node().Get<ButtonListTooltipTrigger>();
             menu && recyclerViewOwner->listType == ListCustomFeatures::ListKinds::Tooltip)
        menu->OnPointerUp(event);
}

} // namespace marnavo
