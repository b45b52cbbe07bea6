/*
 * Keeps the counters inside a screen in step with the player. RefreshOnOpen subscribes to the
 * player's event and writes the current figure, and later events rewrite it. The gem and money
 * counters also cover the HUD's counter on opening, and give it back on closing or destruction;
 * their coveringHud flag keeps covering and uncovering paired.
 */
#include "hud/indicators/ScreenIndicators.h"

#include "core/resources/DynamicAssetsManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "hud/indicators/GemIndicator.h"
#include "hud/indicators/MoneyIndicator.h"
#include "model/Player.h"

namespace marnavo {
namespace {

// The HUD's counter stays hidden while the screen's shows the same figure.
template <class HudCounter>
void CoverHud(bool& covering, bool cover) {
    const auto counter = HudCounter::instance();
    // The exchange stores the new state and returns the old one, so opening twice covers once, and
    // destruction after a close does nothing. With no HUD counter the flag stays as it was.
    if (!counter || std::exchange(covering, cover) == cover)
        return;
    if (cover)
        counter->Cover();
    else
        counter->Uncover();
}

} // namespace

void ScreenGemIndicator::RefreshOnOpen() {
    CoverHud<GemIndicator>(coveringHud, true);
    // AddIfAbsent keeps a repeated refresh from subscribing the handler twice.
    _player()->GemGUIUpdate.AddIfAbsent(this, &ScreenGemIndicator::Player_GemGUIUpdate);
    iconImage->SetSprite(ResourceManager::GetSprite("gem"));
    UpdateLabel(_player()->pearl());
}

void ScreenGemIndicator::ClearOnClose() {
    CoverHud<GemIndicator>(coveringHud, false);
    _player()->GemGUIUpdate.RemoveAll(this);
}

// A screen that goes with a restart, unclosed, gives the HUD back too.
void ScreenGemIndicator::OnDestroyed() {
    CoverHud<GemIndicator>(coveringHud, false);
}

void ScreenGemIndicator::Player_GemGUIUpdate(const PlayerEvent::PlayerGUIUpdateArgs& args) {
    UpdateLabel(_player()->pearl());
    PunchIfAnimated(args);
}

void ScreenMoneyIndicator::RefreshOnOpen() {
    CoverHud<MoneyIndicator>(coveringHud, true);
    _player()->MoneyGUIUpdate.AddIfAbsent(this, &ScreenMoneyIndicator::Player_MoneyGUIUpdate);
    UpdateValue(_player()->money());
}

void ScreenMoneyIndicator::ClearOnClose() {
    CoverHud<MoneyIndicator>(coveringHud, false);
    _player()->MoneyGUIUpdate.RemoveAll(this);
}

void ScreenMoneyIndicator::OnDestroyed() {
    CoverHud<MoneyIndicator>(coveringHud, false);
}

void ScreenMoneyIndicator::Player_MoneyGUIUpdate(const PlayerEvent::PlayerGUIUpdateArgs& args) {
    // An event that leaves the amount unchanged causes neither new text nor a punch.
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
    // Called directly to fill the label at once, by the same path as later updates.
    Player_PassCurrencyGUIUpdate({});
}

void PassCurrencyIndicator::Player_PassCurrencyGUIUpdate(const PlayerEvent::PlayerGUIUpdateArgs& args) {
    UpdateLabel(_player()->GetResourceCount(ResourceType::seasonPassCurrency));
    PunchIfAnimated(args);
}

} // namespace marnavo
