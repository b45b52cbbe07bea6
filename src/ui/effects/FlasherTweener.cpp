/*
 * Pulses a node between its resting scale and 80% of it while enabled. The resting scale is read
 * once, at the first enabling, and restored on disabling, so repeated showing does not shrink the
 * node.
 */
#include "ui/effects/FlasherTweener.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace marnavo {

void FlasherTweener::OnEnabled() {
    if (!restingScale)
        restingScale = node().localScale();
    node().SetLocalScale(*restingScale);
    Tween::ScaleTo(node(), {.x = restingScale->x * 0.8f, .y = restingScale->y * 0.8f}, 0.4s)
        .Easing(Ease::inOutSine)
        .PingPong();
}

void FlasherTweener::OnDisabled() {
    Tween::Stop(node());
    if (restingScale)
        node().SetLocalScale(*restingScale);
}

} // namespace marnavo
