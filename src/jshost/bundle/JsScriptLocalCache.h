#pragma once

#include <string>

namespace marnavo {

// Keeps the last bundle on disk, enciphered, for a load that brings none.
class JsScriptLocalCache {
public:
    // Both are empty when nothing is cached.
    struct CachedScript {
        std::string hash;
        std::string script;
    };

    // Replaces the cached bundle. A hash that is no plain file name changes nothing. Throws when the disk fails.
    static void SaveScript(const std::string& script, const std::string& scriptHash);
    // Throws when its files are missing or broken.
    static CachedScript GetLatestScript();
    // Never throws.
    static void DeleteAllCachedScripts();
};

} // namespace marnavo
