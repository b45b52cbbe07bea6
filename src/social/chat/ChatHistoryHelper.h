#pragma once

#include "base/Task.h"
#include "net/thrift/RecordsFwd.h"

#include <optional>
#include <vector>

namespace marnavo {

// Reads the recent messages of a topic from the history service.
class ChatHistoryHelper {
public:
    using ChatList = std::vector<std::shared_ptr<ChatMessageData>>;

    static constexpr char serviceName[] = "mqttHistory";

    // None when anything fails, with a warning; one bad record fails the whole answer.
    static Task<std::optional<ChatList>> TryGetChatHistoryAsync(std::string topic);
    // The strings of a JSON array. Throws for anything else.
    static std::vector<std::string> DeserializeHistory(const std::string& text);
};

} // namespace marnavo
