/*
 * Builds chat records from their main fields and gives messages an identity, chatMessageKey, on
 * which both equality and the hash rest, so equal messages have equal hashes.
 */
#include "net/thrift/ChatRecords.h"

namespace marnavo {

DonationRequest::DonationRequest(std::int32_t product, std::int32_t currentValue, std::int32_t maxValue,
                                 std::int32_t createdAt, std::shared_ptr<PlayerRecord> owner)
    : product(product), currentValue(currentValue), maxValue(maxValue), createdAt(createdAt), owner(std::move(owner)) {}

ChatMessageData::ChatMessageData(std::shared_ptr<PlayerRecord> player, std::string message, std::int32_t timestamp)
    : player(std::move(player)), message(std::move(message)), timestamp(timestamp) {}

std::string ChatMessageData::chatMessageKey() const {
    if (!id.empty())
        return id;
    // A missing player counts as 0. Player 7 at time 100 with the text "hi" gives "7100hi".
    return std::to_string(player ? player->id : 0) + std::to_string(timestamp) + message;
}

bool ChatMessageData::operator==(const ChatMessageData& other) const {
    return chatMessageKey() == other.chatMessageKey();
}

std::size_t ChatMessageData::GetHashCode() const {
    return std::hash<std::string>{}(chatMessageKey());
}

} // namespace marnavo
