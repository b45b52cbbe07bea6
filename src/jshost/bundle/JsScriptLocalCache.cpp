#include "jshost/bundle/JsScriptLocalCache.h"

#include "base/Files.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/UserPrefs.h"
#include "core/config/AppConfig.h"
#include "jshost/bundle/SimpleAESEncryption.h"
#include "platform/Platform.h"

namespace marnavo {
namespace {

constexpr auto hashKey = UserPrefs::prefKey::latest_js_script_hash;

std::string scriptCachePath() {
    return Platform::instance().dataFolder() + "/Script2/";
}

std::string ReadCacheFile(const std::string& name) {
    if (auto bytes = ReadFile(scriptCachePath() + name))
        return *std::move(bytes);
    throw std::runtime_error("The cached file " + name + " can't be read");
}

// The name goes first, so that a kill in between leaves no name without its files.
void Empty() {
    UserPrefs::DeleteKey(hashKey);
    RemoveFilesOfKind(scriptCachePath(), {".script", ".iv"});
}

} // namespace

void JsScriptLocalCache::SaveScript(const std::string& script, const std::string& scriptHash) {
    if (!IsPlainFileName(scriptHash))
        return Ulvlogger::LogWarning("The js script's hash is not a plain file name, so it is not cached.");
    Ulvlogger::Log("Caching js script to " + scriptHash + ".script ...");
    const auto enciphered = SimpleAESEncryption::Encrypt(script, AppConfig::current().js_cache_password);
    Empty();
    WriteFile(scriptCachePath() + scriptHash + ".script", enciphered.EncryptedText);
    WriteFile(scriptCachePath() + scriptHash + ".iv", enciphered.IV);
    UserPrefs::SetString(hashKey, scriptHash);
}

JsScriptLocalCache::CachedScript JsScriptLocalCache::GetLatestScript() {
    const std::string hash = UserPrefs::GetString(hashKey);
    if (Trim(hash).empty() || !IsPlainFileName(hash))
        return {};
    Ulvlogger::Log("Trying to load cached js script " + hash + ".script ...");
    return {hash, SimpleAESEncryption::Decrypt({ReadCacheFile(hash + ".iv"), ReadCacheFile(hash + ".script")},
                                               AppConfig::current().js_cache_password)};
}

void JsScriptLocalCache::DeleteAllCachedScripts() {
    try {
        Empty();
    } catch (const std::exception& error) {
        Ulvlogger::LogErrorFormat("JsScriptLocalCache.DeleteAllCachedScripts failed: {0}", Describe(error));
    }
}

} // namespace marnavo
