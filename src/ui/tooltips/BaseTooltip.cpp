/*
 * Places a tooltip on the canvas beside its trigger, in front of the other children, and closes it
 * when the trigger is off the screen. Sizes are in canvas units and are multiplied by the canvas
 * scale, because positions are in screen pixels.
 */
#include "ui/tooltips/BaseTooltip.h"

#include "engine/widgets/GraphicGroup.h"
#include "engine/widgets/UiRect.h"
#include "ui/GUIUtils.h"
#include "ui/tooltips/ToolTipManager.h"

namespace marnavo {

bool BaseTooltip::SetPosition(Vec3 position) {
    Node& canvas = GUIUtils::_canvas();
    node().SetParent(canvas);
    node().MoveToFront();
    node().SetLocalScale(Vec3::Uniform(scale));

    const float pixelsPerUnit = canvas.localScale().x;
    const Vec2 screen = RectOf(canvas).size() * pixelsPerUnit;
    if (position.x <= 0 || position.x >= screen.x || position.y <= 0 || position.y >= screen.y) {
        RemoveMe();
        return false;
    }
    node().SetPosition(Vec3::From(PlaceBeside(position.xy(), RectOf(node()).size() * pixelsPerUnit, screen)));
    return true;
}

Vec2 BaseTooltip::PlaceBeside(Vec2 trigger, Vec2 size, Vec2 screen) const {
    // With a height of 110 and a trigger at y 500 the centre is at 600. On a screen 640 high the
    // top would reach 655, so the centre drops to 407.5 and moves sideways, towards the middle of
    // the screen.
    Vec2 centre{trigger.x, trigger.y + size.y / 1.1f};
    if (centre.y + size.y / 2 > screen.y) {
        centre.y -= 1.75f * size.y;
        centre.x += centre.x > screen.x / 2 ? size.x / -2.5f : size.x / 1.5f;
    }
    const float half = size.x / 2;
    // The left limit is applied last: a tooltip wider than the screen starts at the left edge and
    // runs over the right one.
    return {std::max(std::min(centre.x, screen.x - half), half), centre.y + 10};
}

void BaseTooltip::UpdateAlpha(float newValue) {
    opacity = Clamp01(newValue);
    node().GetOrAdd<GraphicGroup>().SetAlpha(opacity);
}

void BaseTooltip::RemoveMe() {
    _tooltipManager()->HideToolTip();
}

} // namespace marnavo
