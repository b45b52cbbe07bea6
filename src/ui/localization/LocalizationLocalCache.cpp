/*
 * Keeps catalogs from the server on disk, in files named by their hash, and reads the latest one
 * back through the hash stored in the preferences. GetLatestLocalization throws on a damaged copy,
 * while GetLatestLocalizationHashIfExists catches that, clears the cache and returns an empty
 * entry, so its caller can turn to another source.
 */
#include "ui/localization/LocalizationLocalCache.h"

#include "base/Files.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/resources/HashNamedCache.h"
#include "ui/localization/EnhancedCatalog.h"

#include <filesystem>

namespace marnavo {
namespace {

constexpr char extension[] = ".localization";

const HashNamedCache& cache() {
    static const HashNamedCache instance("Localization", UserPrefs::prefKey::latest_localization_hash, {extension});
    return instance;
}

} // namespace

std::string LocalizationLocalCache::localizationCachePath() {
    return cache().folder();
}

void LocalizationLocalCache::SaveLocalization(std::string_view catalog, const std::string& localizationHash) {
    // A catalog with an unusable hash is not stored; the caller can still install it for this
    // session.
    if (!HashNamedCache::IsUsable(localizationHash))
        return;
    Ulvlogger::LogFormat("Caching localization to {0}.localization ...", localizationHash);
    cache().Save(localizationHash, {std::string(catalog)});
}

void LocalizationLocalCache::RemoveAlllocalizationCaches() {
    RemoveFilesOfKind(localizationCachePath(), {extension});
}

void LocalizationLocalCache::EnsureLogPathExists() {
    CreateFolders(localizationCachePath());
}

std::string LocalizationLocalCache::GetLatestLocalizationHash() {
    return cache().hashOfWholeEntry();
}

LocalizationLocalCache::Entry LocalizationLocalCache::GetLatestLocalization() {
    const std::string hash = UserPrefs::GetString(UserPrefs::prefKey::latest_localization_hash);
    // No stored hash means that nothing was cached, which is an ordinary case and gives an empty
    // entry, not an exception.
    if (Trim(hash).empty())
        return {};

    Ulvlogger::LogFormat("Trying to load local cached localization {0}.localization ...", hash);
    if (!HashNamedCache::IsUsable(hash))
        throw CatalogError("The file " + hash + extension + " can't be read.");
    try {
        return {hash, std::make_shared<EnhancedCatalog>(cache().Read(hash, extension))};
    } catch (const std::runtime_error& error) {
        throw CatalogError(error.what());
    }
}

LocalizationLocalCache::Entry LocalizationLocalCache::GetLatestLocalizationHashIfExists() {
    try {
        return GetLatestLocalization();
    } catch (const CatalogError& error) {
        Ulvlogger::LogErrorFormat("Cached localization is broken. Will ignore. ({0})", error.what());
    }
    // The server is offered the stored hash, and would never send again a catalog that reads no more.
    try {
        // Clearing may fail as well. That is only logged, because the empty entry returned below
        // is enough for the caller to go on.
        cache().Clear();
    } catch (const std::exception& error) {
        Ulvlogger::LogWarning("The broken cached localization stays: " + Describe(error));
    }
    return {};
}

} // namespace marnavo
