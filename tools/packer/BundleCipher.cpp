/*
 * Compresses the bundle's text with gzip and then enciphers the result, in that order because
 * enciphered bytes hardly compress. Both steps write into a buffer sized for the longest possible
 * output and cut it to the length really written. A compression that does not finish, or a cipher
 * call that fails, throws.
 */
#include "tools/packer/BundleCipher.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <memory>
#include <stdexcept>

namespace marnavo::packer {
namespace {

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Gzip(std::string text) {
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    constexpr int withGzipHeader = MAX_WBITS + 16;
    z_stream stream{.next_in = Bytes(text), .avail_in = static_cast<uInt>(text.size())};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, withGzipHeader, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_out = Bytes(packed);
    stream.avail_out = static_cast<uInt>(packed.size());
    const int status = deflate(&stream, Z_FINISH);
    deflateEnd(&stream);
    // The buffer has the size that deflateBound gives, so one call with Z_FINISH must reach the
    // end.
    if (status != Z_STREAM_END)
        throw std::runtime_error("The bundle could not be compressed");
    packed.resize(stream.total_out);
    return packed;
}

} // namespace

std::string EncipherBundle(std::string text, const std::string& key, const std::string& iv) {
    if (key.size() != 32 || iv.size() != 16)
        throw std::runtime_error("The bundle key must have 32 characters");
    const std::string plain = Gzip(std::move(text));
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // The padding adds 1 to 16 bytes, so 32 bytes of input become 48.
    std::string sealed(plain.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int padding = 0;
    if (!EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv)) ||
        !EVP_EncryptUpdate(cipher.get(), Bytes(sealed), &body, Bytes(plain), static_cast<int>(plain.size())) ||
        !EVP_EncryptFinal_ex(cipher.get(), Bytes(sealed) + body, &padding))
        throw std::runtime_error("The bundle could not be enciphered");
    sealed.resize(body + padding);
    return sealed;
}

} // namespace marnavo::packer
