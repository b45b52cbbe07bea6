/*
 * Plays animations on a figure's tracks and keeps its skin and the state of its slots. Play() and
 * Queue() fill the tracks, and Advance() moves them, starts what waits and raises the events.
 * Changes only mark the pose or bounds stale, to be worked out when asked for. Clips and skins are
 * plain pointers into the shared data, so they must not outlast it.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace marnavo {
namespace {

// Appends the names of the event keys from `from` up to `to`, and of those at `to` when the round ends there.
void CollectEvents(const SkeletonClip* clip, float from, float to, std::vector<std::string>& names) {
    if (!clip)
        return;
    // A key at 0.5 is left out of a step from 0.4 to 0.5 and raised by the next one, so it is not
    // heard twice. At the end of the clip there is no such next step, so a key exactly there is
    // included.
    for (const Keyframe<std::string>& key : clip->events)
        if (key.time >= from && (key.time < to || to >= clip->duration))
            names.push_back(key.value);
}

} // namespace

void Skeleton::SetData(SkeletonDataPtr data) {
    _data = std::move(data);
    // The entries point at clips in the old data, so they go with it.
    _tracks = {};
    SetSkin({});
    ResetSlots();
}

void Skeleton::SetSkin(std::string name) {
    _skinName = std::move(name);
    _skin = nullptr;
    if (_data) {
        const auto found = _data->skins.find(_skinName);
        // An unknown name shows the default skin, while skin() still returns the name asked for.
        _skin = found == _data->skins.end() ? &_data->defaultSkin : &found->second;
    }
    Invalidate();
}

Playback Skeleton::EntryFor(std::string animation, bool loop) const {
    Playback entry{.name = std::move(animation), .loop = loop};
    if (!_data)
        return entry;
    if (const auto found = _data->animations.find(entry.name); found != _data->animations.end())
        entry.clip = &found->second;
    return entry;
}

const Playback& Skeleton::Play(std::string animation, bool loop, int track) {
    Track& target = _tracks.at(static_cast<std::size_t>(track));
    target.waiting.clear();
    Invalidate();
    return target.current.emplace(EntryFor(std::move(animation), loop));
}

void Skeleton::Queue(std::string animation, bool loop, int track) {
    Track& target = _tracks.at(static_cast<std::size_t>(track));
    // A finished entry is no longer advanced, so anything queued behind it would never start.
    if (target.current && !target.current->finished)
        target.waiting.push_back(EntryFor(std::move(animation), loop));
    else
        Play(std::move(animation), loop, track);
}

const Playback* Skeleton::current(int track) const {
    const auto& entry = _tracks.at(static_cast<std::size_t>(track)).current;
    return entry ? &*entry : nullptr;
}

void Skeleton::Seek(float seconds, int track) {
    auto& entry = _tracks.at(static_cast<std::size_t>(track)).current;
    if (!entry)
        return;
    entry->time = seconds > 0 ? std::min(seconds, entry->duration()) : 0;
    // Seeking back from the end lets a finished animation play on. Seeking to the end does not
    // finish it: the next Advance() does, and raises OnCompleted.
    entry->finished = entry->finished && entry->time >= entry->duration();
    Invalidate();
}

void Skeleton::Advance(float seconds) {
    const float step = seconds * timeScale;
    // Written this way round so that NaN is turned away along with zero and negative steps.
    if (!(step > 0))
        return;
    for (Track& track : _tracks)
        if (track.current && !track.current->finished)
            AdvanceTrack(track, step);
}

// The track is brought up to date before anything is raised, because handlers change it.
void Skeleton::AdvanceTrack(Track& track, float seconds) {
    Playback& entry = *track.current;
    const float duration = entry.duration();
    const float reached = entry.time + seconds;
    std::vector<std::string> events;
    std::optional<Playback> completed;

    CollectEvents(entry.clip, entry.time, reached, events);
    entry.time = std::min(reached, duration);
    _poseIsStale = true;
    if (reached >= duration) {
        // Copied before the entry is replaced or wound back, so handlers receive the animation
        // that ended.
        completed = entry;
        if (!track.waiting.empty()) {
            // Starts at its own time 0; the overshoot is dropped. Its events at 0 come with the
            // next step.
            entry = std::move(track.waiting.front());
            track.waiting.erase(track.waiting.begin());
            _boundsAreStale = true;
        } else if (entry.loop && duration > 0) {
            // In a clip of 2 seconds, reaching 2.3 lands on 0.3 and adds the keys before 0.3.
            // Reaching 5 lands on 1 and still counts as one completion. A clip without length
            // finishes instead, as fmod by zero gives NaN.
            entry.time = std::fmod(reached, duration);
            CollectEvents(entry.clip, 0, entry.time, events);
        } else {
            entry.finished = true;
        }
    }

    // A handler may call SetData(), which could free the clip that the completed entry points to.
    const SkeletonDataPtr keepClipAlive = completed ? _data : nullptr;
    for (const std::string& name : events)
        OnEvent.RaiseGuarded(name);
    if (completed)
        OnCompleted.RaiseGuarded(*completed);
}

std::optional<std::size_t> Skeleton::FindSlot(std::string_view name) const {
    // ResetSlots() makes one state for each slot in the data, in the same order, so the index fits
    // both. Without data the loop does not run.
    for (std::size_t slot = 0; slot < _slots.size(); ++slot)
        if (_data->slots[slot].name == name)
            return slot;
    return std::nullopt;
}

void Skeleton::SetSlotColor(std::size_t slot, Color value) {
    _slots.at(slot).color = value;
    // A colour does not alter the bounds, so they are kept.
    _poseIsStale = true;
}

void Skeleton::SetAttachment(std::size_t slot, std::string_view name) {
    // at() throws on a bad index before it reaches the unchecked access below.
    SlotState& state = _slots.at(slot);
    const auto& attachments = _data->slots[slot].attachments;
    const auto found = attachments.find(name);
    state.attachment = found == attachments.end() ? SkeletonData::none : found->second;
    Invalidate();
}

bool Skeleton::HasAttachment(std::size_t slot) const {
    return std::ranges::find(Pose(), slot, &Piece::slot) != _pieces.end();
}

void Skeleton::ResetSlots() {
    _slots.clear();
    if (_data)
        for (const SkeletonData::Slot& slot : _data->slots)
            _slots.push_back({slot.color, slot.attachment});
    Invalidate();
}

} // namespace marnavo
