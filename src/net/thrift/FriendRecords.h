#pragma once

#include "net/thrift/PlayerRecords.h"
#include "net/thrift/WireRecord.h"

namespace marnavo {

// A player who signed up with this player's invitation code.
struct InvitedPlayerRecord : WireRecord {
    WIRE_RECORD(InvitedPlayerRecord);
    WIRE_REQUIRED(120, id, std::int32_t); // of the invitation, not of the player
    WIRE_REQUIRED(121, name, Text);
    WIRE_OPTIONAL(124, invitationRewardGems, std::int32_t);
    WIRE_OPTIONAL(125, invitationRewardCollectPhase, std::int32_t);
    WIRE_OPTIONAL(126, invitedPlayerPhase, std::int32_t);
    WIRE_OPTIONAL(127, photoUrl, Text);
    WIRE_OPTIONAL(128, level, std::int32_t);
    WIRE_OPTIONAL(129, playerId, std::int32_t);
};

// The club's invited players and friends.
struct FriendListData : WireRecord {
    WIRE_RECORD(FriendListData);
    WIRE_REQUIRED(130, invitedPlayers, List<InvitedPlayerRecord>);
    WIRE_REQUIRED(131, friendPlayers, List<PlayerRecord>);
};

} // namespace marnavo
