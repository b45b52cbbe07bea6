#pragma once

#include <string_view>

namespace marnavo::sandbox {

inline constexpr std::string_view gameTopics = "unity/marnavo/";

// A tribe's or a harbor's chat, "unity/marnavo/tribe12", on which players publish themselves; the server alone
// publishes on the game's other topics.
inline bool IsChatTopic(std::string_view topic) {
    if (!topic.starts_with(gameTopics))
        return false;
    const std::string_view channel = topic.substr(gameTopics.size());
    for (const std::string_view word : {"tribe", "harbor"})
        if (channel.starts_with(word) && channel.size() > word.size() &&
            channel.find_first_of("/+#") == std::string_view::npos)
            return true;
    return false;
}

} // namespace marnavo::sandbox
