/*
 * Turns bytes into Base64, hexadecimal or gzip text and back, with OpenSSL's block functions and
 * zlib doing the work. Each conversion sizes its own output string and trims it to what was really
 * produced. The two gzip methods share one window setting, so what one packs the other can unpack.
 * Malformed Base64 or gzip input ends in an exception, not in a partial result.
 */
#include "core/Toolbox.h"

#include "base/ScopeGuard.h"
#include "base/Strings.h"

#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

namespace marnavo {
namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer in place of
// its own wrapper.
constexpr int gzipWindowBits = 16 + MAX_WBITS;
// Far above any reply or bundle, and low enough that a hostile one can't exhaust the memory.
constexpr std::size_t largestUnpackedSize = 256 << 20;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

std::string Toolbox::Base64Encode(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock writes at the end. Four bytes reserve (4 + 2) / 3 * 4 + 1 = 9 characters,
    // and the returned length, 8, cuts the NUL off again.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string Toolbox::Base64Decode(std::string_view text) {
    const std::string trimmed = Trim(text);
    // EVP_DecodeBlock counts padding as decoded bytes, so it is subtracted afterwards: "TQ=="
    // decodes to 3 bytes, less 2 for the padding, which leaves the single byte "M". For a text of
    // nothing but "=", npos + 1 wraps to 0 and the whole length counts as padding.
    const std::size_t padding = trimmed.size() - (trimmed.find_last_not_of('=') + 1);
    std::string bytes(trimmed.size(), '\0');
    const int size = EVP_DecodeBlock(WritableBytes(bytes), Bytes(trimmed), static_cast<int>(trimmed.size()));
    if (size < 0 || padding > 2)
        throw std::invalid_argument("The text is not Base64");
    bytes.resize(size - padding);
    return bytes;
}

std::string Toolbox::ByteArrayToString(std::string_view bytes) {
    return ToHex(bytes);
}

bool Toolbox::IsGZipHeader(std::string_view bytes) {
    return bytes.starts_with("\x1F\x8B");
}

std::string Toolbox::GZipCompress(std::string_view bytes) {
    constexpr int memoryLevel = 8;
    z_stream stream{.next_in = Bytes(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits, memoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::bad_alloc();
    const ScopeGuard end([&] { deflateEnd(&stream); });

    // deflateBound gives the worst case for this stream, so a single deflate call with Z_FINISH
    // has room to complete.
    std::string packed(deflateBound(&stream, stream.avail_in), '\0');
    stream.next_out = WritableBytes(packed);
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("The data could not be compressed");
    packed.resize(stream.total_out);
    return packed;
}

std::string Toolbox::GZipDecompress(std::string_view bytes) {
    z_stream stream{.next_in = Bytes(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    if (inflateInit2(&stream, gzipWindowBits) != Z_OK)
        throw std::bad_alloc();
    const ScopeGuard end([&] { inflateEnd(&stream); });

    std::string unpacked;
    std::string buffer(4096, '\0');
    // Each turn refills the same buffer and appends only the part that was written; 10000 bytes
    // arrive as 4096, 4096 and 1808. If the input runs out before the trailer, inflate can make no
    // progress and returns Z_BUF_ERROR, which throws instead of looping forever.
    for (int state = Z_OK; state != Z_STREAM_END;) {
        stream.next_out = WritableBytes(buffer);
        stream.avail_out = static_cast<uInt>(buffer.size());
        state = inflate(&stream, Z_NO_FLUSH);
        if (state != Z_OK && state != Z_STREAM_END)
            throw std::runtime_error("The gzip stream is damaged or cut short");
        unpacked.append(buffer, 0, buffer.size() - stream.avail_out);
        if (unpacked.size() > largestUnpackedSize)
            throw std::runtime_error("The gzip stream unpacks to an unreasonable size");
    }
    return unpacked;
}

} // namespace marnavo
