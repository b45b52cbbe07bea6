#pragma once

#include "core/LoadingStateHandler.h"
#include "engine/render/Sprite.h"

namespace marnavo {

class Image;

struct DynamicAsset {
    // Also the name of its file.
    std::string key;
    std::string url;
    bool shouldUpdate = false;
};

// Pictures that the server lists by key. Each is kept as a file, and fetched again when its address changes.
class DynamicAssetsManager : public LoadingStateHandler, public Singleton<DynamicAssetsManager> {
public:
    static Ref<DynamicAssetsManager> Instance() { return instance(); }

    // False when there is no such picture on disk; the image then keeps its own.
    bool setTexture(Image& image, const std::string& key) const;
    SpritePtr loadDynamicTexture(const std::string& key) const;

protected:
    void OnCreated() override;
    Task<> OnLoaderKilled() override;

private:
    Task<> Refresh();
    void AdoptServerList(const std::vector<DynamicAsset>& listed);
    Task<> Download(DynamicAsset asset);
    bool Store(const DynamicAsset& asset, const std::string& bytes) const;
    void SaveList() const;
    const DynamicAsset* Find(const std::string& key) const;

    std::string pathToSave;
    std::vector<DynamicAsset> dynamicAssetList;
};

} // namespace marnavo
