#pragma once

namespace marnavo {

class Node;

// Adds both tutorials to the main scene, after the navigator.
void BuildTutorials(Node& scene);

} // namespace marnavo
