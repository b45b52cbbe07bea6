/*
 * Makes random secrets and one-way hashes, each built by OpenSSL as raw bytes and returned as
 * hexadecimal text.
 */
#include "sandbox/Secrets.h"

#include "base/Strings.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace marnavo::sandbox {

std::string NewSecret() {
    std::string bytes(16, '\0');
    // Without this check, a failure would hand out 16 zero bytes as a secret.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("The system gives no random bytes");
    return ToHex(bytes);
}

// The broker's access plugin digests sessions with its own copy of this, so both must give the
// same text.
std::string Digest(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return ToHex(digest);
}

std::string PasswordHash(std::string_view password, std::string_view salt) {
    // The result does not carry this count, so after a change the same password and salt no longer
    // give the hash stored before.
    constexpr int iterations = 20'000;
    std::string hash(SHA256_DIGEST_LENGTH, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), SHA256_DIGEST_LENGTH,
                          reinterpret_cast<unsigned char*>(hash.data())) != 1)
        throw std::runtime_error("A password could not be hashed");
    return ToHex(hash);
}

} // namespace marnavo::sandbox
