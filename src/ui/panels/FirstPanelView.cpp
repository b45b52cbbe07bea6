/*
 * Starts a new account or opens the recovery panel, and hides this panel either way.
 */
#include "ui/panels/FirstPanelView.h"

#include "core/account/Account.h"

namespace marnavo {

void FirstPanelView::StartANewGame() {
    Account::instance()->New();
    node().SetActive(false);
}

void FirstPanelView::RestoreGame() {
    RecoveryModePanel->SetActive(true);
    node().SetActive(false);
}

} // namespace marnavo
