#pragma once

#include "net/thrift/RecordsFwd.h"

#include <memory>
#include <optional>
#include <string>

namespace marnavo {

// Keeps the last rules script on disk under its hash, so that the server can leave it out of the load reply.
class ScriptLocalCache {
public:
    // Empty and null when nothing is cached.
    struct CachedScript {
        std::string hash;
        std::shared_ptr<script::Script> script;
    };

    // Replaces the cached script. A hash that is no plain file name caches nothing. Throws when the disk fails.
    static void SaveScript(const script::Script& script, const std::string& hash);
    // Throws when the file is missing or broken.
    static CachedScript GetLatestScript();
    // The hash only of a script that really reads. Never throws.
    static std::optional<std::string> GetLatestScriptHashIfExists();
    // Never throws.
    static void DeleteAllCachedScripts();
};

} // namespace marnavo
