#pragma once

#include "support/PlaytestFixture.h"

namespace marnavo {

// A playtest of a chapter of the tutorial, which starts on a new player's city at one of its steps.
class LessonFixture : public PlaytestFixture {
protected:
    LessonFixture() : PlaytestFixture("new") {}

    // The step that the tutorial stands at.
    static std::string TutorStep();

    // The player's city on the server, as `change` leaves it, with the tutorial at `step`.
    void StartAtStep(const std::string& step, const std::function<void(sandbox::City&)>& change);
    void WaitForStep(const std::string& step, Seconds patience = 20s);
    // Reads the mentor's speech to its end: the first tap shows all of it, the next one ends it.
    void DismissTheTutor();
};

} // namespace marnavo
