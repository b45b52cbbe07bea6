#pragma once

#include "base/Format.h"
#include "core/net/NetworkResult.h"
#include "engine/scene/World.h"
#include "map/buildings/LightHouse.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/thrift/CoopRecords.h"
#include "sandbox/Sandbox.h"
#include "sandbox/features/Features.h"
#include "social/coop/Coop.h"
#include "social/coop/CoopManager.h"
#include "social/coop/CoopRequests.h"
#include "tools/playtest/Playtest.h"

namespace marnavo {

inline LightHouse& TheLighthouse() {
    const auto found = World::current().activeScene().GetAllInChildren<LightHouse>(true);
    if (found.empty())
        throw std::runtime_error("The city has no lighthouse");
    return *found.front();
}

inline void WaitForCoopState(Playtest& game, CoopState state, Seconds patience = 30s) {
    game.WaitUntil(
        Format("the coop state {0}", state), [&] { return CoopManager::instance()->coopState() == state; }, patience);
}

// The player, who leads a tribe, looks at the lighthouse and has the tribe enrolled; the sandbox then starts the
// event at once.
inline void StartCoopEvent(Playtest& game) {
    game.Tap(TheLighthouse());
    WaitForCoopState(game, CoopState::NotEnrolled);
    game.Back();
    CoopEnrollController::SendCoopEnrollRequest();
    WaitForCoopState(game, CoopState::WaitingForStart);
    sandbox::AdvanceCoop(game.server(), Player::instance()->tribe->tribeData->id);
    WaitForCoopState(game, CoopState::DuringTheEvent);
}

// A proposal that no tribe holds yet, or null.
inline std::shared_ptr<CoopShipProposal> FreeCoopProposal() {
    for (const auto& proposal : CoopManager::instance()->GetCoopData()->shipProposals)
        if (proposal->assignedToTribeId == 0)
            return proposal;
    return nullptr;
}

// As a confirmed proposal cell does, with the proposal's id taken at the press. Gives the answer's status.
inline int ChooseCoopShip(Playtest& game, std::int64_t proposalId) {
    int status = 0;
    const Object listener;
    CoopShipChooseController::OnShipChoose.Add(&listener,
                                               [&](const NetworkResult& result) { status = result.response; });
    const Task<> sent = CoopShipChooseController::SendShipChooseRequest(ToString(proposalId));
    game.WaitUntil("the choice's answer", [&] { return sent.done(); });
    return status;
}

} // namespace marnavo
