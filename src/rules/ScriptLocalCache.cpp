/*
 * Stores the rules script in its serialized form under its hash, and reads the latest one back.
 * Saving and loading share one HashNamedCache, whose remembered hash leads to the script to load.
 */
#include "rules/ScriptLocalCache.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/resources/HashNamedCache.h"
#include "net/thrift/ScriptRecords.h"

namespace marnavo {
namespace {

constexpr char extension[] = ".script";

const HashNamedCache& cache() {
    static const HashNamedCache instance("Script", UserPrefs::prefKey::latest_script_hash, {extension});
    return instance;
}

} // namespace

void ScriptLocalCache::SaveScript(const script::Script& script, const std::string& hash) {
    // The hash becomes the file name, so one that cannot serve as such is refused before anything
    // is written.
    if (!HashNamedCache::IsUsable(hash)) {
        Ulvlogger::LogWarning("The script is not cached: its hash is not a plain file name.");
        return;
    }
    Ulvlogger::Log("Caching script to " + hash + ".script ...");
    cache().Save(hash, {script.Write()});
}

ScriptLocalCache::CachedScript ScriptLocalCache::GetLatestScript() {
    const std::string hash = cache().hash();
    // No remembered hash means nothing to load, and the result then has no script.
    if (hash.empty())
        return {};
    Ulvlogger::Log("Trying to load cached script " + hash + ".script ...");
    return {hash, Decode<script::Script>(cache().Read(hash, extension))};
}

// Loads and decodes the whole script just to answer with its hash, so a hash is given only for a
// script that can be read. GetLatestScript itself lets errors through; here they are logged and
// count as no script.
std::optional<std::string> ScriptLocalCache::GetLatestScriptHashIfExists() {
    try {
        if (CachedScript cached = GetLatestScript(); cached.script)
            return std::move(cached.hash);
    } catch (const std::exception& error) {
        Ulvlogger::LogErrorFormat("Cached script is broken. Will ignore. ({0})", Describe(error));
    }
    return std::nullopt;
}

// A failure is logged and not passed on, so the caller cannot tell it from success.
void ScriptLocalCache::DeleteAllCachedScripts() {
    try {
        cache().Clear();
    } catch (const std::exception& error) {
        Ulvlogger::LogErrorFormat("ScriptLocalCache.DeleteAllCachedScripts failed: {0}", Describe(error));
    }
}

} // namespace marnavo
