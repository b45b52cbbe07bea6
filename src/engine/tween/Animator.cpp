/*
 * Plays one named clip at a time. The setters only turn a parameter or trigger into a requested
 * state; OnLateFrame enters that state, or else advances the time, and then plays the pose and
 * cues. Of several requests made before that, the last one wins.
 */
#include "engine/tween/Animator.h"

#include "base/Ulvlogger.h"
#include "engine/scene/World.h"

namespace marnavo {

void Animator::AddState(std::string name, AnimatorClip clip) {
    if (_firstState.empty())
        _firstState = name;
    _clips.insert_or_assign(std::move(name), std::move(clip));
}

void Animator::AddRule(std::string parameter, float value, std::string state) {
    _rules.push_back({std::move(parameter), value, std::move(state)});
}

void Animator::AddTrigger(std::string trigger, std::string state) {
    _rules.push_back({std::move(trigger), std::nullopt, std::move(state)});
}

void Animator::SetFloat(const std::string& parameter, float value) {
    const auto [entry, isNew] = _parameters.try_emplace(parameter, value);
    // Setting the value that is already there requests nothing, so a view may repeat it without
    // restarting the clip.
    if (isNew || std::exchange(entry->second, value) != value)
        Request(parameter, value);
}

void Animator::SetTrigger(const std::string& trigger) {
    Request(trigger, std::nullopt);
}

void Animator::Request(const std::string& parameter, std::optional<float> value) {
    // There is no early exit: the last matching rule added wins. A trigger's empty value equals no
    // number, so the two sorts of rule never mix.
    for (const Rule& rule : _rules)
        if (rule.parameter == parameter && rule.value == value)
            _requested = rule.state;
}

void Animator::OnEnabled() {
    _state.clear();
    // A pending request outranks the stored parameters, which are otherwise replayed in the order
    // of their names.
    if (!_requested.empty())
        return;
    for (const auto& [parameter, value] : _parameters)
        Request(parameter, value);
}

void Animator::OnLateFrame() {
    if (!_requested.empty())
        Enter(std::exchange(_requested, {}));
    else if (_state.empty())
        Enter(_firstState);
    else
        _time += Seconds(DeltaTime());

    if (const auto clip = _clips.find(_state); clip != _clips.end() && !_finished)
        Play(clip->second);
}

void Animator::Enter(std::string state) {
    _state = std::move(state);
    _time = 0s;
    // Below zero, so that a cue at 0s is still ahead.
    _cuedUntil = -1s;
    _finished = false;
}

void Animator::Play(const AnimatorClip& clip) {
    // A clip without duration is over at once, which also keeps the division below from meeting
    // zero.
    const bool roundIsOver = _time >= clip.duration;
    if (clip.pose)
        clip.pose(roundIsOver ? 1 : static_cast<float>(_time / clip.duration));

    const Seconds from = std::exchange(_cuedUntil, _time);
    for (const AnimatorClip::Cue& cue : clip.cues)
        if (cue.time > from && cue.time <= _time)
            Guarded(cue.call);

    if (!roundIsOver)
        return;
    if (clip.loop && clip.duration > 0s) {
        // The surplus carries over: at 0.5s a clip of 0.4s goes on from 0.1s, and a cue at 0.05s
        // is called in the next frame.
        _time = Seconds(std::fmod(_time.count(), clip.duration.count()));
        _cuedUntil = -1s;
    } else if (!clip.next.empty()) {
        Enter(clip.next);
    } else {
        _finished = true;
    }
}

} // namespace marnavo
