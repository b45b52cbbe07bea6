#pragma once

#include "base/Event.h"
#include "base/Task.h"
#include "core/events/UniqueEvent.h"

#include <string>

namespace marnavo {

struct NetworkResult;

// Enrols the player's tribe for the next event. Only an elder or the creator may.
class CoopEnrollController {
public:
    using CoopEnrollHandler = UniqueEvent<const NetworkResult&>;

    // Raised for a successful enrolment only, whose body is the tribe's record.
    static inline CoopEnrollHandler OnCoopEnroll;

    static void SendCoopEnrollRequest();

private:
    static void CoopEnrollDataRequest_CallBack(const NetworkResult& result);
};

// Takes a ship of the event's proposals for the player's tribe.
class CoopShipChooseController {
public:
    using ShipChooseHandler = UniqueEvent<const NetworkResult&>;

    // Raised for the success and for the two refusals that the player is told of.
    static inline ShipChooseHandler OnShipChoose;

    static Task<> SendShipChooseRequest(std::string proposalId);
    // Another tribe has the ship (409), or the tribe has one already (406).
    static bool IsInForSeenErrors(int status);
};

} // namespace marnavo
