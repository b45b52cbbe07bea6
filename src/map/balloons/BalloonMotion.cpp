/*
 * Scales balloons in and out, with each new motion replacing the one before it on the same node.
 */
#include "map/balloons/BalloonMotion.h"

#include "engine/tween/Tween.h"

namespace marnavo {
namespace {

constexpr Seconds duration = 0.3s;

} // namespace

void PopBalloon(Node& balloon, float fullScale) {
    // A shrink still under way would otherwise go on to switch the balloon off.
    Tween::Stop(balloon);
    balloon.SetLocalScale({0, 0, fullScale});
    balloon.SetActive(true);
    Tween::ScaleTo(balloon, {.x = fullScale, .y = fullScale}, duration).Delay(duration).Easing(Ease::outBack);
}

void ShrinkBalloon(Node& balloon) {
    if (!balloon.switchedOn())
        return;
    Tween::Stop(balloon);
    Tween::ScaleTo(balloon, {.x = 0, .y = 0}, duration).Easing(Ease::inSine).OnComplete(&balloon, [&balloon] {
        balloon.SetActive(false);
    });
}

} // namespace marnavo
