#pragma once

namespace marnavo {

class Node;

// Adds the HUD, the toasts and the screen-clear gate to the main scene. List it after the map and the navigator.
void BuildHud(Node& scene);

} // namespace marnavo
