#pragma once

#include "engine/render/Affine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace marnavo {

template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    // Leads to the next key.
    Ease ease = Ease::linear;
};

// One named animation of a skeleton. Keys are in order of time.
struct SkeletonClip {
    struct BoneKeys {
        std::size_t bone = 0;
        std::vector<Keyframe<Vec2>> move;
        std::vector<Keyframe<float>> rotate;
        std::vector<Keyframe<Vec2>> scale;
    };

    struct SlotKeys {
        std::size_t slot = 0;
        std::vector<Keyframe<Color>> color;
        std::vector<Keyframe<int>> attachment;
    };

    float duration = 0;
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
    std::vector<Keyframe<std::string>> events;
};

// What all figures of one kind share. Lengths are in units; content/art/FORMATS.md describes the file.
struct SkeletonData {
    static constexpr int none = -1;

    struct Bone {
        // Comes before this bone.
        int parent = none;
        Vec2 position{0, 0};
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    struct Slot {
        std::string name;
        std::size_t bone = 0;
        Color color{1, 1, 1, 1};
        int attachment = none;
        bool outlined = true;
        // An attachment's number is unique within the skeleton.
        std::map<std::string, int, std::less<>> attachments;
    };

    struct Picture {
        SpritePtr sprite;
        Affine onBone;
        Color color{1, 1, 1, 1};
    };

    // By attachment number. The default skin's pictures are filled in; one without a sprite shows nothing.
    using Skin = std::vector<Picture>;
    using SpriteFinder = std::function<SpritePtr(const std::string& atlas, const std::string& name)>;

    // Throws a `std::exception` that says what is wrong with the text.
    static SkeletonData Parse(std::string_view json, const SpriteFinder& findSprite);

    // The same figure as a white silhouette.
    SkeletonData Outlined() const;

    std::string name;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    Skin defaultSkin;
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, SkeletonClip, std::less<>> animations;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

} // namespace marnavo
