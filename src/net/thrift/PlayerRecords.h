/*
 * Declares the short view of a player and the lists, leaderboards and tribes that are made of it.
 * A PlayerRecord is sure to have only an id and a name; the rest depends on the answer it came in,
 * so ask IsSet before taking a zero for a real score or level. Tribes come in two sizes: TribeData
 * with its members, and LightTribeRecord, which picks three of the same fields by their numbers.
 */
#pragma once

#include "net/thrift/WireRecord.h"

namespace marnavo {

// A player as lists, leaderboards, tribes and chat show them.
struct PlayerRecord : WireRecord {
    WIRE_RECORD(PlayerRecord);
    // InvitedPlayerRecord uses the same numbers from 120 on, but 126 is a number there and the
    // photo's address here, so neither record can be read as the other.
    WIRE_REQUIRED(120, id, std::int32_t);
    WIRE_REQUIRED(121, name, Text);
    WIRE_OPTIONAL(122, rank, std::int32_t);
    WIRE_OPTIONAL(123, score, std::int32_t);
    // A login credential in the answer to player/signin: never log that record.
    WIRE_OPTIONAL(126, photoUrl, Text);
    WIRE_OPTIONAL(127, level, std::int32_t);
    WIRE_OPTIONAL(128, league, std::int32_t);
    WIRE_OPTIONAL(129, relationType, std::int32_t);
    WIRE_OPTIONAL(130, lastGiftSentAt, std::int32_t);
    WIRE_OPTIONAL(131, lastGiftReceivedAt, std::int32_t);
    WIRE_OPTIONAL(132, lastHelpReceivedAt, std::int32_t);
    WIRE_OPTIONAL(133, leaguePoints, std::int32_t);
    WIRE_OPTIONAL(134, orderCount, std::int32_t);
    WIRE_OPTIONAL(135, tribeRole, std::int32_t);
    WIRE_OPTIONAL(136, donationCount, std::int32_t);
    // The "0" is a text and differs from an absent field, so a check for a tribe has to rule out
    // both.
    WIRE_OPTIONAL(220, tribeName, Text); // "0" means no tribe
    WIRE_OPTIONAL(221, likesReceivedCount, std::int32_t);
    WIRE_OPTIONAL(222, cityPopulation, std::int32_t);
    WIRE_OPTIONAL(223, xp, std::int32_t);
    WIRE_OPTIONAL(224, storageCapacity, std::int32_t);
    WIRE_OPTIONAL(225, totalCoopContribution, std::int32_t);
    WIRE_OPTIONAL(226, totalTribeDonation, std::int32_t);
    WIRE_OPTIONAL(227, totalCaravansariesCompleted, std::int32_t);
    WIRE_OPTIONAL(228, totalOrdersCompleted, std::int32_t);
    WIRE_OPTIONAL(229, giftsSent, std::int32_t);
    WIRE_OPTIONAL(230, totalIncome, std::int32_t);

    PlayerRecord() = default;
    PlayerRecord(std::int32_t id, std::string name);
};

// The players that a request found.
struct PlayerRecordList : WireRecord {
    WIRE_RECORD(PlayerRecordList);
    // The number 130 also belongs to PlayerRecord::lastGiftSentAt; the two do not clash, since
    // each entry of the list is a record with its own numbering.
    WIRE_REQUIRED(130, players, List<PlayerRecord>);
};

// A leaderboard.
struct RankingData : WireRecord {
    WIRE_RECORD(RankingData);
    WIRE_REQUIRED(500, topPlayers, List<PlayerRecord>);
    WIRE_REQUIRED(501, nearPlayers, List<PlayerRecord>);
};

// A tribe with its members.
struct TribeData : WireRecord {
    WIRE_RECORD(TribeData);
    // The numbers and types of id, name and score are shared with LightTribeRecord; change them in
    // both places or neither.
    WIRE_REQUIRED(840, id, std::int64_t);
    WIRE_REQUIRED(841, createdAt, std::int32_t);
    WIRE_REQUIRED(842, lastChangedAt, std::int32_t);
    WIRE_REQUIRED(843, name, Text);
    WIRE_REQUIRED(844, description, Text);
    WIRE_REQUIRED(845, level, std::int32_t);
    WIRE_REQUIRED(846, score, std::int64_t);
    WIRE_REQUIRED(847, rank, std::int32_t);
    WIRE_REQUIRED(848, gold, std::int64_t);
    WIRE_REQUIRED(849, memberCount, std::int32_t);
    WIRE_REQUIRED(850, status, std::int32_t);
    WIRE_REQUIRED(851, donatesNumber, std::int32_t);
    WIRE_REQUIRED(852, creatorPlayerId, std::int32_t);
    WIRE_OPTIONAL(853, sumMembersLevel, std::int32_t);
    WIRE_OPTIONAL(854, currentCoopEventScore, std::int32_t);
    WIRE_REQUIRED(860, members, List<PlayerRecord>);
    WIRE_OPTIONAL(861, nextCoopEnrollAt, std::int32_t);
    // A number and not a flag: an absent value reads as 0 as well, so only IsSet separates "not
    // enrolled" from "not told".
    WIRE_OPTIONAL(862, hasEnrolledForCoop, std::int32_t); // 1 or 0
};

// The tribes that a search found.
struct TribeList : WireRecord {
    WIRE_RECORD(TribeList);
    WIRE_REQUIRED(870, tribes, List<TribeData>);
};

// A tribe in a cooperative event. An encoded TribeData reads as one.
struct LightTribeRecord : WireRecord {
    WIRE_RECORD(LightTribeRecord);
    // The gaps in the numbering are deliberate matches: 840, 843 and 846 are the numbers of the
    // same fields in TribeData, whose other fields are not kept here.
    WIRE_REQUIRED(840, id, std::int64_t);
    WIRE_REQUIRED(843, name, Text);
    WIRE_REQUIRED(846, score, std::int64_t);
};

} // namespace marnavo
