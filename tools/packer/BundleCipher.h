#pragma once

#include <string>

namespace marnavo::packer {

// The server's half of the bundle's format: gzip, then AES-256 in CBC mode. `key` is 32 bytes and `iv` 16.
std::string EncipherBundle(std::string text, const std::string& key, const std::string& iv);

} // namespace marnavo::packer
