#include "hud/indicators/Indicator.h"

#include "base/Format.h"
#include "core/training/Training.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GraphicGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/Player.h"
#include "rules/ScriptEngine.h"
#include "ui/localization/Localization.h"

namespace marnavo {

Task<> Indicator::OnMapLoaded() {
    const std::string className = TypeName(typeid(*this));
    showLevel = _scriptEngine()->EvaluateFormula("get_indicator_show_level", {{"t", className}}).AsInt();
    hideLevel = _scriptEngine()->EvaluateFormula("get_indicator_hide_level", {{"t", className}}).AsInt();
    node().SetActive(IsInLevelWindow());
    Training::instance()->OnLevelupEnds.Add(this, &Indicator::Indicator_OnLevelupCheck);
    return {};
}

void Indicator::Indicator_OnLevelupCheck() {
    node().SetActive(IsInLevelWindow());
}

void Indicator::SetWaiting(bool value) {
    if (std::exchange(_waiting, value) == value)
        return;
    ShowOrHide();
    for (const Ref<Button>& button : node().GetAllInChildren<Button>(true))
        button->SetEnabled(!value);
}

void Indicator::Cover() {
    ++covers;
    ShowOrHide();
}

void Indicator::Uncover() {
    covers = std::max(covers - 1, 0);
    ShowOrHide();
}

// Hidden without leaving the layout, so that what flies to the counter still finds its place. A covered counter lets
// touches through, and leaves its buttons as the tutorial or the store set them.
void Indicator::ShowOrHide() {
    if (!canvasGroup)
        canvasGroup = node().GetOrAdd<GraphicGroup>();
    canvasGroup->SetAlpha(_waiting || covered() ? 0 : 1);
    canvasGroup->takesTouches = !covered();
}

bool Indicator::IsInLevelWindow() const {
    const int level = _player()->level();
    return showLevel <= level && level < hideLevel;
}

void Indicator::UpdateLabel(int value) {
    UpdateLabel(Format("{0:n0}", value));
}

void Indicator::UpdateLabel(std::string_view text) {
    if (indicatorText)
        indicatorText->SetText(Localization::GetNumbers(text));
}

// Only the icon's tweens stop: those of the indicator itself carry a count that has yet to reach its value.
void Indicator::SettleIcon() {
    Node& icon = iconImage->node();
    Tween::Stop(icon);
    icon.SetLocalScale({1, 1, 1});
    if (!iconPlace)
        iconPlace = RectOf(icon).anchorOffset();
    RectOf(icon).SetAnchorOffset(*iconPlace);
}

void Indicator::PunchAnimation() {
    SettleIcon();
    Tween::PunchScale(iconImage->node(), {.x = 1.5f, .y = 1.5f}, 0.5s).Easing(Ease::outBack);
}

void Indicator::ShakeAnimation() {
    SettleIcon();
    Tween::ShakePosition(iconImage->node(), {.x = 8, .y = 8}, 0.5s);
}

void Indicator::PunchIfAnimated(const PlayerEvent::PlayerGUIUpdateArgs& args) {
    if (args.hasAnimation)
        PunchAnimation();
}

} // namespace marnavo
