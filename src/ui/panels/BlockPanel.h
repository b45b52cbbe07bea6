#pragma once

#include "engine/scene/Node.h"

namespace marnavo {

// A panel that can be lifted to another place of the interface and put back, without moving on the screen.
class BlockPanel : public Component {
public:
    // Records the place to come back to.
    void Init();
    void MoveTo(Node& newParent, int newSiblingIndex);
    void Back();

private:
    Ref<Node> parent;
    int siblingIndex = -1;
};

} // namespace marnavo
