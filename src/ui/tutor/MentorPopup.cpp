/*
 * Speaks the lines of two tutorials through one box. The step tutorial sends an event for each
 * line, while a script hands over a list of keys and awaits a task. Either way `line` is set
 * before Open, the animator plays the appearance, StopAppear shows the text and arms the button,
 * and a tap takes the line and reports it. Other buttons are locked when a line or sequence is
 * taken on and freed when no scripted line is left.
 */
#include "ui/tutor/MentorPopup.h"

#include "core/resources/SoundManager.h"
#include "core/training/Training.h"
#include "engine/tween/Animator.h"
#include "engine/widgets/Button.h"
#include "model/ResourceType.h"
#include "rules/ScriptEngine.h"
#include "ui/GUIUtils.h"
#include "ui/buttons/ButtonInteractionSetter.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/popups/PopupManager.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

MentorPopup& MentorPopup::Summon(Ref<MentorPopup>& kept) {
    if (!kept)
        kept = _popupManager()->Add<MentorPopup>(PopupType::mentor);
    kept->node().SetActive(true);
    return *kept;
}

void MentorPopup::OnCreated() {
    Training::instance()->OnDialogEvent.Add(this, &MentorPopup::TrainingManager_OnDialogEventHandler);
    // A level-up closes the box, except during a scripted sequence, whose task ends only when its
    // lines have been tapped through.
    Training::instance()->OnLevelupStarts.Add(this, [this] {
        if (!stepFinishedTcs)
            Closed();
    });
    button->Clicked.Add(this, &MentorPopup::Button_Clicked);
}

void MentorPopup::TrainingManager_OnDialogEventHandler(const TrainingStep& step, bool nextIsDialog) {
    nextStepIsDialog = nextIsDialog;
    GUIUtils::buttonInteractionSetter().DisableButtonsExcept({button->node()});
    ChooseTutor(step.tutor == "harborman");
    line = step.key;
    After(step.delay, [this] { Open({}); });
}

Task<> MentorPopup::ShowMessageTrainingManager2(std::vector<std::string> keys, bool isHarborMan) {
    // Returns before any button is locked; OpenNextScriptedLine needs at least one key to take.
    if (keys.empty())
        return {};
    // Keeps a tap from closing the box, between the lines and after the last one.
    nextStepIsDialog = true;
    GUIUtils::buttonInteractionSetter().DisableButtonsExcept({button->node()});
    ChooseTutor(isHarborMan);
    dialogs.assign(keys.begin(), keys.end());
    OpenNextScriptedLine();
    return stepFinishedTcs.emplace().task();
}

void MentorPopup::ChooseTutor(bool isHarborMan) {
    harbormanTutor->SetActive(isHarborMan);
    mentorTutor->SetActive(!isHarborMan);
}

void MentorPopup::OpenNextScriptedLine() {
    line = std::move(dialogs.front());
    dialogs.pop_front();
    Open({});
}

void MentorPopup::Open(const Any& data) {
    BasePopup::Open(data);
    // The popup manager opens it once before it has anything to say.
    if (line.empty())
        return;
    // The same lock that deafens every other button may have caught this one.
    button->SetEnabled(true);
    // Blank while the box appears, so that the previous line is not seen again; StopAppear puts in
    // the new one.
    textLocalization->SetText(false, "");
    node().SetActive(true);
    animator->SetInteger("appear", appearState);
}

void MentorPopup::StopAppear() {
    textLocalization->SetText(true, line);
    lineIsShown = true;
    // No rule of the template matches -1, so the appearance is not chosen again. From now on a
    // further line takes the short pause, until Closed makes the next one rise.
    animator->SetInteger("appear", -1);
    appearState = 1;
}

void MentorPopup::Button_Clicked() {
    // A hasty second tap must not dismiss a line that nobody has seen.
    if (!std::exchange(lineIsShown, false))
        return;
    std::string key = std::exchange(line, {});
    if (!nextStepIsDialog)
        Closed();
    _soundManager()->Play("tap");
    OnStepFinished(std::move(key));
}

void MentorPopup::OnStepFinished(std::string key) {
    const int gems = _scriptEngine()->EvaluateFormula("get_training_reward", {{"s", key}}).AsInt();
    if (gems > 0)
        GUIAnimator::Achieve(ResourceType::gem, gems, textLocalization->node().position(), 1.5s, 0s, false);

    // With the keys a and b, the tap on a opens b and returns here; the tap on b goes on to free
    // the buttons and end the task.
    if (!dialogs.empty())
        return OpenNextScriptedLine();
    GUIUtils::buttonInteractionSetter().EnableDisabledButtons();
    // The field is emptied before the result is set, so that whoever awaits it may begin another
    // sequence at once.
    if (const auto sequence = std::exchange(stepFinishedTcs, std::nullopt))
        sequence->SetResult();
    else
        Training::instance()->OnStepFinished(std::move(key));
}

void MentorPopup::Closed() {
    // Removing it calls this again. Left in the list, it would swallow the back key and keep the screen busy.
    if (_popupManager()->IsListed(this))
        return _popupManager()->Remove(*this);
    BasePopup::Closed();
    node().SetActive(false);
    appearState = 0;
}

} // namespace marnavo
