#include "ui/panels/FirstPanelView.h"

#include "session/UserManager.h"

namespace marnavo {

void FirstPanelView::StartANewGame() {
    UserManager::instance()->New();
    node().SetActive(false);
}

void FirstPanelView::RestoreGame() {
    RecoveryModePanel->SetActive(true);
    node().SetActive(false);
}

} // namespace marnavo
