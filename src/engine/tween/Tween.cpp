/*
 * Creates tweens and hands out weak handles to them. A factory combines a property and its axes
 * with a course, a function from the origin and the eased progress to a value, and launches the
 * state at once. Calls chained to the factory still reach the state before its first step. The
 * static Stop functions search the list of all tweens, while a handle whose state is gone does
 * nothing.
 */
#include "engine/tween/Tween.h"

#include "base/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenState.h"

namespace marnavo {
namespace {

using Property = TweenState::Property;
using Course = TweenState::Course;

// The zeros that stand in for missing axes do no harm in a course, since TweenState::Show writes
// only the axes that have a value.
Vec3 Filled(const Axes& axes, Vec3 rest = {}) {
    return {axes.x.value_or(rest.x), axes.y.value_or(rest.y), axes.z.value_or(rest.z)};
}

// Unlike Lerp, it ends exactly on `to`.
Vec3 Between(Vec3 from, Vec3 to, float progress) {
    // The comparison is met because Eased returns exactly 1 at the end.
    return progress == 1 ? to : Lerp(from, to, progress);
}

Course Toward(Vec3 target) {
    return [target](Vec3 origin, float progress) { return Between(origin, target, progress); };
}

Course TurningToward(Vec3 degrees) {
    return [degrees](Vec3 origin, float progress) {
        // The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, so the node
        // turns on through 360 and ends at 370 rather than going back by 340.
        for (int axis = 0; axis < 3; ++axis)
            origin[axis] += std::remainder(degrees[axis] - origin[axis], 360.0f) * progress;
        return origin;
    };
}

// The way from the origin to the first point is part of the journey, but is known only once the
// tween begins. Distances are therefore measured from the first point, and are negative before it.
Course Following(std::vector<Vec3> path) {
    // How far each point lies from the first.
    std::vector<float> distances(path.size());
    for (std::size_t index = 1; index < path.size(); ++index)
        distances[index] = distances[index - 1] + (path[index] - path[index - 1]).length();

    return [path = std::move(path), distances = std::move(distances)](Vec3 origin, float progress) {
        if (path.empty() || progress >= 1)
            return path.empty() ? origin : path.back();
        const float approach = (path.front() - origin).length();
        // With 10 to the first point and 30 along the path, a progress of 0.125 gives -5, halfway
        // to the first point, and 0.5 gives 10 along the path.
        const float travelled = std::max(progress, 0.0f) * (approach + distances.back()) - approach;
        if (travelled < 0)
            return Lerp(path.front(), origin, -travelled / approach);
        // The first point that lies farther than the distance travelled. The first distance is 0,
        // so `next` is at least 1, and points that coincide are skipped, so `leg` is above 0.
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances, travelled) - distances.begin());
        if (next == path.size())
            return path.back();
        const float leg = distances[next] - distances[next - 1];
        return Lerp(path[next - 1], path[next], (travelled - distances[next - 1]) / leg);
    };
}

Course Punching(Vec3 amount) {
    return [amount](Vec3 origin, float progress) {
        constexpr float swings = 3;
        // Both the fading and the sine bring it back to the origin at 1. The first peak, at a
        // progress of 1/12, reaches about 71 percent of the amount.
        const float fading = std::pow(1 - Clamp01(progress), 4.0f);
        return origin + amount * (fading * std::sin(progress * swings * 360 * radiansPerDegree));
    };
}

Course Shaking(Vec3 amount) {
    return [amount](Vec3 origin, float progress) {
        // Drawn anew at each step, so the shaking is as fast as the frames. The fading factor
        // reaches 0 at the end, which restores the origin.
        const Vec3 direction{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        return origin + amount.Scaled(direction) * (1 - progress);
    };
}

std::shared_ptr<TweenState> Make(Node& node, TweenKind kind, Property property, Axes axes, Seconds duration,
                                 Course course) {
    return std::make_shared<TweenState>(node, kind, property, axes, duration, std::move(course));
}

bool Matches(const TweenState& tween, const Node& node, std::optional<TweenKind> kind) {
    // An ended tween stays in the list until StepAll clears it out, so it has to be left out here.
    return !tween.ended() && tween.node() == &node && (!kind || tween.kind() == *kind);
}

} // namespace

// The handle holds a weak reference, and the list that Launch adds to is what keeps the state
// alive.
Tween::Tween(std::shared_ptr<TweenState> state) : _state(state) {
    TweenState::Launch(state);
}

