/*
 * Carries out what Widget's methods ask for. A node's size lives both in its rectangle and in the
 * SizeHints that layouts read, so SetLength writes the two together and stops content fitting on
 * that axis. Axis 0 is the width and 1 the height.
 */
#include "ui/skin/Widget.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/layout/Arranger.h"
#include "engine/widgets/layout/SizeHints.h"
#include "ui/localization/Localization.h"

namespace marnavo::skin {
namespace {

void StopFitting(Node& node, int axis) {
    if (const Ref<FitToContent> fitter = node.Get<FitToContent>())
        fitter->SetFits(axis, false);
}

void SetLength(Node& node, int axis, float length) {
    RectOf(node).SetSize(axis, length);
    node.GetOrAdd<SizeHints>().SetFixed(axis, length);
    StopFitting(node, axis);
}

// Keeps its node `height` high in a window of 16:9 or wider, and adds what a taller window adds to the canvas.
class WindowGrowth : public Component {
public:
    explicit WindowGrowth(float height) : height(height) {}

private:
    void OnEnabled() override {
        if (const Ref<Canvas> canvas = node().GetInParents<Canvas>())
            RectOf(canvas->node()).Resized.AddIfAbsent(this, &WindowGrowth::Follow);
        // Catches up with a resize that came while the node was disabled.
        Follow();
    }

    void Follow() {
        const Ref<Canvas> canvas = node().GetInParents<Canvas>();
        // Added to the stored height, not the current one, so repeated resizes do not pile up. If
        // the reference is 1080 high and the canvas 1440, a height of 500 becomes 860.
        const float spare = canvas ? RectOf(canvas->node()).size().y - canvas->referenceSize.y : 0;
        SetLength(node(), 1, height + std::max(spare, 0.0f));
        Layout::MarkDirty(node());
    }

    float height;
};

} // namespace

Alignment AlignmentOf(Anchor anchor) {
    // Relies on Anchor and Alignment listing their values in the same order.
    const auto leftToRight = static_cast<Alignment>(anchor);
    return Localization::isRTL() ? Mirrored(leftToRight) : leftToRight;
}

void SetWidth(Node& node, float width) {
    SetLength(node, 0, width);
}

void SetHeight(Node& node, float height) {
    SetLength(node, 1, height);
}

void GrowWithWindow(Node& node) {
    // The present height becomes the base, so set the height first. A second call changes nothing.
    if (!node.Get<WindowGrowth>())
        node.Add<WindowGrowth>(RectOf(node).size().y);
}

void SetGrowth(Node& node, float weight) {
    const Ref<LineLayout> line = node.parent()->Get<LineLayout>();
    const int axis = line ? line->axis() : 0;
    auto& element = node.GetOrAdd<SizeHints>();
    element.SetMin(axis, 0);
    element.SetFlexible(axis, weight);
    // With no preferred width, the weights alone share the room: 1 and 2 split 300 into 100 and
    // 200.
    if (axis == 0)
        element.SetPreferred(axis, 0);
    if (!element.IsComplete(1 - axis))
        element.SetFlexible(1 - axis, 1);
}

void SpanColumn(Node& node) {
    if (const Ref<LineLayout> line = node.parent()->Get<LineLayout>(); line && line->axis() == 1)
        node.GetOrAdd<SizeHints>().SetFlexible(0, 1);
}

void PinTo(Node& node, Anchor anchor, Vec2 offset) {
    const Vec2 fromTopLeft = FractionsOf(AlignmentOf(anchor));
    // The fractions count down from the top and anchors count up from the bottom, so y is turned
    // over.
    const Vec2 point{fromTopLeft.x, 1 - fromTopLeft.y};
    node.GetOrAdd<SizeHints>().SetOutsideLayout(true);
    UiRect& rect = RectOf(node);
    rect.SetAnchors(point, point);
    rect.SetPivot(point);
    rect.SetAnchorOffset({Localization::isRTL() ? -offset.x : offset.x, offset.y});
}

void FillParent(Node& node, Vec2 inset) {
    node.GetOrAdd<SizeHints>().SetOutsideLayout(true);
    StopFitting(node, 0);
    StopFitting(node, 1);
    RectOf(node).Stretch(inset);
}

} // namespace marnavo::skin
