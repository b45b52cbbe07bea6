#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace marnavo {

struct SkeletonData;
class TextureKeeper;

// Sprites by name.
using Atlas = std::map<std::string, SpritePtr, std::less<>>;

// The files that ship with the game, laid out as content/art/FORMATS.md says. Each is read once and kept, across
// restarts too. Something that is missing gives an empty result in silence; something damaged logs an error as well.
class AssetStore {
public:
    // Until `Open` is called it reads the folder "assets" beside the program's own folder.
    static AssetStore& instance();

    // Forgets what it has read, unless the folder is the same.
    void Open(const std::string& folder);
    const std::string& folder() const { return _folder; }

    // With a window, what is read is soon drawn: the first page of an atlas, which holds what is shown most, is then
    // handed to the window's renderer from the moment the atlas is read, to be decoded on the dispatcher's pool. The
    // other pages hold what is seldom shown, and are decoded when first drawn. Empty without a window.
    void SetDecodingAhead(std::weak_ptr<TextureKeeper> renderer) { _decodingAhead = std::move(renderer); }

    std::shared_ptr<const Atlas> GetAtlas(const std::string& name);
    // With a window, has a later page decoded from now on, beside the first pages and ahead of none: for a picture
    // that the window's first frame shows, whose frame would otherwise wait for all of its decoding.
    void DecodeNow(const std::shared_ptr<const Texture>& page) const;
    SpritePtr GetSprite(const std::string& atlas, const std::string& name);
    // The path lies under skeletons/ and has no extension: "world/bakery_SkeletonData".
    std::shared_ptr<const SkeletonData> GetSkeleton(const std::string& path);
    // The path lies under sounds/ and has no extension: "others/tap".
    SoundClipPtr GetSound(const std::string& path);
    // The file of that name under texts/, whatever its extension.
    std::optional<std::string> GetText(const std::string& name) const;
    // Any file, by its path in the folder: "fonts/NotoSans-Regular.ttf".
    std::optional<std::string> GetFile(const std::string& path) const;
    // Where that file is, for a reader that takes a path and reads only what it needs.
    std::optional<std::string> PathOf(const std::string& path) const;

private:
    AssetStore();

    std::shared_ptr<const SkeletonData> LoadSkeleton(const std::string& path);

    std::string _folder;
    std::weak_ptr<TextureKeeper> _decodingAhead;
    std::map<std::string, std::shared_ptr<const Atlas>> _atlases;
    std::map<std::string, std::shared_ptr<const SkeletonData>> _skeletons;
};

} // namespace marnavo
