#pragma once

#include "ui/popups/BasePopup.h"

#include <deque>

namespace marnavo {

class Animator;
class TextLocalization;
class TrainingStep;

// The box in which a tutor speaks, for both tutorials. They keep it, and show and hide it without the popup manager.
class MentorPopup : public BasePopup {
public:
    Ref<TextLocalization> textLocalization;
    // Covers the window.
    Ref<Button> button;
    Ref<Animator> animator;
    Ref<Node> mentorTutor;
    Ref<Node> harbormanTutor;

    // Makes `kept` the popup, ready for a line.
    static MentorPopup& Summon(Ref<MentorPopup>& kept);

    // Ends when the player has tapped through the last of the keys. The caller then calls Closed.
    Task<> ShowMessageTrainingManager2(std::vector<std::string> keys, bool isHarborMan);

    void Open(const Any& data) override;
    void Closed() override;
    // The template's appearance has ended.
    void StopAppear();

protected:
    void OnCreated() override;

private:
    void TrainingManager_OnDialogEventHandler(const TrainingStep& step, bool nextIsDialog);
    void ChooseTutor(bool isHarborMan);
    void OpenNextScriptedLine();
    void Button_Clicked();
    void OnStepFinished(std::string key);

    // The key of the line; empty once it has been dismissed.
    std::string line;
    bool lineIsShown = false;
    bool nextStepIsDialog = false;
    // 1 while the box is already on the screen.
    int appearState = 0;

    // The rest of a sequence of the script-driven tutorial.
    std::deque<std::string> dialogs;
    std::optional<TaskSource<>> stepFinishedTcs;
};

} // namespace marnavo
