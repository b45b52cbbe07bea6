#pragma once

#include "core/resources/ResourceKinds.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Node.h"

namespace marnavo {

class Template;

// The game's way to what ships with it. Whatever is missing is logged and comes back empty.
class ResourceManager {
public:
    using PrefabType = marnavo::PrefabType;
    using SkeletonType = marnavo::SkeletonType;
    using AudioType = marnavo::AudioType;
    using AtlasName = marnavo::AtlasName;

    // Its raw bytes, which stay where they are for the life of the process; null when it is missing.
    static const std::string* GetTextAsset(const std::string& name);
    // Stands in for the asset of that name from now on.
    static void ReplaceTextAsset(const std::string& name, std::string bytes);

    static const Template* GetPrefab(const std::string& name, PrefabType type);
    // A poolable template has one instance, which every call returns until the game restarts. A new instance is made
    // under `parent`, or else at the top of the main scene.
    static Ref<Node> InstantiatePrefab(const std::string& name, PrefabType type, bool poolable = false,
                                       Node* parent = nullptr);

    // The same, giving the component that the instance carries.
    template <class T>
    static Ref<T> InstantiatePrefab(const std::string& name, PrefabType type, bool poolable = false,
                                    Node* parent = nullptr) {
        const Ref<Node> instance = InstantiatePrefab(name, type, poolable, parent);
        return instance ? instance->Get<T>() : nullptr;
    }

    static std::shared_ptr<const SkeletonData> GetSkeleton(const std::string& name, SkeletonType type,
                                                           bool isOutline = false);
    static SoundClipPtr GetAudio(const std::string& name, AudioType type);
    static std::shared_ptr<const Atlas> GetSpritesSheet(AtlasName atlas);
    // With the new shop switched on in the rules, the currencies have other pictures.
    static SpritePtr GetSprite(const std::string& name, AtlasName atlas = AtlasName::gui);
};

} // namespace marnavo
