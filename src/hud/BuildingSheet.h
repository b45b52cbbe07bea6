#pragma once

#include "ui/skin/Dialogs.h"

namespace marnavo {

class MapElementScreen;

// A dialog at the foot of the window that leaves its building in sight above it. Its ribbon is the screen's header:
// the building's name and an info button.
skin::Dialog BuildingSheet(MapElementScreen& screen, float width);

// A column on a dark panel at the foot of the window, with no overlay, so that the map can be dragged meanwhile.
Node& MapToolbar(MapElementScreen& screen);

} // namespace marnavo
