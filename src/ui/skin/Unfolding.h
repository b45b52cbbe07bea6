#pragma once

namespace marnavo {

class Animator;
class Node;

namespace skin {

// Gives `root` an animator whose "state" 1 unfolds `box` downward in a quarter of a second and whose 0 folds it away,
// as it starts.
Animator& Unfolding(Node& root, Node& box);

} // namespace skin
} // namespace marnavo
