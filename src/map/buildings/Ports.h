#pragma once

#include "map/buildings/Building.h"

namespace marnavo {

struct Ship;

// A building that trades with the world outside, once it has been repaired.
class Port : public Building {
public:
    std::shared_ptr<PortData> portData;

    using Building::Init;
    void Init(std::shared_ptr<PortData> data);
    // No ship or caravan calls yet.
    bool repairOffered() override { return false; }
};

// Its caravans trade along the lines of the caravansary's controller, which lives on its node.
class Caravansary : public Port {
public:
    bool repairOffered() override { return true; }
    bool Select(bool holdSelect) override;
    void OnInitCompleted() override;
    // The JSON text of the lines' parameters, as the bundle gives them.
    std::string lineParams();
};

class Harbor : public Port {
public:
    // The answer to a request of the harbor's, which carries the ports as they now are.
    static inline UniqueEvent<Harbor*, const std::shared_ptr<CargoData>&> CargoUpdated;

    // Null while the harbor has none.
    std::shared_ptr<Ship> ship;
    bool Select(bool holdSelect) override;
};

// Where the player meets friends, once it has been repaired.
class Club : public Building {
public:
    // The players who came by this one's invitation.
    std::vector<std::shared_ptr<InvitedPlayerRecord>> invitees;

    // Nobody can be met there yet.
    bool repairOffered() override { return false; }

    bool Select(bool holdSelect) override;
};

} // namespace marnavo
