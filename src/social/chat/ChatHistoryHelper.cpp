#include "social/chat/ChatHistoryHelper.h"

#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/config/ConfigController.h"
#include "core/net/HttpStatus.h"
#include "core/net/ServerLink.h"
#include "net/thrift/ChatRecords.h"

#include <nlohmann/json.hpp>

namespace marnavo {

Task<std::optional<ChatHistoryHelper::ChatList>> ChatHistoryHelper::TryGetChatHistoryAsync(std::string topic) {
    try {
        const std::string host =
            co_await ConfigController::GetServiceHostName(serviceName, EnumName(AppController::connection()));
        const NetworkResult result =
            co_await ServerLink::SendAPIRequestAsync({.url = host + "/api/v1/history/?topic=" + topic,
                                                      .reloadOnServerFailure = false,
                                                      .type = RequestType::GET});
        // The server keeps a chat for those who chat there: one that the player has left has nothing for it.
        if (result.response == HttpStatus::Forbidden) {
            Ulvlogger::LogWarning("The chat history of " + topic + " is not the player's.");
            co_return ChatList();
        }
        ChatList messages;
        for (const std::string& item : DeserializeHistory(result.data)) {
            try {
                messages.push_back(
                    Decode<ChatMessageData>(Toolbox::Base64Decode(item), Protocol::compact, Reading::exact));
            } catch (const WireError& error) {
                // A line that repeats its sender or its text could show another sender than the one the broker let
                // through. Only that line is left out, so that the rest of the chat is not waited for in vain.
                if (error.kind != WireError::Kind::ambiguous)
                    throw;
                Ulvlogger::LogWarning("A line of the chat history of " + topic + " is left out: " + error.what());
            }
        }
        co_return messages;
    } catch (const std::exception& error) {
        Ulvlogger::LogWarning("Loading chat history failed with exception: " + Describe(error));
        co_return std::nullopt;
    }
}

std::vector<std::string> ChatHistoryHelper::DeserializeHistory(const std::string& text) {
    const auto parsed = nlohmann::json::parse("{\"items\":" + text + "}");
    return parsed.at("items").get<std::vector<std::string>>();
}

} // namespace marnavo
