#pragma once

#include "engine/tween/Tween.h"
#include "hud/indicators/Indicator.h"

namespace marnavo {

class Slider;

// The player's level, and a bar of the experience gained within it.
class LevelIndicator : public Indicator {
public:
    using ProgressFinishHandler = Event<>;

    Ref<Slider> xpProgressbar;
    // The bar has caught up with the player.
    ProgressFinishHandler ProgressFinish;

protected:
    Task<> OnMapLoaded() override;

private:
    void Player_XpGUIUpdate(const PlayerEvent::PlayerGUIUpdateArgs& args);
    void SetXP(float xp);
    void AnimateXPBar();
    void ProgressAnimFinished();

    // What the bar shows.
    float latestXP = 0;
    Tween filling;
};

} // namespace marnavo
