#include "social/coop/CoopManager.h"

#include "rules/ScriptEngine.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

int CoopManager::GetUnlockLevel() {
    return _scriptEngine()->GetBuildingUnlockLevel("harbor");
}

void CoopManager::OpenProperView() {
    _navigator()->Push(ScreenType::coop);
}

} // namespace marnavo
