/*
 * Builds named chat payloads for tests of how the game reads records from a chat topic. Some are
 * ordinary ChatMessageData with an odd value, serialised by their own Write; others are put
 * together field by field through Forge, because a normal record cannot hold a field twice or
 * under another type. HostileChatRecords gathers both kinds in one list and works the player's id
 * and the current time into them, so that some claim to come from the player.
 */
#pragma once

#include "net/thrift/ChatRecords.h"

#include <thrift/protocol/TCompactProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <limits>
#include <variant>

namespace marnavo {

// A chat record written field by field, as the game never writes one: a field may come twice, or as another type.
struct Forged {
    // The field's number on the wire. The alternative held by the value decides the type that is
    // written with it, and a nested list becomes a struct.
    std::int16_t id;
    std::variant<std::int32_t, std::int64_t, std::string, std::vector<Forged>> value;
};

// Writes the fields in the order given, repeats included, and calls itself for a nested struct.
// Begin and end must stay paired: the compact protocol writes field numbers relative to the
// previous one in the same struct, and keeps that number on a stack across nested structs.
inline void WriteForged(apache::thrift::protocol::TProtocol& out, const std::vector<Forged>& fields) {
    using namespace apache::thrift::protocol;
    out.writeStructBegin("");
    for (const Forged& field : fields) {
        if (const auto* number = std::get_if<std::int32_t>(&field.value)) {
            out.writeFieldBegin("", T_I32, field.id);
            out.writeI32(*number);
        } else if (const auto* wide = std::get_if<std::int64_t>(&field.value)) {
            out.writeFieldBegin("", T_I64, field.id);
            out.writeI64(*wide);
        } else if (const auto* text = std::get_if<std::string>(&field.value)) {
            out.writeFieldBegin("", T_STRING, field.id);
            out.writeString(*text);
        } else {
            out.writeFieldBegin("", T_STRUCT, field.id);
            WriteForged(out, std::get<std::vector<Forged>>(field.value));
        }
        out.writeFieldEnd();
    }
    // A reader takes fields until it meets this mark, so without it the struct would run on into
    // whatever follows.
    out.writeFieldStop();
    out.writeStructEnd();
}

inline std::string Forge(const std::vector<Forged>& fields) {
    const auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    apache::thrift::protocol::TCompactProtocol out(buffer);
    WriteForged(out, fields);
    return buffer->getBufferAsString();
}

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
    // The product, the counts and the owner vary, while the id and the time are the same for each
    // request built here.
    const auto request = [&](std::int32_t product, std::int32_t current, std::int32_t most, std::int32_t owner) {
        auto asked = std::make_shared<DonationRequest>(product, current, most, now, sender(owner, "owner"));
        asked->id = 987654;
        return asked;
    };
    // A well-formed record, needed as a whole so that one case below can cut it in half.
    const std::string aLine = line(sender(4242, "Stranger"), "salaam", now, "h-line").Write();

    // The 15 is the full length of the bytes: without it the string would end at the zero byte,
    // after two. In the UTF-8 case, \xc3 lacks its continuation byte, and \xe2\x82 is a three-byte
    // letter without its last. The log case carries line breaks in both name and text, so that its
    // second line looks like an entry of its own.
    std::vector<HostileChat> records = {
        {"nothing", "", false},
        {"bytes that are no record", std::string("\xff\xfe\x00\x01 not thrift", 15), false},
        {"half a record", aLine.substr(0, aLine.size() / 2), false},
        {"a record of another kind",
         [] {
             // Well-formed bytes of a different record type, so what is tested is the mismatch of
             // fields and not damage. The lambda is called on the spot to fill the record inside
             // the list.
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
        // The id is made from the case's name, which must happen before the name is moved into the
        // list below.
        ChatMessageData message = line(sender(from, "Stranger"), std::move(text), now, "h-" + what);
        message.donationRequest = std::move(asked);
        records.push_back({std::move(what), message.Write()});
    };
    withRequest("own request filled", playerId, request(1, 1000, 1000, playerId));
    // The sender is a stranger but the request's owner is the player. The text speaks of 7 units,
    // while the request already stands at 1000 of 1000.
    withRequest("a donation to the own request", 4242, request(1, 1000, 1000, playerId), "Notification7");
    withRequest("a request of no good", 4242, request(-77, 0, 5, 4242));
    withRequest("a request of no good either", 4242, request(999'999, 0, 5, 4242));
    // What is left to give, most minus current, would be 4294967295 here, which does not fit into
    // 32 bits.
    withRequest("counts beyond any", 4242,
                request(1, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), 4242));
    // Records that read one way by the first of each field and another by the last, or under a field of another type.
    const auto forgedSender = [](std::vector<Forged> fields) { return Forged{820, std::move(fields)}; };
    // Time and id are added behind the fields of each forged case, so that a case spells out only
    // its sender and text.
    const std::vector<Forged> rest = {{822, now}, {824, std::string("h-forged")}};
    const auto forged = [&](std::string what, std::vector<Forged> fields) {
        fields.insert(fields.end(), rest.begin(), rest.end());
        records.push_back({std::move(what), Forge(fields), false});
    };
    const Forged stranger = forgedSender({{120, 4242}, {121, std::string("Stranger")}});
    // A reader that keeps the first sender sees 4242, and one that keeps the last sees the player.
    forged("two senders, the player's own last",
           {stranger, forgedSender({{120, playerId}, {121, std::string("Me")}}), {821, std::string("hi")}});
    // The same split one level deeper: a single sender whose id comes twice.
    forged("two ids, the player's last",
           {forgedSender({{120, 4242}, {120, playerId}, {121, std::string("Me")}}), {821, std::string("hi")}});
    // A reader that skips a field of unexpected type finds only the player's id, while one that
    // accepts the wide number meets 4242 first.
    forged("an id of 64 bits, then the player's",
           {forgedSender({{120, std::int64_t{4242}}, {120, playerId}, {121, std::string("Me")}}),
            {821, std::string("hi")}});
    // By the first text this is plain talk, by the last a marker.
    forged("a line, then a marker",
           {stranger, {821, std::string("hi")}, {821, std::string("[TRIBE_CHANGE_NOTIFICATION]")}});
    // Full at 3 of 3 and already collected. The two fields are set by hand, since the helper does
    // not fill them.
    auto collected = request(1, 3, 3, playerId);
    collected->isCollected = true;
    collected->collectedAt = now;
    withRequest("an own request collected", playerId, collected);
    return records;
}

} // namespace marnavo
