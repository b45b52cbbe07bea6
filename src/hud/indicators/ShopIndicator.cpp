#include "hud/indicators/ShopIndicator.h"

#include "core/AppController.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GraphicGroup.h"

namespace marnavo {

void ShopIndicator::SetWaiting(bool value) {
    if (std::exchange(_waiting, value) == value)
        return;
    auto& canvasGroup = node().GetOrAdd<GraphicGroup>();
    node().Get<Button>()->SetEnabled(!value);
    canvasGroup.SetAlpha(value ? 0 : 1);
    pulse.Stop();
    if (value)
        pulse = Tween::Value(node(), 0, 1, 1s).PingPong().OnStep(&canvasGroup, &GraphicGroup::SetAlpha);
}

bool ShopIndicator::hasMarket() {
    return AppController::market() != Market::Disabled;
}

} // namespace marnavo
