#pragma once

#include <memory>
#include <string>

namespace marnavo {

class EnhancedCatalog;

// The last catalog that the server sent, as one file that is named by its hash.
class LocalizationLocalCache {
public:
    // Both are empty when nothing is cached.
    struct Entry {
        std::string hash;
        std::shared_ptr<const EnhancedCatalog> catalog;
    };

    static std::string localizationCachePath();

    // Saves nothing under a hash that is no plain file name.
    static void SaveLocalization(std::string_view catalog, const std::string& localizationHash);
    // Removes the files and leaves the stored hash, which then names a missing file.
    static void RemoveAlllocalizationCaches();
    // Makes the cache's folder, whatever its name says.
    static void EnsureLogPathExists();

    // Throws when the file is missing or damaged.
    static Entry GetLatestLocalization();
    // Logs that, forgets the broken entry, and answers as if nothing were cached.
    static Entry GetLatestLocalizationHashIfExists();
    // The stored hash when its file is there, else the empty text. Reads no catalog.
    static std::string GetLatestLocalizationHash();
};

} // namespace marnavo
