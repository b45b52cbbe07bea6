#pragma once

#include "engine/render/Drawable.h"
#include "engine/widgets/UiRect.h"

namespace marnavo {

// Draws the graphics below its node over the world, parents before children. Its node covers the window, and its
// world space is the window's pixels. Canvases do not nest.
class Canvas : public Component, public Roster<Canvas> {
public:
    explicit Canvas(int sortingOrder = 0);

    // A higher one is drawn in front, and of two equal ones the younger.
    int sortingOrder;
    // It is scaled so that at least this many units fit the window each way.
    Vec2 referenceSize{1920, 1080};
    // Its pictures leave no pixel of the window uncovered, so that nothing behind it need be drawn: neither the world
    // nor the canvases further back.
    bool opaque = false;

    // Pixels to a unit.
    float scaleFactor() const { return node().localScale().x; }

    static void LayOutAll();
    static void DrawScreen(DrawList& list);
    static bool IsWorldHidden();
    // The foremost node that takes a touch at that pixel, on the screen or else in the world.
    static Ref<Node> Raycast(Vec2 pixel);

private:
    static std::vector<Canvas*> BackToFront();

    void OnEnabled() override { FitWindow(); }
    void FitWindow();

    std::uint32_t serial;
};

// Draws the graphics below its node in the world. A canvas unit is a unit of the node, so scale it by about 0.005.
class WorldCanvas : public Drawable, public Roster<WorldCanvas> {
public:
    Rect bounds() const override { return RectOf(node()).rect(); }
    void Draw(DrawList& list, const Affine& toPixels) const override;
};

} // namespace marnavo
