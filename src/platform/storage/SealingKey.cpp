/*
 * Seals text with AES-256-GCM and opens it again, under a key read from a file or drawn at random.
 * Seal and Open share one cipher routine and agree on a layout of nonce, enciphered text and tag.
 * A failure to seal throws, while a failure to open is an ordinary empty result that the caller
 * must handle.
 */
#include "platform/storage/SealingKey.h"

#include "base/Files.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace marnavo {
namespace {

constexpr std::size_t keySize = 32;
// Twelve bytes is GCM's default nonce length, so RunCipher sets no length; another size here would
// need that call.
constexpr std::size_t nonceSize = 12;
constexpr std::size_t tagSize = 16;

enum class Direction { open = 0, seal = 1 };

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Sealing fills `tag`; opening checks it.
std::optional<std::string> RunCipher(Direction direction, std::string_view key, std::string_view nonce,
                                     std::string_view input, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    // GCM adds no padding, so the output is exactly as long as the input.
    std::string output(input.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int length = 0;
    const bool sealing = direction == Direction::seal;

    // The chain stops at the first failure, a null context included. The order matters: opening
    // must set the tag before the final call, which checks it, and sealing can read the tag only
    // after that call.
    const bool done = context &&
                      EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, BytesOf(key), BytesOf(nonce), sealing) &&
                      EVP_CipherUpdate(context, out, &length, BytesOf(input), static_cast<int>(input.size())) &&
                      (sealing || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, tagSize, tag.data())) &&
                      EVP_CipherFinal_ex(context, out + length, &length) &&
                      (!sealing || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()));
    // When opening, the text is deciphered before the tag is checked, so a failed check must
    // discard the output.
    return done ? std::optional(std::move(output)) : std::nullopt;
}

} // namespace

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        throw std::runtime_error("The system gave no random bytes");
    return bytes;
}

SealingKey::SealingKey(const std::string& path) : _key(ReadFile(path).value_or("")) {
    // A file of the wrong length is treated like a missing one and overwritten; anything sealed
    // under an earlier key can then no longer be opened.
    if (_key.size() == keySize)
        return;
    _key = SecureRandomBytes(keySize);
    WriteFile(path, _key);
}

std::string SealingKey::Seal(std::string_view plain) const {
    // GCM must never use a nonce twice under one key, so each sealing draws a new one.
    const std::string nonce = SecureRandomBytes(nonceSize);
    std::string tag(tagSize, '\0');
    const auto enciphered = RunCipher(Direction::seal, _key, nonce, plain, tag);
    if (!enciphered)
        throw std::runtime_error("Enciphering failed");
    return nonce + *enciphered + tag;
}

std::optional<std::string> SealingKey::Open(std::string_view sealed) const {
    // Anything under 28 bytes can't hold nonce and tag, and the subtractions below would wrap
    // around. Exactly 28 bytes is an empty text.
    if (sealed.size() < nonceSize + tagSize)
        return std::nullopt;
    std::string tag(sealed.substr(sealed.size() - tagSize));
    // Of 100 sealed bytes, the first 12 are the nonce, the next 72 the text and the last 16 the
    // tag.
    const std::string_view enciphered = sealed.substr(nonceSize, sealed.size() - nonceSize - tagSize);
    return RunCipher(Direction::open, _key, sealed.substr(0, nonceSize), enciphered, tag);
}

} // namespace marnavo
