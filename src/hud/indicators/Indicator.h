#pragma once

#include "base/Math.h"
#include "core/LoadingStateHandler.h"
#include "core/events/PlayerEvent.h"

namespace marnavo {

class GraphicGroup;
class Image;
class Text;

// A widget of the HUD that shows one thing about the player. The rules script says, by the name of its class, at
// which levels it is shown; a subclass that replaces OnMapLoaded without calling it is always shown.
class Indicator : public LoadingStateHandler {
public:
    Ref<Image> iconImage;
    // May be absent.
    Ref<Text> indicatorText;

    // Something was gained.
    void PunchAnimation();
    // Something needs attention.
    void ShakeAnimation();

    // While the store is busy an indicator of the shop is hidden and ignores taps, until the store says it is done.
    bool waiting() const { return _waiting; }
    void SetWaiting(bool value);
    // A screen that shows its own counter of the same thing hides this one meanwhile, so that one row of counters
    // shows. Screens may stack: it shows again once the last of them has closed.
    void Cover();
    void Uncover();
    bool covered() const { return covers > 0; }

protected:
    Task<> OnMapLoaded() override;
    virtual void Indicator_OnLevelupCheck();

    // In the locale's digits; a count has its thousands grouped, as everywhere else in the game.
    void UpdateLabel(std::string_view text);
    void UpdateLabel(int value);
    void PunchIfAnimated(const PlayerEvent::PlayerGUIUpdateArgs& args);

    int showLevel = 0;
    // The first level at which it is hidden again.
    int hideLevel = 0;
    // The group of the own node, taken when first needed.
    Ref<GraphicGroup> canvasGroup;

private:
    void SettleIcon();
    bool IsInLevelWindow() const;
    void ShowOrHide();

    // Where the icon rests, since a shake that is cut short leaves it elsewhere.
    std::optional<Vec2> iconPlace;
    bool _waiting = false;
    int covers = 0;
};

} // namespace marnavo
