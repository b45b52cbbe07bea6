#pragma once

#include "base/Event.h"
#include "engine/skeleton/SkeletonData.h"

#include <array>
#include <optional>

namespace marnavo {

class DrawList;

// An animation's place on a track.
struct Playback {
    std::string name;
    bool loop = false;
    // Seconds into the current round.
    float time = 0;
    // Null when the skeleton has no such animation, which then lasts no time and moves nothing.
    const SkeletonClip* clip = nullptr;
    // Has played to its end, and holds its last pose.
    bool finished = false;

    float duration() const { return clip ? clip->duration : 0; }
};

// One animated figure. The pose is worked out only when it is asked for, so one that is not seen costs nothing.
// Without data it accepts every call and shows nothing.
class Skeleton {
public:
    static constexpr int trackCount = 3;

    const SkeletonDataPtr& data() const { return _data; }
    // Starts afresh: default skin, empty tracks, slots at rest. Colour, mirroring and subscriptions stay.
    void SetData(SkeletonDataPtr data);

    const std::string& skin() const { return _skinName; }
    void SetSkin(std::string name);

    // Replaces whatever plays or waits on the track. What a higher track keys hides the lower ones.
    const Playback& Play(std::string animation, bool loop, int track = 0);
    // Follows the track's last animation; a looping one gives way at the end of its round.
    void Queue(std::string animation, bool loop, int track = 0);
    // Null while the track is empty.
    const Playback* current(int track = 0) const;
    // Raises no event. Does nothing on an empty track.
    void Seek(float seconds, int track = 0);
    void Advance(float seconds);

    std::size_t slotCount() const { return _slots.size(); }
    std::optional<std::size_t> FindSlot(std::string_view name) const;
    // A slot keeps what it is given here wherever no animation keys it.
    Color slotColor(std::size_t slot) const { return _slots.at(slot).color; }
    void SetSlotColor(std::size_t slot, Color value);
    // An unknown or empty name empties the slot.
    void SetAttachment(std::size_t slot, std::string_view name);
    // Whether the slot shows a picture in the current pose.
    bool HasAttachment(std::size_t slot) const;
    // Gives every slot its rest colour and attachment back.
    void ResetSlots();

    // In units, around the pose that was last drawn or set.
    Rect bounds() const;
    // `toPixels` takes units.
    void Draw(DrawList& list, const Affine& toPixels, Color tint = {1, 1, 1, 1}) const;

    Color color{1, 1, 1, 1};
    bool mirrored = false;
    float timeScale = 1;

    // At the end of an animation, and of each round of a looping one. Handlers may play another.
    Event<const Playback&> OnCompleted;
    // Carries the name of an event key that was passed.
    Event<const std::string&> OnEvent;

private:
    struct Track {
        std::optional<Playback> current;
        std::vector<Playback> waiting;
    };

    struct SlotState {
        Color color;
        int attachment = SkeletonData::none;
    };

    // A picture of the current pose.
    struct Piece {
        const Sprite* sprite;
        Affine place;
        Color color;
        std::size_t slot;
    };

    Playback EntryFor(std::string animation, bool loop) const;
    void AdvanceTrack(Track& track, float seconds);
    void Invalidate() { _poseIsStale = _boundsAreStale = true; }
    const std::vector<Piece>& Pose() const;
    void ComputePose() const;

    SkeletonDataPtr _data;
    const SkeletonData::Skin* _skin = nullptr;
    std::vector<SlotState> _slots;
    mutable std::vector<Piece> _pieces;
    mutable Rect _bounds;
    mutable bool _poseIsStale = false;
    mutable bool _boundsAreStale = false;
    std::array<Track, trackCount> _tracks;
    std::string _skinName;
};

} // namespace marnavo
