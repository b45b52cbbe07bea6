/*
 * Runs a popup that repeats a gesture until the player confirms. Each opening takes the building,
 * product and clip from the bundle, falling back on the popup's own building and product, and
 * holds the confirm button back for a while. Confirming closes the popup, frees the locked buttons
 * and, except in the factory's popup, finishes the current training step.
 */
#include "ui/tutor/TrainingAnimationPopup.h"

#include "core/resources/ResourceManager.h"
#include "core/resources/SoundManager.h"
#include "core/training/Training.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/SkeletonImage.h"
#include "ui/GUIUtils.h"
#include "ui/buttons/ButtonInteractionSetter.h"

namespace marnavo {

void TrainingAnimationPopup::OnCreated() {
    confirmButton->Clicked.Add(this, &TrainingAnimationPopup::ConfirmButton_Clicked);
}

void TrainingAnimationPopup::Open(const Any& data) {
    BasePopup::Open(data);
    const bool collects = bundle["state"].Get<animationState>() == animationState::collect;
    std::string building = ownBuilding;
    ReadText("building", building);
    // Set before the clip is chosen, since the clip's first cue reads it.
    product = ownProduct;
    ReadText("product", product);
    ShowBuilding(building);
    animator->SetFloat("state", collects ? 1 : 0);
    confirmButton->node().SetLocalScale({0, 0, 1});
    // Without this, a popup reopened within three seconds would get its button early, from the
    // previous opening's timer.
    buttonDelay.Cancel();
    buttonDelay = After(3s, [this] { ConfirmButtonAppear(); });
}

// A kind without a skeleton keeps the one shown, rather than an empty stage.
void TrainingAnimationPopup::ShowBuilding(const std::string& kind) {
    if (kind == shownBuilding)
        return;
    auto data = ResourceManager::GetSkeleton(kind, SkeletonType::world);
    if (!data)
        return;
    // Noted only once a skeleton was found, so a kind that had none is looked up again next time.
    shownBuilding = kind;
    buildingImage->skeleton.SetData(std::move(data));
    buildingImage->skeleton.SetSkin("skin-0");
    buildingImage->skeleton.Play(restingState, true);
    buildingImage->FitPose();
}

void TrainingAnimationPopup::ConfirmButtonAppear() {
    // An arrow that came up meanwhile has deafened every button, this one too.
    confirmButton->SetEnabled(true);
    Tween::ScaleTo(confirmButton->node(), {.x = 1, .y = 1}, 0.3s).Easing(Ease::outBack);
}

void TrainingAnimationPopup::ConfirmButton_Clicked() {
    // A further tap after closing must not finish the step that has become current meanwhile.
    if (!isOpen())
        return;
    Close();
    _soundManager()->Play("tap");
    GUIUtils::buttonInteractionSetter().EnableDisabledButtons();
    if (type != PopupType::factoryTraining)
        Training::instance()->OnStepFinished(Training::instance()->currentStepKey());
}

} // namespace marnavo
