#pragma once

#include "map/buildings/Building.h"

namespace marnavo {

// A decoration or a piece of road: what edit mode may delete.
class Decorative : public Building {};

// Shows the achievements.
class TownHall : public Building {
public:
    bool Select(bool holdSelect) override;
};

class Shop : public Building {
public:
    bool Select(bool holdSelect) override;
};

// Answers a tap and opens nothing.
class UnknownBuilding : public Building {
public:
    bool Select(bool holdSelect) override;
};

} // namespace marnavo
