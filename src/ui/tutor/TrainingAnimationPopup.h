#pragma once

#include "ui/popups/BasePopup.h"

namespace marnavo {

class Animator;

// Shows a gesture over and over, and lets the player go on after three seconds. Its bundle: "state".
class TrainingAnimationPopup : public BasePopup {
public:
    enum class animationState { produce, collect };

    Ref<Animator> animator;
    Ref<Button> confirmButton;

    void Open(const Any& data) override;

protected:
    void OnCreated() override;

private:
    void ConfirmButtonAppear();
    void ConfirmButton_Clicked();

    Timer buttonDelay;
};

} // namespace marnavo
