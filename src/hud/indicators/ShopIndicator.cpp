#include "hud/indicators/ShopIndicator.h"

#include "core/AppController.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GraphicGroup.h"

namespace marnavo {

void ShopIndicator::SetWaiting(bool value) {
    if (std::exchange(_waiting, value) == value)
        return;
    node().Get<Button>()->SetEnabled(!value);
    node().GetOrAdd<GraphicGroup>().SetAlpha(value ? 0 : 1);
}

bool ShopIndicator::hasMarket() {
    return AppController::market() != Market::Disabled;
}

} // namespace marnavo
