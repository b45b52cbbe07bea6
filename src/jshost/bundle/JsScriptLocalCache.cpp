/*
 * Stores a script under its hash as two files, the enciphered text and its initialisation vector.
 * A load asks the cache for the latest hash, reads both files and deciphers them, so saving and
 * loading must use the same configured password.
 */
#include "jshost/bundle/JsScriptLocalCache.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/config/AppConfig.h"
#include "core/resources/HashNamedCache.h"
#include "jshost/bundle/SimpleAESEncryption.h"

namespace marnavo {
namespace {

const HashNamedCache& cache() {
    // SaveScript passes the contents in the order of these extensions, text before vector, so the
    // two lists must change together.
    static const HashNamedCache instance("Script2", UserPrefs::prefKey::latest_js_script_hash, {".script", ".iv"});
    return instance;
}

} // namespace

void JsScriptLocalCache::SaveScript(const std::string& script, const std::string& scriptHash) {
    if (!HashNamedCache::IsUsable(scriptHash))
        return Ulvlogger::LogWarning("The js script's hash is not a plain file name, so it is not cached.");
    Ulvlogger::Log("Caching js script to " + scriptHash + ".script ...");
    const auto enciphered = SimpleAESEncryption::Encrypt(script, AppConfig::current().js_cache_password);
    cache().Save(scriptHash, {enciphered.EncryptedText, enciphered.IV});
}

JsScriptLocalCache::CachedScript JsScriptLocalCache::GetLatestScript() {
    const std::string hash = cache().hash();
    if (hash.empty())
        return {};
    Ulvlogger::Log("Trying to load cached js script " + hash + ".script ...");
    // AESEncryptedText takes the vector first and then the text, the reverse of the order in which
    // SaveScript hands them to the cache.
    return {hash, SimpleAESEncryption::Decrypt({cache().Read(hash, ".iv"), cache().Read(hash, ".script")},
                                               AppConfig::current().js_cache_password)};
}

void JsScriptLocalCache::DeleteAllCachedScripts() {
    try {
        cache().Clear();
    } catch (const std::exception& error) {
        Ulvlogger::LogErrorFormat("JsScriptLocalCache.DeleteAllCachedScripts failed: {0}", Describe(error));
    }
}

} // namespace marnavo
