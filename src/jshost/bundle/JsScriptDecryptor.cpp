/*
 * Undoes the two layers of a received bundle from the outside in: first AES with the configured
 * key, then gzip.
 */
#include "jshost/bundle/JsScriptDecryptor.h"

#include "base/Strings.h"
#include "core/Toolbox.h"
#include "core/config/AppConfig.h"
#include "jshost/bundle/SimpleAESEncryption.h"

namespace marnavo {

std::string JsScriptDecryptor::Decrypt(const std::string& scriptData, const std::string& ivHex) {
    if (scriptData.empty() || ivHex.empty())
        return {};
    // Only the vector arrives as hex digits; scriptData goes to the cipher as it is.
    const auto iv = FromHex(ivHex);
    if (!iv)
        throw std::invalid_argument("The bundle's initialisation vector is not hexadecimal");
    return Toolbox::GZipDecompress(SimpleAESEncryption::Decrypt({*iv, scriptData}, AppConfig::current().js_bundle_key));
}

} // namespace marnavo
