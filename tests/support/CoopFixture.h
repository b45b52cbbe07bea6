#pragma once

#include "core/net/NetworkResult.h"
#include "net/thrift/RecordsFwd.h"
#include "sandbox/features/Features.h"
#include "social/coop/CoopManager.h"
#include "support/PlaytestFixture.h"

namespace marnavo {

class CoopEventView;
class ShipElement;

// A playtest of the tribes' ship event in the full city, whose harbor is restored. The sandbox plays the event at the
// fast pace, and its phases come when the test moves them on.
class CoopFixture : public PlaytestFixture {
protected:
    CoopFixture() : PlaytestFixture("full") {}

    // The player joins one of the sandbox's tribes, whose members are simulated, in that role.
    void StartInTribe(sandbox::TribeRole role);
    // The player founds a tribe that nobody else is in, with enough of every good that a ship may ask for.
    void StartAsFounder();

    static CoopManager& manager();
    static std::int64_t myTribe();
    static CoopShip& ship();
    static CoopEventView& view();
    static const std::vector<std::shared_ptr<CoopShipProposal>>& proposals();
    // The last alert's key.
    static std::string Alerted();

    void WaitForState(CoopState state, Seconds patience = 30s);
    void OpenLighthouse(const std::string& expected);
    // The tribe enrols by the enrolment view's button.
    void Enroll();
    // The tribe enrols, and its event begins.
    void StartEvent();
    // The state may come with another request before the start's marker, which closes the coop's screens.
    void WaitForEventStart();

    // The row of the first proposal that no tribe holds, or of one that another tribe holds.
    static int RowOf(bool heldByAnother);
    // A proposal that no tribe holds yet, or null.
    static std::shared_ptr<CoopShipProposal> FreeProposal();
    static std::string ShipCell(int row);
    // The list brings the ship into view first, as a swipe would.
    void TapShip(int row);
    // Chooses a free proposal through the confirmation, and waits for the tribe's ship.
    void ChooseFreeShip();
    // Until the tribe's ship on the map has sailed in and lies at its berth.
    ShipElement& AwaitShipAtBerth(Seconds patience);
    // As a confirmed proposal cell does, with the proposal's id taken at the press. Gives the answer's status.
    int Choose(std::int64_t proposalId);

    // As the load cell does: the rules take the goods, then the ship takes the slot.
    void Load(std::size_t row);
    // The free slots of the coop ship's line.
    static int Free(std::size_t row);

    NetworkResult Post(const std::string& path, const std::string& form = {});
    // The bodies of the requests of that path, oldest first.
    std::vector<std::string> Bodies(std::string_view path);
};

} // namespace marnavo
