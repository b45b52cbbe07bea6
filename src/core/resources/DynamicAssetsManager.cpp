/*
 * Keeps a list of pictures named by the server, with their files on disk, and turns those files
 * into sprites on request. At creation the list of an earlier run is read from the preferences, so
 * its pictures can be shown before the server answers. Once the loader is gone, a refresh takes
 * over the server's list, downloads what is new or has moved, and stores the list last. The list
 * decides what may be shown: a file whose key is not in it is ignored.
 */
#include "core/resources/DynamicAssetsManager.h"

#include "base/Files.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/UserPrefs.h"
#include "core/net/ServerLink.h"
#include "engine/render/Bitmap.h"
#include "engine/widgets/Image.h"
#include "net/http/HttpTransport.h"
#include "platform/Platform.h"

#include <filesystem>

#include <nlohmann/json.hpp>

namespace marnavo {
namespace {

using Json = nlohmann::ordered_json;

// The pictures are banners and the loading page's background. A larger one would take hundreds of megabytes once
// decoded, whatever its size on the wire.
constexpr int largestSide = 4096;

bool FolderExists(const std::string& path) {
    std::error_code unknown;
    return std::filesystem::is_directory(path, unknown);
}

// A missing or non-string field gives the empty text, and so does an entry that is not an object,
// since contains() is false for it.
std::string TextOf(const Json& entry, const char* name) {
    return entry.contains(name) && entry[name].is_string() ? entry[name].get<std::string>() : "";
}

// Empty when the text is no JSON list. A key names a file, so one that could lead out of the folder is left out.
std::optional<std::vector<DynamicAsset>> ParseList(const std::string& text) {
    // With false as the last argument, bad JSON gives a discarded value instead of an exception.
    // That is no array, so it ends in nullopt, as does the empty text of a first start.
    const Json list = Json::parse(text, nullptr, false);
    if (!list.is_array())
        return std::nullopt;
    std::vector<DynamicAsset> assets;
    for (const Json& entry : list) {
        // Only key and url are read back. The stored shouldUpdate is ignored and starts as false,
        // because AdoptServerList works it out anew.
        const DynamicAsset asset{TextOf(entry, "key"), TextOf(entry, "url")};
        if (!IsPlainFileName(asset.key))
            Ulvlogger::LogWarning("dynamic asset key is not a plain file name: " + asset.key);
        else if (!asset.url.empty())
            assets.push_back(asset);
    }
    return assets;
}

} // namespace

void DynamicAssetsManager::OnCreated() {
    pathToSave = Platform::instance().dataFolder() + "/Resources";
    if (auto stored = ParseList(UserPrefs::GetString(UserPrefs::prefKey::dynamic_assets)))
        dynamicAssetList = *std::move(stored);
    LoadingStateHandler::OnCreated();
}

// A refresh that fails must not stop the loading, so its exceptions end here. They include the
// NetworkRequestException of a request that got a 429 or ran out of tries.
Task<> DynamicAssetsManager::OnLoaderKilled() {
    try {
        co_await Refresh();
    } catch (const std::exception& error) {
        Ulvlogger::LogWarning(std::string("error in dynamic asset ") + error.what());
    }
}

bool DynamicAssetsManager::setTexture(Image& image, const std::string& key) const {
    // A picture that the server never listed leaves the built-in one, as it should.
    if (!Find(key))
        return false;
    const SpritePtr sprite = loadDynamicTexture(key);
    if (!sprite) {
        Ulvlogger::LogWarning("failed to load the" + key + "texture from Resources.");
        return false;
    }
    image.SetSprite(sprite);
    return true;
}

// Reads the file anew on each call. A key that is not listed gives null without a log entry, while
// a listed one whose file is missing or unreadable is logged.
SpritePtr DynamicAssetsManager::loadDynamicTexture(const std::string& key) const {
    if (!Find(key))
        return nullptr;
    if (!FolderExists(pathToSave)) {
        Ulvlogger::LogWarning("dynamic assets directory does not exist");
        return nullptr;
    }
    const std::string path = pathToSave + "/" + key;
    const auto bytes = ReadFile(path);
    if (!bytes) {
        Ulvlogger::LogWarning("dynamic asset file does not exist in path " + path);
        return nullptr;
    }
    SpritePtr sprite = Sprite::FromPicture(*bytes, largestSide, {0, 0});
    if (!sprite)
        Ulvlogger::LogWarning("failed to load dynamic asset from: " + path + " with message it is not a picture");
    return sprite;
}

const DynamicAsset* DynamicAssetsManager::Find(const std::string& key) const {
    const auto found = std::ranges::find(dynamicAssetList, key, &DynamicAsset::key);
    return found == dynamicAssetList.end() ? nullptr : &*found;
}

// Each early return leaves the current list and its files in use, both in memory and in the
// preferences.
Task<> DynamicAssetsManager::Refresh() {
    const NetworkResult result =
        co_await ServerLink::SendAPIRequestAsync({.url = AppController::baseURL() + AppConfig::DEF_DYNAMIC_ASSETS});
    if (result.status != NetworkResultStatus::Ok)
        co_return Ulvlogger::LogWarningFormat("dynamic asset fetch graphics request failed (status: {0} response: {1}",
                                              result.status, HttpStatus::Name(result.response));
    if (result.data.empty())
        co_return Ulvlogger::LogWarning("dynamic asset json from server is empty");
    const auto listed = ParseList(result.data);
    if (!listed)
        co_return Ulvlogger::LogWarning("failed to parse dynamic asset server JSON data.");

    // From here on the new list is in force. A picture whose address changed still loads from its
    // old file until the download overwrites that.
    AdoptServerList(*listed);
    std::vector<Task<>> downloads;
    // Goes over a copy, because a failed download erases from dynamicAssetList, which would
    // invalidate the iterators if it ended before this loop. The copy is gone after the loop, so
    // Download takes its asset by value.
    for (const DynamicAsset& asset : std::vector(dynamicAssetList))
        if (asset.shouldUpdate)
            downloads.push_back(Download(asset));
    for (const Task<>& download : downloads)
        co_await download;
    // Only now, so that a refresh which is cut short is done again at the next start.
    SaveList();
}

// With "a" known at address 1, a list of "a" at address 2 and "b" at address 3 marks both for
// download, while "a" at address 1 stays unmarked. The comparison needs the old list, so that is
// replaced only at the end. Assets that the server no longer lists drop out.
void DynamicAssetsManager::AdoptServerList(const std::vector<DynamicAsset>& listed) {
    std::vector<DynamicAsset> adopted = listed;
    for (DynamicAsset& asset : adopted) {
        const DynamicAsset* known = Find(asset.key);
        asset.shouldUpdate = !known || known->url != asset.url;
    }
    dynamicAssetList = std::move(adopted);
}

// On failure the asset leaves the list, so SaveList doesn't record its new address and the next
// refresh sees it as unknown. Until then its key gives no picture, even if an older file is still
// there.
Task<> DynamicAssetsManager::Download(DynamicAsset asset) {
    const HttpResponse response = co_await HttpTransport::instance().Send({.url = asset.url, .followRedirects = true});
    if (!response.succeeded())
        Ulvlogger::LogWarningFormat("failed to fetch image from {0} with status {1} with result {2}", asset.url,
                                    response.code, response.error);
    else if (Store(asset, response.body))
        co_return;
    // An asset that is not known is fetched again at the next start.
    std::erase_if(dynamicAssetList, [&](const DynamicAsset& known) { return known.url == asset.url; });
}

// False, after a log entry, when the bytes can't be decoded or written. Download then drops the
// asset.
bool DynamicAssetsManager::Store(const DynamicAsset& asset, const std::string& bytes) const {
    const std::string path = pathToSave + "/" + asset.key;
    if (!FolderExists(pathToSave))
        Ulvlogger::LogInfo("dynamic assets directory does not exist");
    try {
        // Decoding comes before writing, so bytes that are no picture never replace a good file.
        // The limit is the one used for loading, and at four bytes a pixel it allows 4096 * 4096 *
        // 4 bytes, or 64 MiB.
        const auto picture = Bitmap::Decode(bytes, largestSide);
        if (!picture)
            throw std::runtime_error("it is not a picture of at most " + std::to_string(largestSide) +
                                     " pixels a side");
        // Written as PNG whatever format arrived, under the key as it is, without an added
        // extension.
        WriteFile(path, picture->EncodePng());
        return true;
    } catch (const std::exception& error) {
        Ulvlogger::LogWarning("failed to save dynamic asset to: " + path + " with message " + error.what());
        return false;
    }
}

// Replaces the stored list as a whole. Run before the downloads end, it would record new addresses
// for files that still hold the old pictures, and the next refresh would skip them.
void DynamicAssetsManager::SaveList() const {
    Json list = Json::array();
    for (const auto& [key, url, shouldUpdate] : dynamicAssetList)
        list.push_back({{"key", key}, {"url", url}, {"shouldUpdate", shouldUpdate}});
    Ulvlogger::Log("dynamic asset saved to UserPref: " + list.dump());
    UserPrefs::SetString(UserPrefs::prefKey::dynamic_assets, list.dump());
}

} // namespace marnavo
