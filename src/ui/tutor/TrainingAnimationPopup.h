#pragma once

#include "ui/popups/BasePopup.h"

namespace marnavo {

class Animator;
class SkeletonImage;

// Shows a gesture over and over, and lets the player go on after three seconds. Its bundle: "state", and optionally
// "building" and "product", the kind of building and the product that it shows in place of its own.
class TrainingAnimationPopup : public BasePopup {
public:
    enum class animationState { produce, collect };

    Ref<Animator> animator;
    Ref<Button> confirmButton;
    Ref<SkeletonImage> buildingImage;

    // What it shows when the bundle names nothing, and the state in which the building is fitted into its place.
    std::string ownBuilding;
    std::string ownProduct;
    std::string restingState;
    // The product of this opening.
    std::string product;

    void Open(const Any& data) override;

protected:
    void OnCreated() override;

private:
    void ShowBuilding(const std::string& kind);
    void ConfirmButtonAppear();
    void ConfirmButton_Clicked();

    Timer buttonDelay;
    std::string shownBuilding;
};

} // namespace marnavo
