#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace marnavo {

// An installation's own AES-256-GCM key.
class SealingKey {
public:
    // Reads the key from the file, or draws one and saves it there.
    explicit SealingKey(const std::string& path);

    // The nonce, the enciphered text and the tag, in this order.
    std::string Seal(std::string_view plain) const;
    // Empty when the bytes were changed or sealed under another key.
    std::optional<std::string> Open(std::string_view sealed) const;

private:
    std::string _key;
};

std::string SecureRandomBytes(std::size_t count);

} // namespace marnavo
