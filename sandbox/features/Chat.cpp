#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

// Asked again every few seconds by every client in a chat, with no session: an unknown topic is no error.
Response AnswerHistory(Call& call) {
    return {call.sandbox.chatHistory().Answer(call.query.Text("topic"))};
}

} // namespace

void AddChat(Handlers& handlers) {
    handlers.reads["api/v1/history/"] = AnswerHistory;
}

} // namespace marnavo::sandbox
