/*
 * Bends a linear progress into an eased one. Apart from linear and step, a curve is written once,
 * as its slow start, and Out and InOut derive the other forms by mirroring it. Eased settles both
 * ends before it picks a curve.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace marnavo {
namespace {

using Curve = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quart(float t) {
    return t * t * t * t;
}

// Shifted so that it starts at 0 and a tween does not end with a jump.
float Expo(float t) {
    // 2 to the power of 10 is 1024, so the division by 1023 makes it end at 1.
    return (std::exp2(10 * t) - 1) / 1023;
}

float Back(float t) {
    constexpr float tenPercentOvershoot = 1.70158f;
    // Runs backwards first: at 0.5 it is at about -0.088.
    return t * t * ((tenPercentOvershoot + 1) * t - tenPercentOvershoot);
}

float Out(Curve in, float t) {
    // The curve turned by half a circle: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}

float InOut(Curve in, float t) {
    // Each half is the curve at half its size: Quad gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Eased(Ease ease, float t) {
    // The exact ends matter: Between compares with 1, and step gets its jump from here alone.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
    case Ease::linear: return t;
    case Ease::inSine: return Sine(t);
    case Ease::outSine: return Out(Sine, t);
    case Ease::inOutSine: return InOut(Sine, t);
    case Ease::inQuad: return Quad(t);
    case Ease::outQuad: return Out(Quad, t);
    case Ease::inOutQuad: return InOut(Quad, t);
    case Ease::inCubic: return Cubic(t);
    case Ease::outCubic: return Out(Cubic, t);
    case Ease::inOutCubic: return InOut(Cubic, t);
    case Ease::inQuart: return Quart(t);
    case Ease::outQuart: return Out(Quart, t);
    case Ease::inOutQuart: return InOut(Quart, t);
    case Ease::inExpo: return Expo(t);
    case Ease::outExpo: return Out(Expo, t);
    case Ease::inOutExpo: return InOut(Expo, t);
    case Ease::inBack: return Back(t);
    case Ease::outBack: return Out(Back, t);
    case Ease::inOutBack: return InOut(Back, t);
    case Ease::step: break;
    }
    return 0;
}

} // namespace marnavo
