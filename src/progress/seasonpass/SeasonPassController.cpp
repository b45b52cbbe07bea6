#include "progress/seasonpass/SeasonPassController.h"

#include "jshost/JsScript.h"

namespace marnavo {

Task<> SeasonPassController::PurchaseSeasopnPassPack() {
    co_await JsScript::PassRoadController::purchaseSeasonPassPackageAsync();
}

} // namespace marnavo
