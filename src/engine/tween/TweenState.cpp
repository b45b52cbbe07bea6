/*
 * Drives the running tweens from the world's animation phase. Launch adds a state to one shared
 * list; StepAll then ages the tweens whose nodes are active, and Step begins each after its delay,
 * shows its value and completes it. Cancelling or completing only flags a tween, and StepAll
 * removes the flagged ones after its loop, so callbacks may stop or start tweens during it.
 */
#include "engine/tween/TweenState.h"

#include "base/Ulvlogger.h"
#include "engine/scene/Motion.h"
#include "engine/scene/World.h"

namespace marnavo {
namespace {

// Frame lengths are rounded to floats, and their sum must not fall short of a duration that they add up to.
constexpr Seconds roundingAllowance = 10us;

std::vector<std::shared_ptr<TweenState>>& Tweens() {
    // Never destroyed, so no tween is torn down among the other statics when the process exits.
    [[clang::no_destroy]] static std::vector<std::shared_ptr<TweenState>> tweens;
    return tweens;
}

// Compares which axes are given, not their values.
bool NameTheSameAxes(const Axes& a, const Axes& b) {
    return a.x.has_value() == b.x.has_value() && a.y.has_value() == b.y.has_value() &&
           a.z.has_value() == b.z.has_value();
}

} // namespace

TweenState::TweenState(Node& node, TweenKind kind, Property property, Axes axes, Seconds duration, Course course)
    : _node(node),
      _kind(kind),
      _property(property),
      _axes(axes),
      _duration(duration),
      _course(std::move(course)),
      _frameOfBirth(World::current().frameCount()) {}

void TweenState::Launch(const std::shared_ptr<TweenState>& tween) {
    World::current().AnimationPhase.AddIfAbsent(&StepAll);
    Tweens().push_back(tween);
    tween->_node->Own(tween);
}

const std::vector<std::shared_ptr<TweenState>>& TweenState::all() {
    return Tweens();
}

// A tween that a callback starts takes its first step in the next frame.
void TweenState::StepAll() {
    const World& world = World::current();
    auto& tweens = Tweens();
    // A callback may add to the list and so move its storage. The index stays valid where an
    // iterator would not, and the count taken beforehand leaves the new tweens out.
    for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
        TweenState& tween = *tweens[index];
        if (tween._ended || !tween._node->activeInTree())
            continue;
        // The time that led up to the frame of its birth is not its own.
        const Seconds span(tween._frameOfBirth == world.frameCount() ? 0 : world.deltaTime());
        Guarded([&] { tween.Step(span); });
        // This also counts a tween that is still waiting out its delay.
        if (!tween.pingPong && !tween.ambient)
            Motion::Report();
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->_ended; });
}

void TweenState::Step(Seconds span) {
    _age += span;
    if (_age + roundingAllowance < delay)
        return;
    if (!std::exchange(_begun, true))
        Begin();

    // Without a duration it arrives on the first step after the delay, so the division below never
    // meets zero.
    const bool arrived = !(_age + roundingAllowance < delay + _duration);
    const float progress = arrived ? 1 : Clamp01(static_cast<float>((_age - delay) / _duration));
    // The way back runs the same curve in reverse: a quarter of the way back shows the eased 0.75.
    Show(Eased(ease, _returning ? 1 - progress : progress));
    // A handler of Stepped may have cancelled the tween, which must then not complete.
    if (!arrived || _ended)
        return;

    if (pingPong) {
        _returning = !_returning;
        // Keeps the surplus and the delay in the age. With a delay of 0.5s and a duration of 1s,
        // an age of 1.52s becomes 0.52s: 0.02s into the next leg, without waiting again.
        _age -= _duration;
    } else {
        _ended = true;
    }
    Completed.RaiseGuarded();
}

void TweenState::Begin() {
    if (_property == Property::none)
        return;
    _origin = Read();
    // A punch that takes over also takes over the origin: if the node rests at 100 and is caught
    // at 108, it settles at 100. Otherwise repeated punches would make it drift.
    for (const auto& other : Tweens()) {
        if (!Replaces(*other))
            continue;
        other->Cancel();
        // Caught in mid-swing, the node is not where it belongs.
        if (_kind == TweenKind::punch || _kind == TweenKind::shake)
            _origin = other->_origin;
    }
}

bool TweenState::Replaces(const TweenState& other) const {
    // The kind has to match too, so a punch and a ScaleTo can run on one scale. A tween still in
    // its delay is not replaced.
    return &other != this && other._begun && !other._ended && other._node == _node && other._kind == _kind &&
           other._property == _property && NameTheSameAxes(other._axes, _axes);
}

void TweenState::Show(float progress) {
    const Vec3 wanted = _course(_origin, progress);
    if (_property == Property::none) {
        Stepped.RaiseGuarded(wanted.x);
        return;
    }
    // Read afresh at each step, so that the other axes keep what anyone else has written since.
    const Vec3 present = Read();
    Write({_axes.x ? wanted.x : present.x, _axes.y ? wanted.y : present.y, _axes.z ? wanted.z : present.z});
    Stepped.RaiseGuarded(progress);
}

Vec3 TweenState::Read() const {
    switch (_property) {
    case Property::position: return _node->position();
    case Property::localPosition: return _node->localPosition();
    case Property::scale: return _node->localScale();
    case Property::angles: return _node->localAngles();
    case Property::none: break;
    }
    return {};
}

void TweenState::Write(Vec3 value) {
    switch (_property) {
    case Property::position: _node->SetPosition(value); break;
    case Property::localPosition: _node->SetLocalPosition(value); break;
    case Property::scale: _node->SetLocalScale(value); break;
    case Property::angles: _node->SetLocalAngles(value); break;
    case Property::none: break;
    }
}

} // namespace marnavo
