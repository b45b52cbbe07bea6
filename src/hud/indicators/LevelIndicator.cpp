/*
 * Moves the experience bar from what it last showed to the player's current experience, and renews
 * the level number once the bar has arrived. Gains and finished level-ups both lead to
 * AnimateXPBar, which ends in ProgressAnimFinished with or without a tween.
 */
#include "hud/indicators/LevelIndicator.h"

#include "core/training/Training.h"
#include "engine/widgets/Slider.h"
#include "model/Player.h"

namespace marnavo {

Task<> LevelIndicator::OnMapLoaded() {
    _player()->XpGUIUpdate.Add(this, &LevelIndicator::Player_XpGUIUpdate);
    // A level-up that had to wait for its turn comes long after the experience has arrived.
    Training::instance()->OnLevelupEnds.Add(this, [this] { After(0s, [this] { AnimateXPBar(); }); });
    UpdateLabel(_player()->level());
    SetXP(static_cast<float>(_player()->xp()));
    return {};
}

void LevelIndicator::Player_XpGUIUpdate(const PlayerEvent::PlayerGUIUpdateArgs& args) {
    PunchIfAnimated(args);
    After(0.5s, [this] { AnimateXPBar(); });
}

void LevelIndicator::SetXP(float xp) {
    latestXP = xp;
    const auto least = static_cast<float>(_player()->minXp());
    const auto most = static_cast<float>(_player()->maxXp());
    // With bounds of 100 and 300, an experience of 150 fills a quarter. Equal bounds would divide
    // by zero, so the bar is then full.
    xpProgressbar->SetValue(most > least ? (xp - least) / (most - least) : 1);
}

void LevelIndicator::AnimateXPBar() {
    constexpr int firstLevelWithoutAnimation = 10;
    const auto xp = static_cast<float>(_player()->xp());
    // A running fill is cut short, and the next one starts from latestXP, where the bar stands, so
    // it does not jump.
    filling.Stop();
    if (_player()->level() >= firstLevelWithoutAnimation) {
        SetXP(xp);
        ProgressAnimFinished();
        return;
    }
    filling = Tween::Value(node(), latestXP, xp, 1.5s)
                  .Easing(Ease::inOutExpo)
                  .OnStep(this, &LevelIndicator::SetXP)
                  .OnComplete(this, &LevelIndicator::ProgressAnimFinished);
}

void LevelIndicator::ProgressAnimFinished() {
    UpdateLabel(_player()->level());
    ProgressFinish.Raise();
}

} // namespace marnavo
