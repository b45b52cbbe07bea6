#pragma once

#include "engine/scene/Node.h"

namespace marnavo {

// The choice between a new game and restoring an account.
class FirstPanelView : public Component {
public:
    Ref<Node> RecoveryModePanel;

    void StartANewGame();
    void RestoreGame();
};

} // namespace marnavo
