#pragma once

#include "engine/widgets/RectTransform.h"

namespace marnavo {

// Acts on everything that is drawn by its node and below it.
class CanvasGroup : public Component {
public:
    bool blocksRaycasts = true;
    // Multiplies the colours.
    Color tint;
    bool grey = false;

    float alpha() const { return tint.a; }
    void SetAlpha(float value) { tint.a = value; }
};

// What lies below its node is drawn and hit only inside the node's rectangle.
class RectMask : public Component {};

} // namespace marnavo
