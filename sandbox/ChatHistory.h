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

    // Keeps a chat message of the topic of a tribe or a harbor ship that is there, and returns it. Other topics,
    // payloads that are no chat message read exactly and those larger than a player may publish are not kept.
    std::shared_ptr<ChatMessageData> Record(const MqttMessage& message);
    // Whether the player is one of those who chat there: a member of the tribe, or aboard the harbor ship.
    bool Hears(std::int64_t playerId, const std::string& topic);
    // The payloads, oldest first.
    std::vector<std::string> Recent(const std::string& topic);
    // What the history service answers: a JSON array of the payloads in Base64, oldest first; [] for a topic that
    // nobody has chatted on.
    std::string Answer(const std::string& topic);

private:
    Database& database;
};

} // namespace marnavo::sandbox
