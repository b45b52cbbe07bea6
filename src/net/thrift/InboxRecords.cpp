/*
 * Fills an inbox message in one call, taking over the texts by move; all nine fields are required
 * ones, so none is left to be set afterwards.
 */
#include "net/thrift/InboxRecords.h"

namespace marnavo {

InboxMessage::InboxMessage(std::int64_t id, std::int64_t senderId, std::string senderName, std::int16_t type,
                           std::string url, std::string icon, std::string body, std::int32_t createdAt,
                           std::int32_t expiresAt)
    : id(id),
      senderId(senderId),
      senderName(std::move(senderName)),
      type(type),
      url(std::move(url)),
      icon(std::move(icon)),
      body(std::move(body)),
      createdAt(createdAt),
      expiresAt(expiresAt) {}

} // namespace marnavo
