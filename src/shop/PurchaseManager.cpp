#include "shop/PurchaseManager.h"

#include "jshost/JsScript.h"
#include "model/StorePack.h"
#include "net/NetworkManager.h"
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

Task<> PurchaseManager::Exchange(std::shared_ptr<const StorePack> pack) {
    co_await JsScript::ShopController::ConsumeExchangePack(pack->key);

    StringMap parameters{{"key", pack->key}};
    if (pack->cost.type() == ResourceType::gem) {
        parameters.Set("gems", std::to_string(pack->cost.count));
        parameters.Set("cgem", std::to_string(_player()->pearl()));
    }
    _networkManager()->AddEvent("OnExchange", std::move(parameters));

    _player()->UpdateGUI(pack->cost.type());
    for (const Outcome& outcome : pack->outcomes)
        _player()->UpdateGUI(outcome.type());
}

} // namespace marnavo
