/*
 * Puts the player's stored city at a chosen tutorial step, restarts the game on it, and then
 * follows the tutorial by polling its current step key.
 */
#include "support/LessonFixture.h"

#include "net/thrift/LoadRecords.h"
#include "progress/training/TrainingManager.h"
#include "sandbox/City.h"

namespace marnavo {

std::string LessonFixture::TutorStep() {
    return TrainingManager::instance()->currentStepKey();
}

void LessonFixture::StartAtStep(const std::string& step, const std::function<void(sandbox::City&)>& change) {
    StartWith([&](sandbox::City& city) {
        city.data().tutorStep = step;
        change(city);
    });
}

void LessonFixture::WaitForStep(const std::string& step, Seconds patience) {
    WaitUntil("the step " + step, [&] { return TutorStep() == step; }, patience);
}

void LessonFixture::DismissTheTutor() {
    const std::string step = TutorStep();
    // At most five rounds of 0.6 seconds, so a step that never changes ends the loop without a
    // failure.
    for (int taps = 0; taps < 5 && TutorStep() == step; ++taps) {
        if (Shows("mentor_Popup/dismiss"))
            Tap("mentor_Popup/dismiss");
        Play(0.6s);
    }
}

} // namespace marnavo
