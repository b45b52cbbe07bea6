/*
 * Switches the node on or off by the player's level when the map has loaded.
 */
#include "ui/buttons/ButtonActivator.h"

#include "core/training/Training.h"
#include "model/Player.h"

namespace marnavo {

Task<> ButtonActivator::OnMapLoaded() {
    CheckLevel();
    // Once activeLevel is reached and no end is set, a higher level changes nothing, so no
    // subscription is needed.
    if (_player()->level() < activeLevel || deactiveLevel != never)
        Training::instance()->OnLevelupEnds.AddIfAbsent(this, &ButtonActivator::CheckLevel);
    return {};
}

void ButtonActivator::CheckLevel() {
    const int level = _player()->level();
    node().SetActive(level >= activeLevel && level < deactiveLevel);
}

} // namespace marnavo
