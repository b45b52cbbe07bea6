#pragma once

#include "net/mqtt/MqttTypes.h"
#include "net/thrift/RecordsFwd.h"
#include "sandbox/Database.h"

namespace marnavo::sandbox {

// The chat of the tribes and the harbors as the broker carried it, so that a client that comes later can read back.
class ChatHistory {
public:
    // The most that is kept, and answered, per topic.
    static constexpr int kept = 100;

    explicit ChatHistory(Database& database);

    // Keeps a chat message of a tribe or harbor topic, and returns it. Other topics, and payloads that are no chat
    // message, are not kept.
    std::shared_ptr<ChatMessageData> Record(const MqttMessage& message);
    // The payloads, oldest first.
    std::vector<std::string> Recent(const std::string& topic);
    // What the history service answers: a JSON array of the payloads in Base64, oldest first; [] for a topic that
    // nobody has chatted on.
    std::string Answer(const std::string& topic);

private:
    Database& database;
};

} // namespace marnavo::sandbox