Tween Tween::MoveTo(Node& node, Axes worldPosition, Seconds duration) {
    return Tween(
        Make(node, TweenKind::move, Property::position, worldPosition, duration, Toward(Filled(worldPosition))));
}

Tween Tween::MoveLocalTo(Node& node, Axes position, Seconds duration) {
    return Tween(Make(node, TweenKind::move, Property::localPosition, position, duration, Toward(Filled(position))));
}

Tween Tween::ScaleTo(Node& node, Axes scale, Seconds duration) {
    return Tween(Make(node, TweenKind::scale, Property::scale, scale, duration, Toward(Filled(scale))));
}

Tween Tween::ScaleFrom(Node& node, Axes scale, Seconds duration) {
    // Has to be read before the jump, as it is the target. With a delay, the node waits at
    // `scale`.
    const Vec3 present = node.localScale();
    node.SetLocalScale(Filled(scale, present));
    return Tween(Make(node, TweenKind::scale, Property::scale, scale, duration, Toward(present)));
}

Tween Tween::RotateTo(Node& node, Axes degrees, Seconds duration) {
    return Tween(Make(node, TweenKind::rotate, Property::angles, degrees, duration, TurningToward(Filled(degrees))));
}

Tween Tween::Value(Node& node, float from, float to, Seconds duration) {
    // Starts from its own `from` and ignores the origin, as no property is read. Show passes on x
    // alone.
    const auto course = [from, to](Vec3, float progress) { return Between({from}, {to}, progress); };
    return Tween(Make(node, TweenKind::value, Property::none, {}, duration, course));
}

Tween Tween::MoveAlong(Node& node, std::vector<Vec3> path, Seconds duration) {
    // All three axes are marked as written. Their zeros are never used, because the course follows
    // the path instead.
    return Tween(Make(node, TweenKind::move, Property::position, Axes::All({}), duration, Following(std::move(path))))
        .Easing(Ease::linear);
}

Tween Tween::PunchPosition(Node& node, Axes amount, Seconds duration) {
    // The course fades by itself, so a linear progress replaces the default `outExpo`, which would
    // rush through the swings.
    return Tween(Make(node, TweenKind::punch, Property::localPosition, amount, duration, Punching(Filled(amount))))
        .Easing(Ease::linear);
}

Tween Tween::PunchScale(Node& node, Axes amount, Seconds duration) {
    return Tween(Make(node, TweenKind::punch, Property::scale, amount, duration, Punching(Filled(amount))))
        .Easing(Ease::linear);
}

Tween Tween::ShakePosition(Node& node, Axes amount, Seconds duration) {
    return Tween(Make(node, TweenKind::shake, Property::localPosition, amount, duration, Shaking(Filled(amount))))
        .Easing(Ease::linear);
}

void Tween::Stop(const Node& node, std::optional<TweenKind> kind) {
    // Cancel only sets a flag and removes nothing, so the list can be walked meanwhile.
    for (const auto& tween : TweenState::all())
        if (Matches(*tween, node, kind))
            tween->Cancel();
}

void Tween::StopWithChildren(const Node& node) {
    for (const auto& tween : TweenState::all())
        if (tween->node() && tween->node()->IsUnder(node))
            tween->Cancel();
}

Tween Tween::Easing(Ease ease) const {
    if (const auto state = _state.lock())
        state->ease = ease;
    return *this;
}

Tween Tween::Delay(Seconds delay) const {
    if (const auto state = _state.lock())
        state->delay = delay;
    return *this;
}

Tween Tween::PingPong() const {
    if (const auto state = _state.lock())
        state->pingPong = true;
    return *this;
}

Tween Tween::Ambient() const {
    if (const auto state = _state.lock())
        state->ambient = true;
    return *this;
}

bool Tween::running() const {
    const auto state = _state.lock();
    return state && !state->ended();
}

void Tween::Stop() const {
    if (const auto state = _state.lock())
        state->Cancel();
}

Event<float>* Tween::stepped() const {
    // Null once the state is gone, which OnStep and OnComplete check before they add a handler.
    const auto state = _state.lock();
    return state ? &state->Stepped : nullptr;
}

Event<>* Tween::completed() const {
    const auto state = _state.lock();
    return state ? &state->Completed : nullptr;
}

} // namespace marnavo
