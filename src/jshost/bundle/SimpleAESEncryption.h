#pragma once

#include <string>
#include <string_view>

namespace marnavo {

// AES-256 in CBC mode with PKCS7 padding, which is what the server sends and the cache holds. The key is the
// password's bytes, cut or padded with zeros.
class SimpleAESEncryption {
public:
    struct AESEncryptedText {
        std::string IV;
        std::string EncryptedText;
    };

    // With a new random initialisation vector.
    static AESEncryptedText Encrypt(std::string_view plainText, std::string_view password);
    // Throws std::runtime_error for a vector of the wrong length, a wrong key or damaged bytes.
    static std::string Decrypt(const AESEncryptedText& encryptedText, std::string_view password);
};

} // namespace marnavo
