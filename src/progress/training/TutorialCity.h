#pragma once

#include "base/Ref.h"
#include "model/MapElementType.h"

#include <optional>

namespace marnavo {

class Factory2;

// What the tutorials need to know of the city, and the steps whose keys speak of it. Nothing is cached.
class TutorialCity {
public:
    // The factory of that kind that came `index`-th, counted from 0; empty when there are too few.
    static Ref<Factory2> Factory(MapElementType kind, int index);
    static Ref<Factory2> hen() { return Factory(MapElementType::hen, 0); }
    // The two that the player builds during the tutorial.
    static Ref<Factory2> hen2() { return Factory(MapElementType::hen, 1); }
    static Ref<Factory2> farm() { return Factory(MapElementType::farm, 3); }

    // The step that waits for the first landmark that is still a ruin.
    static std::optional<std::string> FirstUnlockStep();
    // The city is already past what the step would teach.
    static bool StepShouldBeSkipped(std::string_view key);
    // Steps that hurry the first egg along, and those that lead up to a construction's end.
    static bool WaitsForFirstEgg(std::string_view key);
    static bool WaitsForSecondHen(std::string_view key);
    static bool WaitsForFourthFarm(std::string_view key);
    // The player's level is the one that the step waits for: when it is shown, and at the end of a level-up.
    static bool IsEndedByLevel(std::string_view key);
    static bool IsEndedByLevelUp(std::string_view key);
    // The step waits for the harbor's screen, and that screen now shows a ship to load.
    static bool IsEndedByHarborScreen(std::string_view key);

    static void DeselectEverything();
};

} // namespace marnavo
