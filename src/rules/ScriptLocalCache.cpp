#include "rules/ScriptLocalCache.h"

#include "base/Files.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/UserPrefs.h"
#include "net/thrift/ScriptRecords.h"
#include "platform/Platform.h"

namespace marnavo {

namespace {

constexpr auto hashKey = UserPrefs::prefKey::latest_script_hash;

std::string ScriptCachePath() {
    return Platform::instance().dataFolder() + "/Script";
}

std::string PathOf(const std::string& hash) {
    return ScriptCachePath() + "/" + hash + ".script";
}

// The hash comes from outside, and must not be able to name a file elsewhere.
bool IsUsable(const std::string& hash) {
    return !Trim(hash).empty() && IsPlainFileName(hash);
}

void RemoveAllScriptCacheFiles() {
    RemoveFilesOfKind(ScriptCachePath(), {".script"});
}

} // namespace

void ScriptLocalCache::SaveScript(const script::Script& script, const std::string& hash) {
    if (!IsUsable(hash)) {
        Ulvlogger::LogWarning("The script is not cached: its hash is not a plain file name.");
        return;
    }
    Ulvlogger::Log("Caching script to " + hash + ".script ...");
    const std::string bytes = script.Write();
    RemoveAllScriptCacheFiles();
    WriteFile(PathOf(hash), bytes);
    UserPrefs::SetString(hashKey, hash);
}

ScriptLocalCache::CachedScript ScriptLocalCache::GetLatestScript() {
    const std::string hash = UserPrefs::GetString(hashKey, "");
    if (!IsUsable(hash))
        return {};
    Ulvlogger::Log("Trying to load cached script " + hash + ".script ...");
    const auto bytes = ReadFile(PathOf(hash));
    if (!bytes)
        throw std::runtime_error("Could not read " + PathOf(hash));
    return {hash, Decode<script::Script>(*bytes)};
}

std::optional<std::string> ScriptLocalCache::GetLatestScriptHashIfExists() {
    try {
        if (CachedScript cached = GetLatestScript(); cached.script)
            return std::move(cached.hash);
    } catch (const std::exception& error) {
        Ulvlogger::LogErrorFormat("Cached script is broken. Will ignore. ({0})", Describe(error));
    }
    return std::nullopt;
}

void ScriptLocalCache::DeleteAllCachedScripts() {
    try {
        UserPrefs::DeleteKey(hashKey);
        RemoveAllScriptCacheFiles();
    } catch (const std::exception& error) {
        Ulvlogger::LogErrorFormat("ScriptLocalCache.DeleteAllCachedScripts failed: {0}", Describe(error));
    }
}

} // namespace marnavo
