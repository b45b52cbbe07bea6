#include "ui/localization/LocalizationLocalCache.h"

#include "base/Files.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/UserPrefs.h"
#include "platform/Platform.h"
#include "ui/localization/EnhancedCatalog.h"

#include <filesystem>

namespace marnavo {
namespace {

constexpr char extension[] = ".localization";

std::string PathOf(const std::string& hash) {
    return LocalizationLocalCache::localizationCachePath() + "/" + hash + extension;
}

} // namespace

std::string LocalizationLocalCache::localizationCachePath() {
    return Platform::instance().dataFolder() + "/Localization";
}

void LocalizationLocalCache::SaveLocalization(std::string_view catalog, const std::string& localizationHash) {
    if (!IsPlainFileName(localizationHash))
        return;
    Ulvlogger::LogFormat("Caching localization to {0}.localization ...", localizationHash);
    RemoveAlllocalizationCaches();
    WriteFile(PathOf(localizationHash), catalog);
    UserPrefs::SetString(UserPrefs::prefKey::latest_localization_hash, localizationHash);
}

void LocalizationLocalCache::RemoveAlllocalizationCaches() {
    RemoveFilesOfKind(localizationCachePath(), {extension});
}

void LocalizationLocalCache::EnsureLogPathExists() {
    CreateFolders(localizationCachePath());
}

LocalizationLocalCache::Entry LocalizationLocalCache::GetLatestLocalization() {
    const std::string hash = UserPrefs::GetString(UserPrefs::prefKey::latest_localization_hash);
    if (Trim(hash).empty())
        return {};

    Ulvlogger::LogFormat("Trying to load local cached localization {0}.localization ...", hash);
    const auto bytes = IsPlainFileName(hash) ? ReadFile(PathOf(hash)) : std::nullopt;
    if (!bytes)
        throw CatalogError("The file " + hash + extension + " can't be read.");
    return {hash, std::make_shared<EnhancedCatalog>(*bytes)};
}

LocalizationLocalCache::Entry LocalizationLocalCache::GetLatestLocalizationHashIfExists() {
    try {
        return GetLatestLocalization();
    } catch (const CatalogError& error) {
        Ulvlogger::LogErrorFormat("Cached localization is broken. Will ignore. ({0})", error.what());
        return {};
    }
}

} // namespace marnavo
