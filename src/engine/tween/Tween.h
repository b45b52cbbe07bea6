#pragma once

#include "base/Event.h"
#include "base/Math.h"
#include "engine/tween/Ease.h"

#include <optional>
#include <vector>

namespace marnavo {

class Node;
class TweenState;

// The axes that a tween writes. It leaves the others to whoever else moves them.
struct Axes {
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> z;

    static Axes All(Vec3 v) { return {v.x, v.y, v.z}; }
    static Axes XY(Vec2 v) { return {v.x, v.y}; }
};

enum class TweenKind { move, scale, rotate, value, punch, shake };

// A change over time. It belongs to a node, waits while the node is inactive, and dies with it.
//
//     Tween::ScaleTo(node(), {.x = 1, .y = 1}, 0.3s).Easing(Ease::outBack).OnComplete(this, &Item::Landed);
//     Tween::Value(node(), 0, 1, 1s).PingPong().OnStep(this, [this](float alpha) { SetAlpha(alpha); });
//
// It reads where it starts from when its delay is over, and then replaces an earlier tween of the same property and
// axes. One that lasts no time still completes, though never inside the call that made it; a stopped one never does.
// This class is only a handle: dropping it leaves the tween running.
class Tween {
public:
    Tween() = default;

    // These ease with `outExpo` unless told otherwise.
    static Tween MoveTo(Node& node, Axes worldPosition, Seconds duration);
    static Tween MoveLocalTo(Node& node, Axes position, Seconds duration);
    static Tween ScaleTo(Node& node, Axes scale, Seconds duration);
    // Jumps to `scale` at once, and returns to the present one.
    static Tween ScaleFrom(Node& node, Axes scale, Seconds duration);
    // Local angles, by the shorter way round.
    static Tween RotateTo(Node& node, Axes degrees, Seconds duration);
    // Only reports to `OnStep`. Any number may run on one node.
    static Tween Value(Node& node, float from, float to, Seconds duration);

    // These are linear unless told otherwise.
    // From where the node stands through the world points, at constant speed.
    static Tween MoveAlong(Node& node, std::vector<Vec3> path, Seconds duration);
    // Swings by up to `amount` and settles where it began.
    static Tween PunchPosition(Node& node, Axes amount, Seconds duration);
    static Tween PunchScale(Node& node, Axes amount, Seconds duration);
    static Tween ShakePosition(Node& node, Axes amount, Seconds duration);

    // A stopped tween leaves the node as it is.
    static void Stop(const Node& node, std::optional<TweenKind> kind = {});
    static void StopWithChildren(const Node& node);

    Tween Easing(Ease ease) const;
    Tween Delay(Seconds delay) const;
    // Back and forth until stopped. It completes at the end of every leg.
    Tween PingPong() const;
    // It goes on in the background, as walkers do, and needs no more frames than a power-saving rate draws. So do
    // endless tweens; any other is a motion that the player watches (engine/scene/Motion.h).
    Tween Ambient() const;

    // The handlers are those of an Event. A step carries the value, or the eased progress for the other kinds.
    template <class Receiver, class Handler>
    Tween OnStep(Receiver* receiver, Handler handler) const {
        if (Event<float>* event = stepped())
            event->Add(receiver, handler);
        return *this;
    }

    template <class Receiver, class Handler>
    Tween OnComplete(Receiver* receiver, Handler handler) const {
        if (Event<>* event = completed())
            event->Add(receiver, handler);
        return *this;
    }

    bool running() const;
    void Stop() const;

private:
    explicit Tween(std::shared_ptr<TweenState> state);

    Event<float>* stepped() const;
    Event<>* completed() const;

    std::weak_ptr<TweenState> _state;
};

} // namespace marnavo
