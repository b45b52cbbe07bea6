#pragma once

#include <string>
#include <vector>

namespace marnavo {

// The tribe lines that the player has seen, kept as the ids of the last few in chat order.
struct SeenMessages {
    // How many ids are kept: the rules' CHAT_LAST_MESSAGE_IDS_COUNT, or 20 when that is no whole number.
    static int KeptCount();
    static std::vector<std::string> Read();
    // Keeps the ids of the last KeptCount() of these, or of all when there are fewer.
    static void Store(const std::vector<std::string>& chatIds);
};

} // namespace marnavo
