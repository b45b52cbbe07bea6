#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

// Asked again every few seconds by every client in a chat. Only those who chat there may read it.
Response AnswerHistory(Call& call) {
    const std::string topic = call.query.Text("topic");
    if (!call.sandbox.chatHistory().Hears(call.playerId(), topic))
        throw Refusal(403, "not a chat of the player's");
    return {call.sandbox.chatHistory().Answer(topic)};
}

} // namespace

void AddChat(Handlers& handlers) {
    handlers.reads["api/v1/history/"] = AnswerHistory;
}

} // namespace marnavo::sandbox
