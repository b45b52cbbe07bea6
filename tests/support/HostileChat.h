#pragma once

#include "net/thrift/ChatRecords.h"

#include <limits>

namespace marnavo {

// What anyone who can reach the broker may publish on a chat topic, since players connect without a name: bytes that
// are no record, and records that lie about their sender, their size, their text or a donation.
struct HostileChat {
    std::string what;
    std::string payload;
    // Whether it reads as a chat message at all.
    bool readable = true;
};

inline std::vector<HostileChat> HostileChatRecords(std::int32_t playerId, std::int32_t now) {
    const auto sender = [](std::int32_t id, std::string name, std::int32_t level = 12) {
        auto record = std::make_shared<PlayerRecord>(id, std::move(name));
        record->level = level;
        return record;
    };
    const auto line = [&](std::shared_ptr<PlayerRecord> from, std::string text, std::int32_t time, std::string id) {
        ChatMessageData message(std::move(from), std::move(text), time);
        message.id = std::move(id);
        return message;
    };
    const auto request = [&](std::int32_t product, std::int32_t current, std::int32_t most, std::int32_t owner) {
        auto asked = std::make_shared<DonationRequest>(product, current, most, now, sender(owner, "owner"));
        asked->id = 987654;
        return asked;
    };
    const std::string aLine = line(sender(4242, "Stranger"), "salaam", now, "h-line").Write();

    std::vector<HostileChat> records = {
        {"nothing", "", false},
        {"bytes that are no record", std::string("\xff\xfe\x00\x01 not thrift", 15), false},
        {"half a record", aLine.substr(0, aLine.size() / 2), false},
        {"a record of another kind",
         [] {
             MessageData other;
             other.playrName = "x";
             other.message = "y";
             other.timestamp = 1;
             return other.Write();
         }(),
         false},
        {"a forged line in the log",
         line(sender(4242, "Stranger\n"), "hi\n2026-01-01 00:00:00.0000 | ERROR | forged", now, "h-log").Write()},
        {"text that is no UTF-8", line(sender(4242, "\xc3\x28"), "\xe2\x82 \xff bad", now, "h-utf8").Write()},
        {"a text of a hundred thousand letters",
         line(sender(4242, "Stranger"), std::string(100'000, 'a'), now, "h-long").Write()},
        {"a name of five thousand letters and a negative level",
         line(sender(4242, std::string(5000, 'n'), -5), "hello", now, "h-name").Write()},
        {"the server's own marker from nobody", line(sender(0, ""), "[TRIBE_MEMBER_PROMOTE]", now, "h-marker").Write()},
        {"a coop marker from a stranger",
         line(sender(4242, "Stranger"), "[ADMIN_ENROLLED_IN_COOP]", now, "h-coop").Write()},
        {"times at both ends",
         line(sender(4242, "Stranger"), "late", std::numeric_limits<std::int32_t>::max(), "h-t1").Write()},
        {"a time before any",
         line(sender(4242, "Stranger"), "early", std::numeric_limits<std::int32_t>::min(), "h-t2").Write()},
        {"an id of ten thousand letters", line(sender(4242, "Stranger"), "id", now, std::string(10'000, 'i')).Write()},
    };
    // Requests that nobody made: the player's own, full and ready to collect; of a good that does not exist; and of
    // counts beyond any.
    const auto withRequest = [&](std::string what, std::int32_t from, std::shared_ptr<DonationRequest> asked,
                                 std::string text = "") {
        ChatMessageData message = line(sender(from, "Stranger"), std::move(text), now, "h-" + what);
        message.donationRequest = std::move(asked);
        records.push_back({std::move(what), message.Write()});
    };
    withRequest("own request filled", playerId, request(1, 1000, 1000, playerId));
    withRequest("a donation to the own request", 4242, request(1, 1000, 1000, playerId), "Notification7");
    withRequest("a request of no good", 4242, request(-77, 0, 5, 4242));
    withRequest("a request of no good either", 4242, request(999'999, 0, 5, 4242));
    withRequest("counts beyond any", 4242,
                request(1, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), 4242));
    auto collected = request(1, 3, 3, playerId);
    collected->isCollected = true;
    collected->collectedAt = now;
    withRequest("an own request collected", playerId, collected);
    return records;
}

} // namespace marnavo
