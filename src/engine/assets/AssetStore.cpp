/*
 * Finds atlases, skeletons, texts and sounds below one assets folder and turns them into objects
 * that callers share. Atlases and skeletons are loaded once and cached by name, failures included,
 * while texts, plain files and sounds are looked up anew at each call. A skeleton fetches its
 * sprites through GetSprite, so loading one can load atlases too. Changing the folder with Open
 * empties both caches.
 */
#include "engine/assets/AssetStore.h"

#include "base/Files.h"
#include "base/Ulvlogger.h"
#include "engine/assets/AtlasFile.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonData.h"

#include <SDL.h>
#include <filesystem>

namespace marnavo {
namespace {

namespace fs = std::filesystem;

// A skeleton name with this ending asks for an outlined copy of the skeleton named without it, not
// for a file of its own.
constexpr std::string_view outlineSuffix = "_white";

std::string DefaultFolder() {
    // SDL allocates this path, so it must be released with SDL_free. It can be null, and the
    // working directory then takes its place. A program in "/games/bin/" gets "/games/assets".
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    return (fs::path(programFolder ? programFolder.get() : "./") / "../assets").lexically_normal().string();
}

// Some names come from the server, and none may lead out of the folder.
bool StaysInside(const std::string& path) {
    // Refuses ".." anywhere in the text, so a harmless file name such as "a..b" is turned down
    // too.
    return path.find("..") == std::string::npos;
}

} // namespace

AssetStore::AssetStore() : _folder(DefaultFolder()) {}

AssetStore& AssetStore::instance() {
    static AssetStore store;
    return store;
}

void AssetStore::Open(const std::string& folder) {
    if (folder == _folder)
        return;
    _folder = folder;
    // Drops just the store's own share: atlases and skeletons already handed out live on with
    // their holders.
    _atlases.clear();
    _skeletons.clear();
}

std::optional<std::string> AssetStore::GetFile(const std::string& path) const {
    return StaysInside(path) ? ReadFile(_folder + "/" + path) : std::nullopt;
}

std::optional<std::string> AssetStore::PathOf(const std::string& path) const {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code unreadable;
    const std::string file = _folder + "/" + path;
    if (!StaysInside(path) || !fs::is_regular_file(file, unreadable))
        return std::nullopt;
    return file;
}

std::optional<std::string> AssetStore::GetText(const std::string& name) const {
    std::error_code noFolder;
    // The name is compared without the extension, so "rules" finds "rules.txt" as well as
    // "rules.xml"; with both present, the order of the directory decides. A missing folder gives
    // an empty loop.
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder + "/texts", noFolder))
        if (entry.path().stem() == name)
            return ReadFile(entry.path().string());
    return std::nullopt;
}

std::shared_ptr<const Atlas> AssetStore::GetAtlas(const std::string& name) {
    // The entry is made before loading and starts out null. A missing or damaged atlas therefore
    // stays null, and later calls neither read it nor log it again.
    const auto [entry, isNew] = _atlases.try_emplace(name);
    if (!isNew)
        return entry->second;
    try {
        std::vector<TexturePtr> pages;
        if (const auto text = GetFile("atlases/" + name + ".json"))
            entry->second = std::make_shared<Atlas>(ParseAtlas(*text, _folder + "/atlases", &pages));
        // Only the first page is prepared ahead. The weak pointer is empty when headless and
        // expires with the renderer, and the step is then skipped.
        if (const auto renderer = _decodingAhead.lock(); renderer && !pages.empty())
            renderer->Prepare(pages.front(), false);
    } catch (const std::exception& error) {
        Ulvlogger::LogErrorFormat("The atlas {0} is damaged: {1}", name, error.what());
    }
    return entry->second;
}

void AssetStore::DecodeNow(const std::shared_ptr<const Texture>& page) const {
    if (const auto renderer = _decodingAhead.lock(); renderer && page)
        renderer->Prepare(page, true);
}

SpritePtr AssetStore::GetSprite(const std::string& atlas, const std::string& name) {
    const auto sprites = GetAtlas(atlas);
    if (!sprites)
        return nullptr;
    const auto found = sprites->find(name);
    return found == sprites->end() ? nullptr : found->second;
}

std::shared_ptr<const SkeletonData> AssetStore::GetSkeleton(const std::string& path) {
    const auto [entry, isNew] = _skeletons.try_emplace(path);
    if (!isNew)
        return entry->second;
    try {
        // For an outline this calls GetSkeleton again and adds a second entry while this one is
        // held, so the map's iterators have to survive an insertion.
        entry->second = LoadSkeleton(path);
    } catch (const std::exception& error) {
        Ulvlogger::LogErrorFormat("The skeleton {0} is damaged: {1}", path, error.what());
    }
    return entry->second;
}

std::shared_ptr<const SkeletonData> AssetStore::LoadSkeleton(const std::string& path) {
    if (path.ends_with(outlineSuffix)) {
        // Going through GetSkeleton caches the plain skeleton as well: "crab_white" loads "crab"
        // first and derives its outline from that. If the plain one is missing or damaged, the
        // outline is null too.
        const auto plain = GetSkeleton(path.substr(0, path.size() - outlineSuffix.size()));
        return plain ? std::make_shared<SkeletonData>(plain->Outlined()) : nullptr;
    }
    const auto text = GetFile("skeletons/" + path + ".json");
    if (!text)
        return nullptr;

    const auto findSprite = [&](const std::string& atlas, const std::string& name) {
        SpritePtr sprite = GetSprite(atlas, name);
        // A missing sprite is only logged here, with the names needed to find it, and the parser
        // is handed null.
        if (!sprite)
            Ulvlogger::LogErrorFormat("The skeleton {0} needs the sprite {1}, which the atlas {2} lacks", path, name,
                                      atlas);
        return sprite;
    };
    auto data = std::make_shared<SkeletonData>(SkeletonData::Parse(*text, findSprite));
    data->name = path;
    return data;
}

// Prefers .ogg to .wav and makes a new clip at each call. "ui/click" looks for
// "sounds/ui/click.ogg", then for the .wav, and names the clip "click".
SoundClipPtr AssetStore::GetSound(const std::string& path) {
    for (const char* extension : {".ogg", ".wav"})
        if (const auto file = PathOf("sounds/" + path + extension))
            return std::make_shared<SoundClip>(fs::path(path).filename().string(), *file);
    return nullptr;
}

} // namespace marnavo
