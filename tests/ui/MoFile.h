/*
 * Builds a message catalog in memory in the GNU MO layout, so that tests can feed the localization
 * with texts of their own.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace marnavo {

// The bytes of a compiled catalog that holds these ids and texts.
inline std::string MoFile(const std::vector<std::pair<std::string, std::string>>& messages, bool bigEndian = false) {
    std::string tables;
    const auto word = [&](std::size_t value) {
        for (int i = 0; i < 4; ++i)
            tables += static_cast<char>(value >> 8 * (bigEndian ? 3 - i : i));
    };
    const std::size_t count = messages.size();
    // Seven words of four bytes make the 28-byte header. The id table follows at 28, the text
    // table eight bytes per message later.
    for (const std::size_t value : std::vector<std::size_t>{0x950412DE, 0, count, 28, 28 + 8 * count, 0, 0})
        word(value);

    std::string texts;
    const auto entry = [&](const std::string& text) {
        word(text.size());
        // Offsets count from the start of the result: with one message the texts begin at 28 + 16
        // = 44.
        word(28 + 16 * count + texts.size());
        texts += text + '\0';
    };
    for (const auto& message : messages)
        entry(message.first);
    for (const auto& message : messages)
        entry(message.second);
    return tables + texts;
}

} // namespace marnavo
