#pragma once

#include "ui/tutor/TrainingFocusListener.h"

namespace marnavo {

// Beside a Button, which is used by a click or by being hidden.
//
//     confirm.node().Add<ButtonTrainingListener>(TrainingFocusListener::Keys{"point_confirm_building_first"});
class ButtonTrainingListener : public TrainingFocusListener {
public:
    using TrainingFocusListener::TrainingFocusListener;

protected:
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void ShowArrow() override;
    virtual void Button_Clicked() { OnStepFinished(); }

private:
    bool showsWhenEnabled = false;
};

// On the collect button of a factory's queue.
class QueueItemCollectTrainingListener : public ButtonTrainingListener {
public:
    using ButtonTrainingListener::ButtonTrainingListener;
};

// Beside a StateButton, which is used by the confirming second click.
class GemButtonTrainingListener : public ButtonTrainingListener {
public:
    using ButtonTrainingListener::ButtonTrainingListener;

protected:
    void Button_Clicked() override;
};

// On a screen's close button. Any way of closing the screen counts.
class CloseButtonTrainingListener : public TrainingFocusListener {
public:
    using TrainingFocusListener::TrainingFocusListener;

protected:
    void OnStart() override;
    void ShowArrow() override;

private:
    void Navigator_OnPop();
};

} // namespace marnavo
