/*
 * Stores chat payloads byte for byte under their topic and reads them back in order. Record checks
 * topic, size, channel and content in turn, and then inserts the message and trims the topic in
 * one transaction. Answer wraps what Recent reads for a client, and Hears looks the player up
 * among those of the topic's tribe or harbor ship.
 */
#include "sandbox/ChatHistory.h"

#include "net/thrift/ChatRecords.h"
#include "net/thrift/WireError.h"
#include "sandbox/ChatTopics.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

namespace marnavo::sandbox {
namespace {

std::string Base64(std::string_view bytes) {
    // Four characters for each started group of three bytes, and one for the null that
    // EVP_EncodeBlock writes at the end. Four bytes need (4 + 2) / 3 * 4 + 1 = 9; the length
    // returned is 8, and the resize cuts the null off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

} // namespace

// Its table comes with the sandbox's schema steps.
ChatHistory::ChatHistory(Database& database) : database(database) {}

std::shared_ptr<ChatMessageData> ChatHistory::Record(const MqttMessage& message) {
    const auto channel = ChannelOf(message.Topic);
    // This must come before the channel is read, which is empty for other topics. It also leaves
    // just two words, so what is not "tribe" below is "harbor".
    if (!IsChatTopic(message.Topic) || message.Payload.size() > largestChatRecord)
        return nullptr;
    // Nothing is kept for a tribe or a ship to come, which its first members would read as theirs.
    if (database.Value(channel->word == "tribe" ? tribeExistsQuery : harborShipExistsQuery, {channel->number}).isNull())
        return nullptr;
    std::shared_ptr<ChatMessageData> readable;
    try {
        // As the broker judged it and as the games read it: a line that repeats a field is none.
        readable = Decode<ChatMessageData>(message.Payload, Protocol::compact, Reading::exact);
    } catch (const WireError&) {
        return nullptr;
    }
    database.Transact([&] {
        database.Run("INSERT INTO chat (topic, message) VALUES (?, ?)", {message.Topic, message.Payload});
        // The offset skips the newest hundred, so the inner query finds the 101st, and that one
        // and all older ones go. With a hundred or fewer it yields null, and nothing is deleted.
        database.Run("DELETE FROM chat WHERE topic = ? AND position <= (SELECT position FROM chat WHERE topic = ? "
                     "ORDER BY position DESC LIMIT 1 OFFSET ?)",
                     {message.Topic, message.Topic, std::int64_t{kept}});
    });
    return readable;
}

bool ChatHistory::Hears(std::int64_t playerId, const std::string& topic) {
    const auto channel = ChannelOf(topic);
    if (!IsChatTopic(topic))
        return false;
    const char* query = channel->word == "tribe" ? tribeMemberQuery : harborCrewQuery;
    return !database.Value(query, {playerId, channel->number}).isNull();
}

std::vector<std::string> ChatHistory::Recent(const std::string& topic) {
    std::vector<std::string> messages;
    // The inner query picks the newest messages, and the outer one turns them oldest first.
    const auto rows = database.Run("SELECT message FROM (SELECT position, message FROM chat WHERE topic = ? "
                                   "ORDER BY position DESC LIMIT ?) ORDER BY position",
                                   {topic, std::int64_t{kept}});
    for (const auto& row : rows)
        messages.push_back(row.front().As<std::string>());
    return messages;
}

std::string ChatHistory::Answer(const std::string& topic) {
    // Made an array at once, since a default JSON value would print as null when there are no
    // messages.
    nlohmann::json items = nlohmann::json::array();
    for (const std::string& payload : Recent(topic))
        items.push_back(Base64(payload));
    return items.dump();
}

} // namespace marnavo::sandbox
