// The half of `Skeleton` that turns tracks into pictures.

#include "engine/render/DrawList.h"
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <limits>

namespace marnavo {
namespace {

// Gives the end when the time is at or past the last key, and the beginning when it is before the
// first or there are no keys.
template <class T>
auto FirstKeyAfter(const std::vector<Keyframe<T>>& keys, float time) {
    return std::ranges::find_if(keys, [time](const Keyframe<T>& key) { return key.time > time; });
}

// Needs at least one key. The first value holds before the first key and the last one after the
// last. Between keys at 1 and 2 with values 10 and 20, a linear ease gives 12.5 at 1.25. The
// divisor is above zero, as previous.time <= time < next->time.
template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float time) {
    const auto next = FirstKeyAfter(keys, time);
    if (next == keys.begin())
        return next->value;
    const Keyframe<T>& previous = *(next - 1);
    if (next == keys.end())
        return previous.value;
    return Lerp(previous.value, next->value,
                Eased(previous.ease, (time - previous.time) / (next->time - previous.time)));
}

// Moves and turns add to the rest pose and scales multiply it. Each starts from `rest`, not from
// `bone`, so a later track replaces what an earlier one set instead of adding to it. A channel
// without keys is left alone.
void Apply(const SkeletonClip::BoneKeys& keys, float time, const SkeletonData::Bone& rest, SkeletonData::Bone& bone) {
    if (!keys.move.empty())
        bone.position = rest.position + Sample(keys.move, time);
    if (!keys.rotate.empty())
        bone.rotation = rest.rotation + Sample(keys.rotate, time);
    if (!keys.scale.empty()) {
        const Vec2 scale = Sample(keys.scale, time);
        bone.scale = {rest.scale.x * scale.x, rest.scale.y * scale.y};
    }
}

void Apply(const SkeletonClip::SlotKeys& keys, float time, Color& color, int& attachment) {
    if (!keys.color.empty())
        color = Sample(keys.color, time);
    // Numbers can't be blended, so the last key reached holds. Before the first key the slot keeps
    // what it had.
    if (const auto next = FirstKeyAfter(keys.attachment, time); next != keys.attachment.begin())
        attachment = (next - 1)->value;
}

// Parents come before their children, so a parent's place is ready when it is needed.
void PlaceBones(const std::vector<SkeletonData::Bone>& bones, std::vector<Affine>& places) {
    places.clear();
    for (const SkeletonData::Bone& bone : bones) {
        const Affine local = Affine::Placing(bone.position, bone.rotation, bone.scale);
        places.push_back(bone.parent == SkeletonData::none ? local
                                                           : places[static_cast<std::size_t>(bone.parent)] * local);
    }
}

} // namespace

const std::vector<Skeleton::Piece>& Skeleton::Pose() const {
    if (_poseIsStale) {
        _poseIsStale = false;
        _pieces.clear();
        _bounds = {};
        _boundsAreStale = false;
        if (_data)
            ComputePose();
    }
    return _pieces;
}

void Skeleton::ComputePose() const {
    // Shared by all skeletons, so that posing thousands allocates nothing and stays in the cache.
    static std::vector<SkeletonData::Bone> bones;
    static std::vector<SlotState> slots;
    static std::vector<Affine> places;

    bones = _data->bones;
    slots = _slots;
    for (const Track& track : _tracks) {
        if (!track.current || !track.current->clip)
            continue;
        const float time = track.current->time;
        for (const SkeletonClip::BoneKeys& keys : track.current->clip->bones)
            Apply(keys, time, _data->bones[keys.bone], bones[keys.bone]);
        for (const SkeletonClip::SlotKeys& keys : track.current->clip->slots)
            Apply(keys, time, slots[keys.slot].color, slots[keys.slot].attachment);
    }
    PlaceBones(bones, places);

    constexpr float far = std::numeric_limits<float>::max();
    Vec2 low{far, far};
    Vec2 high{-far, -far};
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        // `none` turns into the largest size_t, so one comparison skips both it and numbers past
        // the skin's end.
        const auto attachment = static_cast<std::size_t>(slots[slot].attachment);
        if (attachment >= _skin->size() || !(*_skin)[attachment].sprite)
            continue;
        const SkeletonData::Picture& picture = (*_skin)[attachment];
        const Affine place = places[_data->slots[slot].bone] * picture.onBone;
        // The piece only borrows the sprite from the skin. Pieces keep the order of the slots, and
        // Draw passes them on in it.
        _pieces.push_back({picture.sprite.get(), place, picture.color * slots[slot].color, slot});

        const Rect box = place.MapBounds(picture.sprite->bounds());
        low = {std::min(low.x, box.x), std::min(low.y, box.y)};
        high = {std::max(high.x, box.x + box.width), std::max(high.y, box.y + box.height)};
    }
    // Without pieces the corners are still inside out, so the bounds stay empty.
    if (!_pieces.empty())
        _bounds = {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Pose() recomputes only a stale pose, so stale bounds must come with a stale pose.
Rect Skeleton::bounds() const {
    if (_boundsAreStale)
        Pose();
    // A box from 1 to 3 becomes one from -3 to -1.
    return mirrored ? Rect{-_bounds.x - _bounds.width, _bounds.y, _bounds.width, _bounds.height} : _bounds;
}

void Skeleton::Draw(DrawList& list, const Affine& toPixels, Color tint) const {
    // The flip applies first, about the skeleton's own origin, so the pose is the same either way.
    const Affine whole = mirrored ? toPixels * Affine::Scaling(-1, 1) : toPixels;
    const Color overall = color * tint;
    for (const Piece& piece : Pose())
        list.AddSprite(*piece.sprite, whole * piece.place, Pixel::From(piece.color * overall));
}

} // namespace marnavo
