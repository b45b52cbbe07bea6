/*
 * Shows the player's coins and lets the label count toward each new amount. UpdateValue stores
 * every figure it shows in lastMoney, so a count that is interrupted goes on from the visible
 * number.
 */
#include "hud/indicators/MoneyIndicator.h"

#include "core/resources/SoundManager.h"
#include "model/Player.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

Task<> MoneyIndicator::OnMapLoaded() {
    _player()->MoneyGUIUpdate.Add(this, &MoneyIndicator::Player_MoneyGUIUpdate);
    SetMoneyAgain();
    return {};
}

void MoneyIndicator::Player_MoneyGUIUpdate(const PlayerEvent::PlayerGUIUpdateArgs& args) {
    const int money = _player()->money();
    if (money == lastMoney)
        return;
    PunchIfAnimated(args);
    if (money > lastMoney)
        _soundManager()->Play("coin", AudioType::others, 0.8f);

    // From 100 to 130 the change is 30, so the count takes a full second and shows 115 when the
    // share is one half. Below 20 it takes half a second.
    const double from = lastMoney;
    const double change = money - from;
    counting.Stop();
    counting = Tween::Value(node(), 0, 1, std::abs(change) < 20 ? 0.5s : 1s)
                   .OnStep(this, [=, this](float share) { UpdateValue(static_cast<int>(from + change * share)); })
                   .OnComplete(this, &MoneyIndicator::SetMoneyAgain);
}

void MoneyIndicator::UpdateValue(int value) {
    lastMoney = value;
    UpdateLabel(value);
}

void MoneyIndicator::SetMoneyAgain() {
    UpdateValue(_player()->money());
}

void MoneyIndicator::OnButtonClick() {
    constexpr int bundlesTab = 1;
    if (hasMarket() && !waiting())
        _navigator()->Push(ScreenType::new_purchase,
                           {.payload = AnyMap{{"selectedTab", bundlesTab}}, .applicant = node().name});
}

} // namespace marnavo
