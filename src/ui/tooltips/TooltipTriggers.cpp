/*
 * Turns touches on a cell or widget into requests to show or hide a tooltip. Triggers in Down mode
 * set data and leave the rest to the base class, while the product and factory triggers call the
 * tooltip manager themselves. In both cases data is set first, since it is what the tooltip is
 * filled from.
 */
#include "ui/tooltips/TooltipTriggers.h"

#include "core/InputManager.h"
#include "engine/scene/World.h"
#include "model/Requirements.h"
#include "ui/lists/ListUI.h"
#include "ui/localization/Localization.h"
#include "ui/renderers/factory/FactoryProductRenderers.h"

namespace marnavo {
namespace {} // namespace

SimpleTooltipTrigger::SimpleTooltipTrigger(std::string messageKey) : messageKey(std::move(messageKey)) {
    toolTipItem = "SimpleTooltip";
    interractionMode = InterractionModes::Down;
}

void SimpleTooltipTrigger::OnPointerDown(const PointerEvent&) {
    data = _localization()->GetString(messageKey);
    TriggerDown();
}

OrderRequirementTooltipTrigger::OrderRequirementTooltipTrigger(std::string tooltip) {
    toolTipItem = std::move(tooltip);
    interractionMode = InterractionModes::Down;
}

void OrderRequirementTooltipTrigger::OnPointerDown(const PointerEvent&) {
    SetData();
    TriggerDown();
}

void OrderRequirementTooltipTrigger::OnPointerUp(const PointerEvent&) {
    SetData();
    TriggerUp();
}

void OrderRequirementTooltipTrigger::SetData() {
    // ResourceTooltip wants the required product, not the requirement around it. Subclasses whose
    // tooltip takes the row itself override this.
    if (const auto* requirement = row().Pointer<Requirement>())
        data = requirement->product;
}

// The list may have let go of the cell under the finger.
Any OrderRequirementTooltipTrigger::row() const {
    const BaseItemRenderer& cell = *node().Get<BaseItemRenderer>();
    return cell.placeHolder() ? cell.owner->data()->at(cell.index()) : Any();
}

// Only starts the count; the tooltip is opened by OnFrame.
void ProductItemTooltipTrigger::OnPointerDown(const PointerEvent& event) {
    holdTimer = 0s;
    isHolding = true;
    initialPointerPos = event.position;
}

void ProductItemTooltipTrigger::OnFrame() {
    if (!isHolding)
        return;
    // Measured from where the touch began, so a slow drift adds up. A shift of (3, 4) is exactly 5
    // long and still counts as resting.
    if ((_inputManager()->inputPosition().xy() - initialPointerPos).length() > moveThreshold) {
        CancelHold();
        return;
    }
    // With the default 0.1 s and frames of 0.04 s, the timer reads 0.04, 0.08, then 0.12, and the
    // third frame opens the tooltip.
    holdTimer += Seconds(DeltaTime());
    if (holdTimer < holdTime)
        return;
    // Ends the count, so one touch opens the tooltip once. From here on OnDrag does the closing.
    isHolding = false;
    SetData();
    _tooltipManager()->ShowToolTip(*this, data);
}

void ProductItemTooltipTrigger::OnDrag(const PointerEvent& event) {
    // Compares the movement of a single event, not the whole way since the touch.
    if (event.delta.length() > moveThreshold)
        CancelHold();
}

void ProductItemTooltipTrigger::CancelHold() {
    // Serves both a hold still being counted and an open tooltip; with none open the manager
    // returns at once.
    _tooltipManager()->HideToolTip();
    isHolding = false;
}

void SingleFactoryTooltipTrigger::OnPointerDown(const PointerEvent&) {
    const FactoryProductRenderer& cell = *node().Get<FactoryProductRenderer>();
    if (!cell.isLocked())
        return;
    data = cell.product();
    _tooltipManager()->ShowToolTip(*this, data);
}

void SingleFactoryTooltipTrigger::OnPointerUp(const PointerEvent&) {
    _tooltipManager()->HideToolTip();
}

} // namespace marnavo
