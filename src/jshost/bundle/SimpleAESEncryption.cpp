/*
 * Enciphers and deciphers byte strings with OpenSSL. Both directions share Run, which checks the
 * vector, drives the cipher through init, update and final, and cuts the output to its true
 * length. Encrypt returns its vector beside the text, because Decrypt can't work without it.
 */
#include "jshost/bundle/SimpleAESEncryption.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace marnavo {
namespace {

constexpr int blockSize = 16;
constexpr int keySize = 32;

// The order matters: Run passes these values as OpenSSL's direction flag, where 0 deciphers and 1
// enciphers.
enum class Direction { decrypt, encrypt };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string ConvertToKeyBytes(std::string_view password) {
    std::string key(password);
    key.resize(keySize, '\0');
    return key;
}

std::string Run(Direction direction, std::string_view input, std::string_view iv, std::string_view password) {
    // OpenSSL takes the vector as a bare pointer and reads 16 bytes from it, so a shorter one
    // would be read past its end.
    if (iv.size() != blockSize)
        throw std::runtime_error("The initialisation vector is not 16 bytes long");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds between 1 and 16 bytes, so one spare block is enough: 16 bytes of plain text
    // become 32.
    std::string output(input.size() + blockSize, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(output.data());
    int size = 0;
    int lastSize = 0;
    if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, Bytes(ConvertToKeyBytes(password)), Bytes(iv),
                           static_cast<int>(direction)) ||
        !EVP_CipherUpdate(cipher.get(), bytes, &size, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), bytes + size, &lastSize))
        throw std::runtime_error("The key is wrong or the enciphered bytes are damaged");
    // Drops the unused rest. For 5 plain bytes the buffer has 21, update writes none, final writes
    // 16, and 16 remain.
    output.resize(size + lastSize);
    return output;
}

} // namespace

SimpleAESEncryption::AESEncryptedText SimpleAESEncryption::Encrypt(std::string_view plainText,
                                                                   std::string_view password) {
    std::string iv(blockSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), blockSize) != 1)
        throw std::runtime_error("The system gives no random bytes");
    return {iv, Run(Direction::encrypt, plainText, iv, password)};
}

std::string SimpleAESEncryption::Decrypt(const AESEncryptedText& encryptedText, std::string_view password) {
    return Run(Direction::decrypt, encryptedText.EncryptedText, encryptedText.IV, password);
}

} // namespace marnavo
