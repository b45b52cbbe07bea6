/*
 * Shows one alert at a time on a single instance. Alert flattens the node, fills in the text, fits
 * the plate to it and starts a timer of 0.1 s; Show then places the node, lets it grow, appear and
 * rise for 2 s, and FadeOut hides it in 0.4 s. A new alert stops the tweens and the timer of the
 * one before.
 */
#include "ui/alerts/LogManager.h"

#include "core/analytics/Analytics.h"
#include "core/resources/ResourceManager.h"
#include "core/resources/SoundManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/GraphicGroup.h"
#include "engine/widgets/Text.h"
#include "ui/skin/Widget.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

Ref<LogManager> LogManager::instance() {
    if (const Ref<LogManager> existing = Singleton::instance())
        return existing;
    return ResourceManager::InstantiatePrefab<LogManager>("LogManager", PrefabType::others, false,
                                                          &GUIUtils::_canvas());
}

void LogManager::OnCreated() {
    logCanvasGroup->SetAlpha(0);
}

void LogManager::Alert(const std::string& key, Type type, Color color, AlertPosition alertPosiotion,
                       const AnyList& param) {
    Analytics::LogEvent("InAppAlert", {{"AlertKey", key}, {"AlertType", EnumName(type)}});

    Tween::Stop(node());
    // A height of zero hides the line until Show, even if the alert before was still opaque.
    node().SetLocalScale({0.5f, 0, 1});
    textLocalization->text().SetColor(color == Color{0, 0, 0, 0} ? GUIUtils::GetColor(GUIUtils::Colors::availabledWhite)
                                                                 : color);
    textLocalization->SetText(true, key, param);
    // The plate is measured from the text, so this has to follow SetText.
    FitPlate();

    pendingShow.Cancel();
    pendingShow = After(0.1s, [this, alertPosiotion] { Show(alertPosiotion); });
    if (const Ref<SoundManager> sounds = _soundManager())
        sounds->Play(type == Type::info ? "log-info" : "log-error", AudioType::others, 0.8f, true);
}

// The text keeps its width, so that its lines are not broken again.
void LogManager::FitPlate() {
    const Text& text = textLocalization->text();
    // The box limits long texts. A preferred width of 600 in the template's box of 1600 gives a
    // plate of 600 + 2 * 48 = 696.
    const float width = std::min(text.Measure(0).preferred, RectOf(text.node()).size().x);
    skin::SetWidth(*plate, width + 2 * platePadding.x);
    skin::SetHeight(*plate, text.Measure(1).preferred + 2 * platePadding.y);
}

void LogManager::Show(AlertPosition position) {
    // The enum's value is the height itself: top starts at 170 and, with the default moveOffset,
    // ends at 200.
    const auto height = static_cast<float>(position);
    node().MoveToFront();
    node().SetLocalPosition({0, height, 0});
    // FadeOut has switched the text off if an earlier alert ran to its end.
    textLocalization->text().SetEnabled(true);

    Tween::ScaleTo(node(), {.x = 1, .y = 1}, 0.2s).Easing(Ease::outBack);
    Tween::Value(node(), 0, 1, 0.1s).Easing(Ease::linear).OnStep(logCanvasGroup.get(), &GraphicGroup::SetAlpha);
    Tween::MoveLocalTo(node(), {.y = height + moveOffset}, 2s)
        .Easing(Ease::outSine)
        .OnComplete(this, &LogManager::FadeOut);
}

void LogManager::FadeOut() {
    Tween::Value(node(), 1, 0, 0.4s)
        .Easing(Ease::linear)
        .OnStep(logCanvasGroup.get(), &GraphicGroup::SetAlpha)
        .OnComplete(this, [this] { textLocalization->text().SetEnabled(false); });
}

} // namespace marnavo
