#pragma once

#include <string>
#include <string_view>

namespace marnavo::sandbox {

// 128 unguessable bits in hexadecimal.
std::string NewSecret();

// SHA-256 in hexadecimal: the name of a piece of content, or what is stored in place of a secret.
std::string Digest(std::string_view bytes);

// Slow on purpose: what is stored in place of a secret that could be guessed.
std::string PasswordHash(std::string_view password, std::string_view salt);

} // namespace marnavo::sandbox
