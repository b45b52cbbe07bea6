/*
 * Gives each kind of flying item its own sequence of tweens and timers, started by Create. Gains
 * end in FlyToCounter, which returns them to the pool; a cost removes itself by a timer. A reward
 * adds a stop in the middle of the canvas, then joins the achieved item's path.
 */
#include "ui/flying/FlyingItems.h"

#include "base/Random.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "ui/GUIUtils.h"

namespace marnavo {

void AchievedItem::Create(const Flight& newFlight) {
    SetItemProperties(newFlight, "+ ");
    node().SetLocalScale({0.2f, 0.2f, 1});
    After(flight.delay, [this] { Throw(); });
}

void AchievedItem::Throw() {
    // Half the time goes to growing and drifting sideways over 70% of the way, half to the drop.
    // From x 100 to a counter at 600 over 1.5 s, the icon reaches 450 after 0.75 s.
    const Seconds half = flight.duration / 2;
    GlideX(Lerp(node().position().x, destination().x, 0.7f), half, 0s, Ease::linear);
    Tween::ScaleTo(node(), {.x = 1, .y = 1}, half).OnComplete(this, [this, half] { FlyToCounter(half, 0s); });
}

void RewardItem::Create(const Flight& newFlight) {
    SetItemProperties(newFlight, "+ ");
    shine->SetActive(true);
    node().SetLocalScale({0, 0, 1});

    const Vec2 middle = GUIUtils::_canvas().position().xy();
    Tween::MoveTo(node(), Axes::XY(middle), flight.duration).Delay(flight.delay).Easing(Ease::outBack);
    Tween::ScaleTo(node(), {.x = 1, .y = 1}, flight.duration)
        .Delay(flight.delay)
        .Easing(Ease::outBack)
        .OnComplete(this, &RewardItem::OnRewardAppearComplete);
}

void RewardItem::OnRewardAppearComplete() {
    PlaySound("reward", 0.8f, true);
    button->Clicked.Add(this, &RewardItem::Throw);
    After(2.5s, [this] { Throw(); });
}

void RewardItem::Throw() {
    // Tap and timer both lead here, so each must disarm the other, or a second throw would follow.
    // Clearing the handlers also keeps them from piling up when the pooled item is used again.
    CancelTimers();
    button->Clicked.Clear();
    shine->SetActive(false);
    Tween::Stop(node());
    AchievedItem::Throw();
}

void ExplodeItem::Create(const Flight& newFlight) {
    SetItemProperties(newFlight, "+ ");
    node().SetLocalScale(Vec3::Uniform(0.75f));

    const Vec3 reach = destination() - flight.source;
    // Each axis is scattered by up to the distance to the counter, to either side: a reach of 300
    // puts x within 300 of the source.
    const Vec2 scattered{flight.source.x + Random::Range(-1.0f, 1.0f) * reach.x,
                         flight.source.y + Random::Range(-1.0f, 1.0f) * reach.y};
    Tween::MoveTo(node(), Axes::XY(scattered), flight.duration)
        .Delay(flight.duration / 10)
        .OnComplete(this, &ExplodeItem::OnThrowComplete);
    PlaySound("order-done", 1, false);
}

void ExplodeItem::OnThrowComplete() {
    const Seconds half = flight.duration / 2;
    // The random wait, up to half the duration, spreads the landings of a burst. With a duration
    // of 1 s the icons set off within 0.5 s of each other's earliest start and then fly 0.5 s.
    FlyToCounter(half, half * Random::Value());
    PlaySound("coin", 0.8f, false);
}

void ReducedItem::Create(const Flight& newFlight, Vec3 start) {
    SetItemProperties(newFlight, showMines ? "- " : "");
    // In the interface a zero start becomes 80 units above the source. In the world it is the
    // source itself, and the lift of 0.5 below is added to a given start as well.
    if (start.squaredLength() < 1e-10f)
        start = is3D ? flight.source : Vec3{flight.source.x, flight.source.y + 80, 0};
    node().SetPosition(is3D ? start + Vec3{0, 0.5f, 0} : start);
    // The caller must set `sourceScale` before Create, as both this line and the shrinking to a
    // fifth of it depend on it.
    node().SetLocalScale(sourceScale);
    After(flight.delay, [this] { StartReduceAnimation(); });
}

void ReducedItem::StartReduceAnimation() {
    const Vec3 finalScale = sourceScale * 0.2f;
    Tween::ScaleTo(node(), Axes::XY(finalScale.xy()), flight.duration).Easing(Ease::outSine);
    Tween::MoveTo(node(), Axes::All(flight.source), flight.duration).Easing(Ease::outSine);
    After(flight.duration, [this] { Remove(); });
}

} // namespace marnavo
