#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <optional>
#include <string>

namespace marnavo {

// What an Animator plays while it is in one state.
struct AnimatorClip {
    struct Cue {
        Seconds time;
        std::function<void()> call;
    };

    Seconds duration{0};
    // Puts the nodes in place for a progress from 0 to 1.
    std::function<void(float progress)> pose;
    // Each is called once a round, when its time is reached.
    std::vector<Cue> cues;
    bool loop = false;
    // The state that follows. Without one the last pose stays.
    std::string next;
};

// Plays one of several named clips, chosen by parameters, so that a view says what is the case and its template
// decides what that looks like. The clips may refer to anything that lives as long as the node.
//
//     animator.AddState("hidden", {.pose = ...});
//     animator.AddState("slideIn", {.duration = 0.4s, .pose = ..., .cues = {{0.4s, [&] { popup.StopAppear(); }}}});
//     animator.AddRule("appear", 0, "slideIn");
//
// It starts in the first state added, and does so again whenever it is switched back on.
class Animator : public Component {
public:
    void AddState(std::string name, AnimatorClip clip);
    // Enters `state` when the parameter takes `value`, or has it when the animator is switched on.
    void AddRule(std::string parameter, float value, std::string state);
    void AddTrigger(std::string trigger, std::string state);

    // These take effect later in the frame. A name that no rule uses does nothing.
    void SetFloat(const std::string& parameter, float value);
    void SetInteger(const std::string& parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetTrigger(const std::string& trigger);

    const std::string& state() const { return _state; }

private:
    struct Rule {
        std::string parameter;
        // Empty for a trigger.
        std::optional<float> value;
        std::string state;
    };

    void OnEnabled() override;
    void OnLateFrame() override;

    void Request(const std::string& parameter, std::optional<float> value);
    void Enter(std::string state);
    void Play(const AnimatorClip& clip);

    std::map<std::string, AnimatorClip> _clips;
    std::vector<Rule> _rules;
    std::map<std::string, float> _parameters;
    std::string _firstState;
    std::string _state;
    std::string _requested;
    Seconds _time{0};
    // Cues up to this time have been called in the present round.
    Seconds _cuedUntil{-1};
    bool _finished = false;
};

} // namespace marnavo
