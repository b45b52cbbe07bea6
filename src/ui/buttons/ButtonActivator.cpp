#include "ui/buttons/ButtonActivator.h"

#include "model/Player.h"
#include "progress/training/TrainingManager.h"

namespace marnavo {

Task<> ButtonActivator::OnMapLoaded() {
    CheckLevel();
    if (_player()->level() < activeLevel || deactiveLevel != never)
        _trainingManager()->OnLevelupEnds.AddIfAbsent(this, &ButtonActivator::CheckLevel);
    return {};
}

void ButtonActivator::CheckLevel() {
    const int level = _player()->level();
    node().SetActive(level >= activeLevel && level < deactiveLevel);
}

} // namespace marnavo
