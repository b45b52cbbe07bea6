#pragma once

#include "base/Ref.h"

namespace marnavo {

class Button;
class Node;

// The tags of buttons that the tutorial's lock treats specially.
struct ButtonTags {
    // Never locked.
    static constexpr char unlockable[] = "TrainingUnlockable";
    // Locked until the first confirm popup has been shown.
    static constexpr char notUnlockable[] = "TrainingNotUnlockable";
    // Not locked while the settings screen is shown.
    static constexpr char overlay[] = "Overlay";
};

// The tutorial's lock. A locked button is drawn as before, but is deaf. Each new lock lifts the last.
class ButtonInteractionSetter {
public:
    void DisableButtonsExcept(const std::vector<Ref<Node>>& ignoreList);
    void DisableAllButtons() { DisableButtonsExcept({}); }
    void DisableSpecificButton(Node& button);
    void EnableDisabledButtons();

    static void SetTaggedButtonsUnlockable(bool unlockable);

private:
    std::vector<Ref<Button>> disabledButtonsList;
};

} // namespace marnavo
