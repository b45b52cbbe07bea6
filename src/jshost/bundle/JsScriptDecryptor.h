#pragma once

#include <string>

namespace marnavo {

// The bundle travels gzipped and then enciphered with the configured bundle key.
class JsScriptDecryptor {
public:
    // Empty when either is empty. Throws when they are malformed or the key is wrong.
    static std::string Decrypt(const std::string& scriptData, const std::string& ivHex);
};

} // namespace marnavo
