#include "hud/indicators/ScreenIndicators.h"

#include "core/resources/DynamicAssetsManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "model/Player.h"

namespace marnavo {

void ScreenGemIndicator::RefreshOnOpen() {
    _player()->GemGUIUpdate.AddIfAbsent(this, &ScreenGemIndicator::Player_GemGUIUpdate);
    iconImage->SetSprite(ResourceManager::GetSprite("gem"));
    UpdateLabel(_player()->pearl());
}

void ScreenGemIndicator::ClearOnClose() {
    _player()->GemGUIUpdate.RemoveAll(this);
}

void ScreenGemIndicator::Player_GemGUIUpdate(const PlayerEvent::PlayerGUIUpdateArgs& args) {
    UpdateLabel(_player()->pearl());
    PunchIfAnimated(args);
}

void ScreenMoneyIndicator::RefreshOnOpen() {
    _player()->MoneyGUIUpdate.AddIfAbsent(this, &ScreenMoneyIndicator::Player_MoneyGUIUpdate);
    UpdateValue(_player()->money());
}

void ScreenMoneyIndicator::ClearOnClose() {
    _player()->MoneyGUIUpdate.RemoveAll(this);
}

void ScreenMoneyIndicator::Player_MoneyGUIUpdate(const PlayerEvent::PlayerGUIUpdateArgs& args) {
    if (lastMoney == _player()->money())
        return;
    UpdateValue(_player()->money());
    PunchIfAnimated(args);
}

void ScreenMoneyIndicator::UpdateValue(int value) {
    lastMoney = value;
    UpdateLabel(value);
}

void PassCurrencyIndicator::RefreshOnOpen() {
    _player()->PassCurrencyGUIUpdate.AddIfAbsent(this, &PassCurrencyIndicator::Player_PassCurrencyGUIUpdate);
    _dynamicAssetsManager()->setTexture(*iconImage, "sp-icon");
    Player_PassCurrencyGUIUpdate({});
}

void PassCurrencyIndicator::Player_PassCurrencyGUIUpdate(const PlayerEvent::PlayerGUIUpdateArgs& args) {
    UpdateLabel(_player()->GetResourceCount(ResourceType::seasonPassCurrency));
    PunchIfAnimated(args);
}

} // namespace marnavo
