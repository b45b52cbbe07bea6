/*
 * Checks a typed password against a stored setting by deriving a digest from it with the setting's
 * own salt and round count, and comparing that with the digest in the setting.
 */
#include "session/account/ModeratorPassword.h"

#include "base/Strings.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

namespace marnavo {

bool MatchesModeratorPassword(std::string_view typed, std::string_view setting) {
    const std::vector<std::string> parts = Split(setting, "$");
    if (parts.size() != 3)
        return false;
    const int iterations = ParseInt(parts[0]).value_or(0);
    const std::string salt = FromHex(parts[1]).value_or("");
    const std::string digest = FromHex(parts[2]).value_or("");
    // Parts that could not be read have become 0 or empty and are refused here. The digest must be
    // 32 bytes, 64 hex digits, so that the comparison below stays inside it.
    if (iterations < 1 || salt.empty() || digest.size() != SHA256_DIGEST_LENGTH)
        return false;

    unsigned char derived[SHA256_DIGEST_LENGTH];
    return PKCS5_PBKDF2_HMAC(typed.data(), static_cast<int>(typed.size()),
                             reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                             iterations, EVP_sha256(), sizeof derived, derived) == 1 &&
           CRYPTO_memcmp(derived, digest.data(), sizeof derived) == 0;
}

} // namespace marnavo
