/*
 * Parses a compiled gettext file into maps that are then only looked up. The constructor walks the
 * entries once through a MoReader, takes the language and the plural rule from the entry with the
 * empty id, and copies the other texts, so lookups do not depend on the reader. A message with
 * several forms is kept twice: its first form for GetString, and the whole list for
 * GetPluralString.
 */
#include "ui/localization/EnhancedCatalog.h"

#include "base/Strings.h"

#include <algorithm>
#include <cstdint>

namespace marnavo {
namespace {

// Reads words and texts out of the raw bytes. Every access goes through Slice, which is the one
// place that checks bounds, so new reads should use it too.
class MoReader {
public:
    explicit MoReader(std::string_view bytes) : bytes(bytes) {
        constexpr std::uint32_t magic = 0x950412DE;
        // The first read assumes little-endian. If the magic number does not match, the order is
        // switched and the next line reads the same four bytes again the other way round.
        bigEndian = Word(0) != magic;
        if (Word(0) != magic)
            throw CatalogError("The catalog is not a gettext file.");
        // The upper 16 bits hold the major revision; 0 and 1 are accepted with any minor one.
        if (Word(4) >> 16 > 1)
            throw CatalogError("The catalog's format revision is unknown.");
    }

    std::uint32_t count() const { return Word(8); }
    // Only the singular of a message that has plural forms; its translations hold every form, each ended by a zero.
    std::string_view Id(std::uint32_t index) { return First(Entry(Word(12), index)); }
    std::string_view Translation(std::uint32_t index) { return Entry(Word(16), index); }

    static std::string_view First(std::string_view text) { return text.substr(0, text.find('\0')); }

private:
    std::string_view Slice(std::uint64_t offset, std::uint64_t length) const {
        // Both values come from 32-bit words and small additions, so this 64-bit sum cannot wrap
        // around and slip past the check.
        if (offset + length > bytes.size())
            throw CatalogError("The catalog points past its end.");
        return bytes.substr(offset, length);
    }

    std::uint32_t Word(std::uint64_t offset) const {
        const std::string_view word = Slice(offset, 4);
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(word[bigEndian ? i : 3 - i]);
        return value;
    }

    std::string_view Entry(std::uint64_t table, std::uint64_t index) {
        // A descriptor takes eight bytes, the length and then the offset. With a table at 28,
        // index 3 has its length at 52 and its offset at 56.
        const std::uint64_t descriptor = table + index * 8;
        const std::string_view text = Slice(Word(descriptor + 4), Word(descriptor));

        // Entries that all point at one long text would turn a small file into gigabytes.
        textBytes += text.size();
        // The sum runs over the reader's whole life, so reading an entry again counts again. The
        // constructor reads each id and translation once.
        if (textBytes > 2 * bytes.size())
            throw CatalogError("The catalog's texts overlap.");

        return text;
    }

    std::string_view bytes;
    bool bigEndian = false;
    std::uint64_t textBytes = 0;
};

// A header is lines of "Name: value".
std::string HeaderField(std::string_view header, std::string_view name) {
    for (const std::string& line : Split(header, "\n"))
        if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':')
            return Trim(std::string_view(line).substr(name.size() + 1));
    return {};
}

PluralRule ReadRule(std::string_view header) {
    try {
        return PluralRule::Parse(header);
    } catch (const std::invalid_argument& error) {
        // Turned into the type that callers catch for damaged catalogs.
        throw CatalogError(error.what());
    }
}

} // namespace

EnhancedCatalog::EnhancedCatalog(std::string_view bytes) {
    MoReader reader(bytes);
    // An inflated count ends in an exception as soon as a descriptor lies past the end of the
    // bytes.
    for (std::uint32_t i = 0; i < reader.count(); ++i) {
        const std::string_view id = reader.Id(i);
        const std::string_view translation = reader.Translation(i);
        if (id.empty()) { // It holds the file's header.
            _language = HeaderField(translation, "Language");
            if (const std::string rule = HeaderField(translation, "Plural-Forms"); !rule.empty())
                pluralRule = ReadRule(rule);
        } else if (!MoReader::First(translation).empty()) {
            messages.emplace(id, MoReader::First(translation));
            if (translation.find('\0') != std::string_view::npos)
                plurals.emplace(id, Split(translation, std::string_view("\0", 1)));
        }
    }
}

std::string EnhancedCatalog::GetString(std::string_view messageId) const {
    return GetStringDefault(messageId, messageId);
}

std::string EnhancedCatalog::GetStringDefault(std::string_view messageId, std::string_view defaultMessage) const {
    const auto found = messages.find(messageId);
    return found != messages.end() ? found->second : std::string(defaultMessage);
}

bool EnhancedCatalog::HasValueForKey(std::string_view messageId) const {
    return messages.contains(messageId);
}

std::string EnhancedCatalog::GetPluralString(std::string_view messageId, std::uint64_t count) const {
    const auto found = plurals.find(messageId);
    if (found == plurals.end())
        return GetString(messageId);
    const std::vector<std::string>& forms = found->second;
    // A catalog that gives fewer forms than its rule counts falls back on its last.
    const std::string& form = forms[std::min<std::size_t>(pluralRule.FormOf(count), forms.size() - 1)];
    // The first form is never empty, because the constructor skips messages whose first form is.
    return form.empty() ? forms.front() : form;
}

} // namespace marnavo
