/*
 * Draws trees of nodes and finds the node under a pixel. Drawing goes through the canvases from
 * back to front and through each tree from parent to child; hit testing goes the opposite way, so
 * that what was drawn last answers first. Both collect a node's components in Parts and multiply
 * the placements down the tree to get to pixels. World canvases are asked for a hit only after all
 * screen canvases have missed.
 */
#include "engine/widgets/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/GraphicGroup.h"
#include "engine/widgets/layout/Layout.h"

#include <ranges>

namespace marnavo {
namespace {

// What a node brings to drawing and hit testing.
struct Parts {
    explicit Parts(const Node& node) {
        for (const auto& owned : node.components()) {
            const Component& component = *owned;
            // Exact types are compared, so a class derived from one of these three is not
            // recognised as it. The rect counts even when its component is not running; of several
            // graphics the first counts, of several groups the last.
            const std::type_info& type = typeid(component);
            if (type == typeid(UiRect))
                rect = static_cast<const UiRect&>(component).rect();
            else if (!component.running())
                continue;
            else if (type == typeid(GraphicGroup))
                group = static_cast<const GraphicGroup*>(&component);
            else if (type == typeid(ClipToRect))
                masks = true;
            else if (!graphic)
                graphic = dynamic_cast<const Graphic*>(&component);
        }
    }

