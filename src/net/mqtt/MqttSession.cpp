/*
 * Keeps a session's closing reason and its unclaimed answers.
 */
#include "net/mqtt/MqttSession.h"

#include <utility>

namespace marnavo {

void MqttSession::ThrowIfClosed() const {
    if (_state == State::closed)
        throw MqttCommunicationException(failure);
}

std::optional<int> MqttSession::TakeAnswer(RequestId request) {
    // Extracting removes the entry, so a second call for the same request, like one before the
    // answer, gives nullopt.
    const auto answer = answers.extract(request);
    return answer ? std::optional(answer.mapped()) : std::nullopt;
}

void MqttSession::Fail(std::string reason) {
    if (std::exchange(_state, State::closed) != State::closed)
        failure = std::move(reason);
}

} // namespace marnavo
