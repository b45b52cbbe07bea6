/*
 * Hands the purchase to the script bundle and waits for it.
 */
#include "progress/PiggyBankController.h"

#include "jshost/JsScript.h"

namespace marnavo {

Task<> PiggyBankController::PurchaseShopPack() {
    co_await JsScript::PiggyBankController::PurchaseShopPackage();
}

} // namespace marnavo
