/*
 * Takes UTF-8 text apart and puts it together again. TakeCodePoint is the decoder beneath
 * trimming, case mapping and both wide conversions: it eats one code point from the front of a
 * view, and its callers loop until the view is empty. Case mapping goes through UTF-32 and back,
 * and UTF-16 input is joined into UTF-32 before it is encoded. Splitting, joining, searching and
 * the hex functions work on bytes and decode nothing.
 */
#include "base/Strings.h"

#include <utf8proc.h>

#include <array>
#include <charconv>
#include <cmath>

namespace marnavo {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

// Reads one code point and moves `text` past it.
char32_t TakeCodePoint(std::string_view& text) {
    utf8proc_int32_t codePoint = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
    // Malformed input loses one byte at a time, so the callers' loops always end. `text` must not
    // be empty, since at least one byte is removed.
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? static_cast<char32_t>(codePoint) : replacementCharacter;
}

bool IsSpace(char32_t codePoint) {
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
    // Tab to carriage return and U+0085 are in the control category, so the separator categories
    // alone would miss them.
    return (codePoint >= '\t' && codePoint <= '\r') || codePoint == 0x85 ||
           (category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP);
}

// One code point maps to one, so a letter whose other case takes two letters is not expanded.
std::string MapCase(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string codePoints = ToUtf32(text);
    for (char32_t& codePoint : codePoints)
        codePoint = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(codePoint)));
    return ToUtf8(codePoints);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    // std::from_chars takes no plus sign, so one is skipped; "+-5" is left whole and fails.
    const char* first = trimmed.data() + (trimmed.starts_with('+') && !trimmed.starts_with("+-"));
    const char* last = trimmed.data() + trimmed.size();
    T number{};
    const auto [end, error] = std::from_chars(first, last, number);
    // Checking `end` rejects "12a", and std::isfinite rejects the "inf" and "nan" that from_chars
    // reads as doubles.
    return error == std::errc() && end == last && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 forever, so it leaves the text whole. "a,,b" split at
    // "," gives "a", "" and "b".
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not values, so a later piece equal to the first still gets its
        // separator.
        if (&piece != pieces.data())
            text += separator;
        text += piece;
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again, so replacing "a" with "aa" ends. An empty `from`
    // changes nothing.
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Trim(std::string_view text) {
    const char* first = nullptr;
    const char* last = nullptr;
    while (!text.empty()) {
        const char* start = text.data();
        if (IsSpace(TakeCodePoint(text)))
            continue;
        first = first ? first : start;
        // `first` stays at the first non-blank while `last` moves past each later one, so inner
        // blanks survive: " a b " gives "a b".
        last = text.data();
    }
    return first ? std::string(first, last) : std::string();
}

std::string ToLower(std::string_view text) {
    return MapCase(text, utf8proc_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, utf8proc_toupper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Upper case also makes the two lower-case sigmas equal, which lower case would keep apart.
    return ToUpper(a) == ToUpper(b);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    // An unsigned byte keeps values above 0x7F from becoming negative indexes.
    for (const unsigned char byte : bytes)
        hex += {digits[byte / 16], digits[byte % 16]};
    return hex;
}

std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (const char* pair = hex.data(); pair != hex.data() + hex.size(); pair += 2) {
        unsigned char byte = 0;
        // The end pointer shows whether both digits were read: "1g" stops after one.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2)
            return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty())
        codePoints += TakeCodePoint(text);
    return codePoints;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t codePoint = TakeCodePoint(text);
        // Higher code points need a surrogate pair. 0xD7C0 is 0xD800 less 0x10000 >> 10, so
        // U+1F600 gives 0xD7C0 + 0x7D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        if (codePoint < 0x10000)
            units += static_cast<char16_t>(codePoint);
        else
            units += {static_cast<char16_t>(0xD7C0 + (codePoint >> 10)),
                      static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF))};
    }
    return units;
}

std::string ToUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t codePoint : text) {
        // Surrogates and values past U+10FFFF are invalid here, so the UTF-16 overload can leave
        // unpaired halves for this check to replace.
        const bool valid = utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(codePoint));
        std::array<utf8proc_uint8_t, 4> encoded{};
        const auto length = utf8proc_encode_char(
            static_cast<utf8proc_int32_t>(valid ? codePoint : replacementCharacter), encoded.data());
        bytes.append(encoded.begin(), encoded.begin() + length);
    }
    return bytes;
}

std::string ToUtf8(std::u16string_view text) {
    std::u32string codePoints;
    for (const char16_t unit : text) {
        // 0x37 and 0x36 are the top six bits of a low and a high surrogate. The high half already
        // stored is overwritten by the joined code point, which is too large to match 0x36 again.
        const bool completesPair = unit >> 10 == 0x37 && !codePoints.empty() && codePoints.back() >> 10 == 0x36;
        if (completesPair)
            codePoints.back() = ((codePoints.back() - 0xD7C0) << 10) + (unit & 0x3FF);
        else
            codePoints += unit;
    }
    return ToUtf8(codePoints);
}

int Utf16Length(std::string_view text) {
    // A code point above U+FFFF counts as two.
    return static_cast<int>(ToUtf16(text).size());
}

} // namespace marnavo
