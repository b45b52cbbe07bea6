/*
 * Reads one file through the asset store and hands the outcome to listeners, the bytes through
 * Complete or a message through Error.
 */
#include "core/resources/StreamingAssetLoader.h"

#include "engine/assets/AssetStore.h"

namespace marnavo {

// Listeners must be added before the call, because the event is raised inside it.
void StreamingAssetLoader::LoadFile(const std::string& file) {
    const AssetStore& assets = AssetStore::instance();
    if (auto bytes = assets.GetFile(file))
        Complete.Raise(this, {.result = *std::move(bytes)});
    else
        Error.Raise(this, {.error = "Cannot read " + assets.folder() + "/" + file});
}

} // namespace marnavo
