#pragma once

#include "engine/widgets/UiRect.h"

namespace marnavo {

// Acts on everything that is drawn by its node and below it.
class GraphicGroup : public Component {
public:
    bool takesTouches = true;
    // Multiplies the colours.
    Color tint;
    bool grey = false;

    float alpha() const { return tint.a; }
    void SetAlpha(float value) { tint.a = value; }
};

// What lies below its node is drawn and hit only inside the node's rectangle.
class ClipToRect : public Component {};

} // namespace marnavo
