/*
 * Looks up texts, templates, skeletons, sounds and sprites by name, mostly by building a path from
 * the kind and the name and asking the asset store. Texts and poolable instances are also
 * remembered here, in one shared Resources state. A failed lookup is logged and gives null, so
 * callers have to check the result.
 */
#include "core/resources/ResourceManager.h"

#include "base/ProcessState.h"
#include "base/Ulvlogger.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "rules/ScriptEngine.h"

namespace marnavo {
namespace {

struct Resources {
    // An entry without a value records that the text is missing, so the store isn't asked again.
    std::map<std::string, std::optional<std::string>> textAssets;
    // An instance goes with its scene, which empties its entry.
    std::map<std::string, Ref<Node>> instantiatedPrefabs;
    std::set<std::string> reportedMissing;
};

Resources& resources() {
    return ProcessState<Resources>();
}

// insert() reports true only for a path not seen before, so a lookup repeated every frame logs a
// single error.
void ReportMissingOnce(const std::string& path) {
    if (resources().reportedMissing.insert(path).second)
        Ulvlogger::LogError(path + " not found.");
}

// False as long as there is no script engine or it has no script, so early lookups get the usual
// pictures.
bool isNewShopEnabled() {
    const auto engine = ScriptEngine::instance();
    return engine && engine->Script() && engine->EvaluateFormula("is_new_shop_enabled").AsBool();
}

std::string NameInThisShop(const std::string& name) {
    constexpr std::pair<std::string_view, const char*> newShopNames[] = {
        {"gem", "new-gem"},       {"money", "new-coin"},    {"bundle", "exchange-bundle-new"},
        {"gold-0", "gold-0-new"}, {"gold-1", "gold-1-new"},
    };
    // The name is compared first, so the formula is evaluated only for the five names above. With
    // the new shop on, "gem" becomes "new-gem", while "gold-2" stays as it is.
    for (const auto& [usual, renamed] : newShopNames)
        if (name == usual && isNewShopEnabled())
            return renamed;
    return name;
}

} // namespace

// The pointer leads into a map node, which later insertions don't move.
const std::string* ResourceManager::GetTextAsset(const std::string& name) {
    const auto [entry, isNew] = resources().textAssets.try_emplace(name);
    auto& bytes = entry->second;
    if (isNew)
        bytes = AssetStore::instance().GetText(name);
    if (!bytes)
        ReportMissingOnce("Texts/" + name);
    return bytes ? &*bytes : nullptr;
}

// Works before the first lookup, which then never asks the store, and also after a failed one. A
// pointer handed out earlier sees the new bytes, but pointers into the old text must not be kept.
void ResourceManager::ReplaceTextAsset(const std::string& name, std::string bytes) {
    resources().textAssets[name] = std::move(bytes);
}

const Template* ResourceManager::GetPrefab(const std::string& name, PrefabType type) {
    const Template* prefab = Template::Find(EnumName(type), name);
    if (!prefab)
        ReportMissingOnce("Prefabs/" + EnumName(type) + "/" + name);
    return prefab;
}

// Null when the template is missing. For a poolable one, type and parent matter only when the
// instance is made: the pool goes by name alone, and later calls return what it holds.
Ref<Node> ResourceManager::InstantiatePrefab(const std::string& name, PrefabType type, bool poolable, Node* parent) {
    if (poolable) {
        // The reference stays valid during the nested call, even if that adds other entries to the
        // map. A failed attempt leaves the entry null, so the next call tries again.
        Ref<Node>& pooled = resources().instantiatedPrefabs[name];
        if (!pooled)
            pooled = InstantiatePrefab(name, type, false, parent);
        return pooled;
    }
    const Template* prefab = GetPrefab(name, type);
    return prefab ? &prefab->Instantiate(parent ? *parent : World::current().activeScene()) : nullptr;
}

std::shared_ptr<const SkeletonData> ResourceManager::GetSkeleton(const std::string& name, SkeletonType type,
                                                                 bool isOutline) {
    // A white outline of "fox" in the world is looked up as "world/fox_SkeletonData_white".
    const std::string path = EnumName(type) + "/" + name + "_SkeletonData" + (isOutline ? "_white" : "");
    auto skeleton = AssetStore::instance().GetSkeleton(path);
    if (!skeleton)
        ReportMissingOnce("Skeletons/" + path);
    return skeleton;
}

SoundClipPtr ResourceManager::GetAudio(const std::string& name, AudioType type) {
    const std::string path = EnumName(type) + "/" + name;
    auto clip = AssetStore::instance().GetSound(path);
    if (!clip)
        Ulvlogger::LogError("Sounds/" + path + " not found.");
    return clip;
}

std::shared_ptr<const Atlas> ResourceManager::GetSpritesSheet(AtlasName atlas) {
    auto sprites = AssetStore::instance().GetAtlas(EnumName(atlas));
    if (!sprites)
        Ulvlogger::LogError("Images/" + EnumName(atlas) + " not found.");
    return sprites;
}

SpritePtr ResourceManager::GetSprite(const std::string& name, AtlasName atlas) {
    // The warning below names this picture, which may differ from the one asked for.
    const std::string wanted = NameInThisShop(name);
    auto sprite = AssetStore::instance().GetSprite(EnumName(atlas), wanted);
    if (!sprite)
        Ulvlogger::LogWarning("Sprite " + wanted + " Does not exist in Images/" + EnumName(atlas) + ".");
    return sprite;
}

} // namespace marnavo
