#pragma once

#include "net/thrift/PlayerRecords.h"
#include "net/thrift/WireRecord.h"

namespace marnavo {

// A ship that a cooperative event proposes.
struct CoopShipProposal : WireRecord {
    WIRE_RECORD(CoopShipProposal);
    WIRE_REQUIRED(871, id, std::int64_t);
    WIRE_REQUIRED(872, products, Counts);
    WIRE_REQUIRED(873, finishScore, std::int64_t);
    WIRE_OPTIONAL(874, assignedToTribeId, std::int32_t); // 0 until a tribe chooses it
    WIRE_OPTIONAL(875, gainedScore, std::int64_t);
};

// A tribe's reward state.
struct CoopRewardData : WireRecord {
    WIRE_RECORD(CoopRewardData);
    WIRE_REQUIRED(895, tribesMembersLevelsSumOnLastReward, std::int32_t);
    WIRE_REQUIRED(896, tribesMembersLevelsAvgOnLastReward, std::int32_t);
    WIRE_REQUIRED(897, uncollectedScore, std::int32_t);
    WIRE_REQUIRED(898, assignedToTribeId, std::int32_t);
    WIRE_REQUIRED(899, assignedToCoopId, std::int32_t);
};

// One cooperative event.
struct CoopData : WireRecord {
    WIRE_RECORD(CoopData);
    WIRE_REQUIRED(881, id, std::int32_t);
    WIRE_REQUIRED(882, startTime, std::int32_t);
    WIRE_REQUIRED(883, endTime, std::int32_t);
    WIRE_OPTIONAL(889, shipProposals, List<CoopShipProposal>);
    WIRE_OPTIONAL(890, tribesInvolved, List<LightTribeRecord>);
    WIRE_OPTIONAL(891, playerSwitched, std::int32_t); // not zero when the player may not take part
    WIRE_OPTIONAL(892, lastShoutTime, std::int32_t);
    WIRE_OPTIONAL(893, tribesMembersLevelsSumOnCoopStart, std::int32_t);
    WIRE_OPTIONAL(894, tribesMembersLevelsAvgOnCoopStart, std::int32_t);
    WIRE_OPTIONAL(884, coopReward, std::shared_ptr<CoopRewardData>);
};

// A change while the event runs; the fields present tell what happened.
struct CoopMQTTNotification : WireRecord {
    WIRE_RECORD(CoopMQTTNotification);
    WIRE_OPTIONAL(910, newChosenShipProposal, std::shared_ptr<CoopShipProposal>);
    WIRE_OPTIONAL(911, newChosenShipData, std::shared_ptr<HarborShipData>);
    WIRE_OPTIONAL(912, accomplishedShipProposal, std::shared_ptr<CoopShipProposal>);
    WIRE_OPTIONAL(913, coopReward, std::shared_ptr<CoopRewardData>);
};

// Cooperative events.
struct CoopList : WireRecord {
    WIRE_RECORD(CoopList);
    WIRE_REQUIRED(880, coops, List<CoopData>);
};

} // namespace marnavo
