/*
 * Puts a tutorial step on the screen and sets up whatever will end it. ShowStep first drops a step
 * that the city has outgrown, then sets the input lock, clears the screen if the step asks for it,
 * and hands over to Present, which chooses by type between raising an event, opening a popup,
 * listening to the network and finishing at once. Some of this work is delayed, and the current
 * step can change meanwhile, so ClearScreenFor and OpenPopup look at stepKey again when their turn
 * comes.
 */
#include "base/Ulvlogger.h"
#include "jshost/JsScript.h"
#include "map/SceneManager.h"
#include "model/Player.h"
#include "net/NetworkManager.h"
#include "progress/training/TrainingManager.h"
#include "progress/training/TutorialCity.h"
#include "ui/buttons/ButtonInteractionSetter.h"
#include "ui/popups/BaseConfirmPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"
#include "ui/tutor/MentorPopup.h"
#include "ui/tutor/TrainingAnimationPopup.h"

namespace marnavo {
namespace {

using AnimationState = TrainingAnimationPopup::animationState;

struct AnimationStep {
    std::string_view key;
    PopupType popup;
    AnimationState state;
};

constexpr AnimationStep animationSteps[] = {
    {"open_egg_training_produce_popup", PopupType::eggTraining, AnimationState::produce},
    {"open_egg_training_collect_popup", PopupType::eggTraining, AnimationState::collect},
    {"open_wheat_training_collect_popup", PopupType::wheatTraining, AnimationState::collect},
};

void SetUnlockableButtons(std::string_view key) {
    if (key == "first_welcome_player_dialog")
        ButtonInteractionSetter::SetTaggedButtonsUnlockable(true);
    else if (key == "point_first_hen_second")
        ButtonInteractionSetter::SetTaggedButtonsUnlockable(false);
}

} // namespace

void TrainingManager::ShowStep(const TrainingStep& step) {
    // This comes before the skip test because a skipped step must still switch the buttons:
    // point_first_hen_second is skipped when the first egg is ready, and without this call the
    // buttons would stay unlockable.
    SetUnlockableButtons(step.key);
    if (TutorialCity::StepShouldBeSkipped(step.key)) {
        Ulvlogger::LogFormat("step is skipped  =>  type : {0} ,  key: {1} ,  locked : {2} ,  isPrimary : {3}",
                             step.type, step.key, locked(), step.isPrimary);
        FinishCurrentStep();
        return;
    }
    Ulvlogger::LogFormat("step   =>   key : {0} ,  type : {1} ,  locked : {2} ,  isPrimary : {3}", step.key, step.type,
                         locked(), step.isPrimary);
    JsScript::TutorialController::changeTutorialState(step.type == TrainingStep::Types::wait);
    SetAllInputsEnabled(!locked());
    if (step.closeAll)
        ClearScreenFor(step);
    // The building is opened before Present, so its selection is already under way when the step's
    // own event or popup comes.
    if (!step.inBuilding.empty())
        OnOpenBuilding.Raise(step.inBuilding);
    Present(step);
}

void TrainingManager::ClearScreenFor(const TrainingStep& step) {
    TutorialCity::DeselectEverything();
    // A building ends its step when it is selected, and only then opens its screen.
    After(0s, [this, step] {
        // Another step may have become current since the call, and popping now would close that
        // step's screen. The lambda holds its own copy of the step, as it runs after this method
        // has returned.
        if (stepKey != step.key || !step.inBuilding.empty())
            return;
        _sceneManager()->DispatchEarthTouch(true);
        _navigator()->Pop();
    });
}

void TrainingManager::Present(const TrainingStep& step) {
    using enum TrainingStep::Types;
    // The types that return without finishing anything leave the step current until a handler ends
    // it; checkpoint is the one that reports itself finished right here.
    switch (step.type) {
    case focus: return OnFocusEvent.Raise({.key = step.key});
    case dialog: return DialogEventFire(step);
    case open: After(step.delay, [this] { OpenPopup(); }); return;
    case wait: return BeginWait(step.key);
    // The task overlay follows StepChanged.
    case task: return;
    case events: return _networkManager()->EventAdded.Add(this, &TrainingManager::NetworkManager_EventAddedHandler);
    case selectName: return OpenNamePopup();
    case invitation: After(2s, [this] { OpenInvitationPopup(); }); return;
    case checkpoint: return OnStepFinished(step.key);
    }
}

void TrainingManager::DialogEventFire(const TrainingStep& step) {
    MentorPopup::Summon(dialog);
    OnDialogEvent.Raise(step, nextStepIsDialog());
}

void TrainingManager::OpenPopup() {
    // The lookup uses the key that is current after the delay, not the one that asked for the
    // popup. For open_egg_training_collect_popup it finds eggTraining with the state collect; a
    // key outside the table opens nothing.
    const auto* step = std::ranges::find(animationSteps, stepKey, &AnimationStep::key);
    if (step != std::end(animationSteps))
        _popupManager()->Add(step->popup, AnyMap{{"state", step->state}});
}

void TrainingManager::OpenNamePopup() {
    const auto popup = _popupManager()->Add<BaseConfirmPopup>(
        PopupType::userPass, AnyMap{{"message", "enter_cityname"}, {"state", "selectName"}});
    popup->OnAccept.Add(this, &TrainingManager::SelectName_Accepthandler);
}

void TrainingManager::OpenInvitationPopup() {
    const auto popup =
        _popupManager()->Add<BaseConfirmPopup>(PopupType::insertInvitation, AnyMap{{"overlayEnabled", true}});
    // With no popup there would be no answer to wait for, so the step goes on as if the player had
    // accepted.
    if (!popup)
        return Invitation_AcceptHandler();
    popup->OnAccept.Add(this, &TrainingManager::Invitation_AcceptHandler);
    // Cancelling leads to the same handler as accepting: the step ends whatever the player
    // answers.
    popup->OnCancel.Add(this, &TrainingManager::Invitation_AcceptHandler);
}

void TrainingManager::Invitation_AcceptHandler() {
    Ulvlogger::Log("Invitation_Acceppthandler");
    OnStepFinished("invitation");
    // Up to level 4 the invitation is only reported as finished. From level 5 on, two calls of
    // FinishCurrentStep follow.
    if (_player()->level() <= 4)
        return;
    FinishCurrentStep();
    FinishCurrentStep();
}

} // namespace marnavo
