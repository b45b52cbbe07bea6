#pragma once

#include "engine/scene/Node.h"

namespace marnavo {

class ShipLoadItemRenderer;
class ShipScreen;

// The cells that the harbor's ship and the tribe's coop ship share.

// Builds a line's load cell around the variant of renderer that has been added to it.
void BuildShipLine(Node& cell, ShipLoadItemRenderer& line);
// One good of a cargo, with its count.
void BuildCargo(Node& cell);
// The main part of a ship's screen, `width` wide: the lines, each built by `line`, while the ship loads, and while it
// comes the goods that it will ask for under the caption `comingKey`. It gives the part, for the screen's other views.
Node& BuildShipMain(Node& body, ShipScreen& screen, float width, void (*line)(Node&), std::string_view comingKey);

} // namespace marnavo