    Rect rect;
    const Graphic* graphic = nullptr;
    const GraphicGroup* group = nullptr;
    bool masks = false;
};

Affine Placement(const Node& node) {
    const Vec3 scale = node.localScale();
    if (node.localRotation() == Quat())
        return Affine::Placing(node.localPosition().xy(), 0, scale.xy());
    // The turned axes are flattened onto the screen: a turn of 60 degrees about y halves the
    // width.
    const Quat& turn = node.localRotation();
    return {(turn * Vec3{scale.x, 0, 0}).xy(), (turn * Vec3{0, scale.y, 0}).xy(), node.localPosition().xy()};
}

bool Covers(const Rect& rect, const Affine& toPixels, Vec2 pixel) {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    // The determinant of the two axes, with which the pixel is mapped back into the rect's own
    // units. With axes (2, 0) and (0, 2) it is 4, and an offset of (10, 6) becomes (20, 12) / 4 =
    // (5, 3). It is 0 for a node scaled to nothing, which cannot be hit.
    const float area = cross(toPixels.xAxis, toPixels.yAxis);
    const Vec2 offset = pixel - toPixels.origin;
    return area != 0 && rect.Contains(Vec2{cross(offset, toPixels.yAxis), cross(toPixels.xAxis, offset)} / area);
}

// `paint` is a copy, so tint and grey reach the whole subtree but not the siblings.
void DrawTree(const Node& node, Paint paint) {
    const Parts parts(node);
    if (parts.group) {
        paint.color = paint.color * parts.group->tint;
        paint.grey |= parts.group->grey;
    }
    // A faded group hides its subtree, whereas a graphic with no alpha hides only itself.
    // Returning before PushClip keeps the clips paired.
    if (paint.color.a <= 0)
        return;

    if (parts.graphic && parts.graphic->color().a > 0)
        parts.graphic->Draw(
            {paint.list, paint.toPixels, parts.rect, paint.color * parts.graphic->color(), paint.density, paint.grey});
    // Pushed after the node's own graphic, so only the children are clipped.
    if (parts.masks)
        paint.list.PushClip(paint.toPixels.MapBounds(parts.rect));
    const Affine toPixels = paint.toPixels;
    for (int i = 0; i < node.childCount(); ++i) {
        if (const Node& child = node.child(i); child.switchedOn()) {
            paint.toPixels = toPixels * Placement(child);
            DrawTree(child, paint);
        }
    }
    if (parts.masks)
        paint.list.PopClip();
}

Node* HitTree(Node& node, const Affine& toPixels, Vec2 pixel) {
    const Parts parts(node);
    const bool inside = Covers(parts.rect, toPixels, pixel);
    // Either case shuts out the whole subtree. Without a mask, children that reach beyond their
    // parent's rect can still be hit.
    if ((parts.group && !parts.group->takesTouches) || (parts.masks && !inside))
        return nullptr;

    // Later children are drawn over earlier ones, so they are asked first.
    for (int i = node.childCount(); i-- > 0;) {
        Node& child = node.child(i);
        if (Node* hit = child.switchedOn() ? HitTree(child, toPixels * Placement(child), pixel) : nullptr)
            return hit;
    }
    // The node lies behind its children and comes last. Its colour is not looked at, so an
    // invisible graphic can take touches.
    return inside && parts.graphic && parts.graphic->takesTouches ? &node : nullptr;
}

Node* HitInWorld(Vec2 pixel) {
    const Ref<Camera> camera = Camera::main();
    Node* hit = nullptr;
    int hitOrder = 0;
    Roster<WorldCanvas>::ForEach([&](WorldCanvas& canvas) {
        // The highest sorting order wins, and among equals the first one hit stays.
        if (!camera || !canvas.running() || (hit && canvas.sortingOrder() <= hitOrder))
            return;
        if (Node* found = HitTree(canvas.node(), canvas.Place(camera->projection()), pixel)) {
            hit = found;
            hitOrder = canvas.sortingOrder();
        }
    });
    return hit;
}

// Numbers the canvases as they are made; among equal sorting orders the later one lies in front.
std::uint32_t canvasesMade = 0;

} // namespace

Canvas::Canvas(int sortingOrder) : sortingOrder(sortingOrder), serial(++canvasesMade) {}

void Canvas::FitWindow() {
    const Vec2 window = Display::size();
    // The smaller factor keeps the whole reference area visible, and the rect grows to fill the
    // rest. If the reference were 1000 by 500, a window of 2000 by 1500 would give a scale of 2
    // and a rect of 1000 by 750.
    const float scale = std::min(window.x / referenceSize.x, window.y / referenceSize.y);
    // The position doubles as the memory of the window size last fitted, so it is set along with
    // the size and scale below.
    if (node().localPosition().xy() == window / 2)
        return;
    RectOf(node()).SetSizeBeyondAnchors(window / scale);
    node().SetLocalScale(Vec3::Uniform(scale));
    node().SetLocalPosition(Vec3::From(window / 2));
}

std::vector<Canvas*> Canvas::BackToFront() {
    std::vector<Canvas*> canvases;
    ForEach([&](Canvas& canvas) {
        if (canvas.running())
            canvases.push_back(&canvas);
    });
    std::ranges::sort(canvases, {},
                      [](const Canvas* canvas) { return std::pair(canvas->sortingOrder, canvas->serial); });
    return canvases;
}

void Canvas::LayOutAll() {
    // Fitting comes first, so that the rebuild works with the new sizes.
    for (Canvas* canvas : BackToFront())
        canvas->FitWindow();
    Layout::RebuildDirty();
}

void Canvas::DrawScreen(DrawList& list) {
    const std::vector<Canvas*> canvases = BackToFront();
    // Finds the frontmost opaque canvas, as nothing behind it needs drawing. The base of a reverse
    // iterator points one further on, hence the step back: with the middle one of three opaque,
    // drawing starts at the middle one.
    const auto cover = std::ranges::find_if(canvases.rbegin(), canvases.rend(), &Canvas::opaque);
    for (auto canvas = cover == canvases.rend() ? canvases.begin() : std::prev(cover.base()); canvas != canvases.end();
         ++canvas)
        DrawTree((*canvas)->node(), {list, Placement((*canvas)->node()), {}, {}, (*canvas)->scaleFactor(), false});
}

bool Canvas::IsWorldHidden() {
    return std::ranges::any_of(BackToFront(), &Canvas::opaque);
}

Ref<Node> Canvas::Raycast(Vec2 pixel) {
    for (const Canvas* canvas : BackToFront() | std::views::reverse) {
        if (Node* hit = HitTree(canvas->node(), Placement(canvas->node()), pixel))
            return hit;
    }
    return HitInWorld(pixel);
}

void WorldCanvas::Draw(DrawList& list, const Affine& toPixels) const {
    // The caller supplies the placement, which takes the place of the root node's own; the
    // children's are multiplied onto it.
    DrawTree(node(), {list, toPixels, {}, {}, 1, false});
}

} // namespace marnavo
