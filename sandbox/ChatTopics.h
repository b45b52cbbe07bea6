#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace marnavo::sandbox {

inline constexpr std::string_view gameTopics = "unity/marnavo/";

// The most that one chat record published by a player may take: a line of the longest that the chat's field takes,
// every letter of it as long as UTF-8 makes one, with the sender's name and the record's other fields.
inline constexpr std::size_t largestChatRecord = 4096;

// One topic of the game: "unity/marnavo/tribe12" is the word "tribe" and the number 12. Harbor ships are named by
// the low half of their id, read as a signed number, so a number may be negative.
struct Channel {
    std::string_view word;
    std::int64_t number = 0;
};

// The channel that the topic names, written as the game writes it; none for anything else, a filter among them.
inline std::optional<Channel> ChannelOf(std::string_view topic) {
    if (!topic.starts_with(gameTopics))
        return std::nullopt;
    const std::string_view channel = topic.substr(gameTopics.size());
    for (const std::string_view word : {"user", "harbor", "ship", "coop", "tribe"}) {
        if (!channel.starts_with(word))
            continue;
        const std::string_view digits = channel.substr(word.size());
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // Only the one way of writing the number, so that no two topics name one channel.
        const std::string_view magnitude = digits.starts_with('-') ? digits.substr(1) : digits;
        if (error != std::errc() || end != digits.data() + digits.size() || magnitude.empty() ||
            (magnitude.size() > 1 && magnitude.front() == '0') || digits == "-0")
            return std::nullopt;
        return Channel{word, number};
    }
    return std::nullopt;
}

// A tribe's or a harbor ship's chat, "unity/marnavo/tribe12", on which its players publish themselves; the server
// alone publishes on the game's other topics.
inline bool IsChatTopic(std::string_view topic) {
    const auto channel = ChannelOf(topic);
    return channel && (channel->word == "tribe" || channel->word == "harbor");
}

// Whether a player, ?1, belongs to the chat of a tribe or of a harbor ship, ?2: the tribe's id, or the low half of
// the ship's id. A row answers yes.
inline constexpr const char* tribeMemberQuery = "SELECT 1 FROM members WHERE player = ?1 AND tribe = ?2";
inline constexpr const char* harborCrewQuery = "SELECT 1 FROM harborChats WHERE player = ?1 AND chat = ?2";
// Whether a tribe or a harbor ship, ?1, is there to chat on.
inline constexpr const char* tribeExistsQuery = "SELECT 1 FROM tribes WHERE id = ?1";
inline constexpr const char* harborShipExistsQuery = "SELECT 1 FROM harborChats WHERE chat = ?1 LIMIT 1";

} // namespace marnavo::sandbox
