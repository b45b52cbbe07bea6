#include "shop/PurchaseManager.h"

#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

bool PurchaseManager::TryToConsumeGem(int gemCount, Player::Reason reasonEvent, const std::string& reasonId) {
    if (!HasEnoughGems(gemCount)) {
        _navigator()->Push(ScreenType::purchase, {.applicant = "NotEnoughGemsForRequirements"});
        _popupManager()->RemoveAll();
        return false;
    }
    ConsumeGems(gemCount, reasonEvent, reasonId);
    return true;
}

void PurchaseManager::ConsumeGems(int gemCount, Player::Reason reasonEvent, const std::string& reasonId) {
    if (!HasEnoughGems(gemCount))
        throw std::invalid_argument("Try to consume gems more than player gems");
    if (gemCount == 0)
        return;
    _player()->AddPearl(WrappingSubtract(0, gemCount), reasonEvent, reasonId);
    _player()->UpdateGemGUI(true);
}

} // namespace marnavo
