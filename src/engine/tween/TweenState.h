#pragma once

#include "base/Ref.h"
#include "engine/tween/Tween.h"

namespace marnavo {

// One running tween: its clock, and the property that it writes.
class TweenState final : public Cancellable {
public:
    enum class Property { none, position, localPosition, scale, angles };

    // Gives the property's value from the one it began with and the eased progress.
    using Course = std::function<Vec3(Vec3 origin, float progress)>;

    TweenState(Node& node, TweenKind kind, Property property, Axes axes, Seconds duration, Course course);

    // Has the world's frames drive it from now on.
    static void Launch(const std::shared_ptr<TweenState>& tween);
    // Oldest first. Holds those that have just ended too.
    static const std::vector<std::shared_ptr<TweenState>>& all();

    void Cancel() override { _ended = true; }
    bool ended() const { return _ended; }
    const Node* node() const { return _node; }
    TweenKind kind() const { return _kind; }

    Ease ease = Ease::outExpo;
    Seconds delay{0};
    bool pingPong = false;
    bool ambient = false;
    Event<float> Stepped;
    Event<> Completed;

private:
    static void StepAll();

    void Step(Seconds span);
    void Begin();
    bool Replaces(const TweenState& other) const;
    void Show(float progress);
    Vec3 Read() const;
    void Write(Vec3 value);

    Ref<Node> _node;
    TweenKind _kind;
    Property _property;
    Axes _axes;
    Seconds _duration;
    Course _course;
    std::int64_t _frameOfBirth;
    Seconds _age{0};
    Vec3 _origin;
    bool _begun = false;
    bool _returning = false;
    bool _ended = false;
};

} // namespace marnavo
