#include "progress/seasonpass/SeasonPassController.h"

#include "jshost/JsScript.h"
#include "model/ProfileKeyValueManager.h"

namespace marnavo {

Task<> SeasonPassController::PurchaseSeasopnPassPack() {
    co_await JsScript::PassRoadController::purchaseSeasonPassPackageAsync();
}

int SeasonPassController::GetSeasonPassVersion() const {
    return _profileKeyValueManager()->seasonPassVersion();
}

} // namespace marnavo
