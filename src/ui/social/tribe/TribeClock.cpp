/*
 * Animates a clock face in ticks: the hand turns by 30 degrees, the frame pulses, and a timer
 * starts the next tick. PlayAnimation and RepeatAnimation call each other in turn until
 * StopAnimation breaks the loop.
 */
#include "ui/social/tribe/TribeClock.h"

#include "engine/tween/Tween.h"
#include "social/coop/CoopManager.h"

namespace marnavo {

void TribeClock::OnCreated() {
    QovrelObject::OnCreated();
    if (const Ref<CoopManager> coop = _coopManager())
        coop->OnCoopStateChange.Add(this, &TribeClock::CoopStateChanged);
}

void TribeClock::OnDestroyed() {
    if (const Ref<CoopManager> coop = _coopManager())
        coop->OnCoopStateChange.RemoveAll(this);
    QovrelObject::OnDestroyed();
}

void TribeClock::CoopStateChanged() {
    // The running tick is stopped even when the clock is out of view; in that case OnEnabled
    // starts it again later.
    StopAnimation();
    if (node().activeInTree())
        StartAnimation();
}

void TribeClock::StartAnimation() {
    StopAnimation();
    SetHourHandDegree(0);
    SetFrameScale(1);
    PlayAnimation();
}

void TribeClock::StopAnimation() {
    // Both are needed: stopping the tweens alone would leave a pending timer to start the next
    // tick.
    repeat.Cancel();
    Tween::Stop(node());
}

void TribeClock::PlayAnimation() {
    const Seconds tick(tickAnimationLength);
    // The angle is never wrapped: successive ticks end at -30, -60, -90 and so on. outBack swings
    // past the target before settling on it.
    Tween::Value(node(), handAngle, handAngle - 30, tick)
        .Easing(Ease::outBack)
        .OnStep(this, &TribeClock::SetHourHandDegree)
        .OnComplete(this, &TribeClock::RepeatAnimation);
    // With a tick of 0.3 s the frame grows for 0.1 s, shrinks for 0.1 s and rests for the last 0.1
    // s.
    Tween::Value(node(), 0.95f, 1, tick / 3).Easing(Ease::inOutCubic).OnStep(this, &TribeClock::SetFrameScale);
    Tween::Value(node(), 1, 0.95f, tick / 3)
        .Delay(tick / 3)
        .Easing(Ease::inOutCubic)
        .OnStep(this, &TribeClock::SetFrameScale);
}

void TribeClock::RepeatAnimation() {
    // The pause is what the tick leaves over: 1 - 0.3 = 0.7 s, so ticks start one second apart.
    repeat = After(Seconds(tickLength - tickAnimationLength), [this] { PlayAnimation(); });
}

void TribeClock::SetHourHandDegree(float degrees) {
    handAngle = degrees;
    hourHand->SetLocalAngles({0, 0, degrees});
}

void TribeClock::SetFrameScale(float scale) {
    frame->SetLocalScale({scale, scale, 1});
}

} // namespace marnavo
