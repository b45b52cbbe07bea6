#pragma once

#include "engine/render/Affine.h"
#include "engine/widgets/UiRect.h"

namespace marnavo {

class DrawList;

// Where and how one graphic is drawn.
struct Paint {
    DrawList& list;
    Affine toPixels;
    // In the node's own space.
    Rect rect;
    // Its own colour with the opacity of the groups above it.
    Color color;
    // Pixels to a unit of the canvas, whatever the nodes' own scales.
    float density;
    // Inside a button that is not interactable.
    bool grey;
};

// Something that a canvas draws in its node's rectangle.
class Graphic : public Component {
public:
    // A touch on the rectangle goes to this node, and no further back.
    bool takesTouches = false;

    Color color() const { return tint; }
    void SetColor(Color value) { tint = value; }
    void SetAlpha(float alpha) { tint.a = alpha; }

    virtual void Draw(const Paint& paint) const = 0;

protected:
    void OnCreated() override { RectOf(node()); }

private:
    Color tint;
};

} // namespace marnavo
