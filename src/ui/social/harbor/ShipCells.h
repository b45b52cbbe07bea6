#pragma once

#include "engine/scene/Node.h"

namespace marnavo {

class ShipLoadItemRenderer;

// The cells that the harbor's ship and the tribe's coop ship share.

// Builds a line's load cell around the variant of renderer that has been added to it.
void BuildShipLine(Node& cell, ShipLoadItemRenderer& line);
// One good of a cargo, with its count.
void BuildCargo(Node& cell);

} // namespace marnavo
