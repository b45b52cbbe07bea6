#pragma once

#include "ui/tooltips/BaseTooltip.h"

namespace marnavo {

class BaseToolTipTrigger;

// Keeps at most one tooltip open, and keeps it beside its trigger.
class ToolTipManager : public Component, public Singleton<ToolTipManager> {
public:
    enum class TooltipAppearance { normal, fadeIn };
    using TooltipShowHandler = Event<ToolTipManager*, BaseTooltip*>;
    using TooltipHideHandler = TooltipShowHandler;

    // Carries null when the trigger was off the screen.
    TooltipShowHandler OnTooltipShow;
    // The trigger still knows its tooltip.
    TooltipHideHandler OnTooltipHide;

    Ref<BaseTooltip> toolTip() const { return shown; }
    Ref<BaseToolTipTrigger> trigger() const { return opener; }

    void ShowToolTip(BaseToolTipTrigger& trigger, const Any& data);
    void HideToolTip();

private:
    void Animation(TooltipAppearance appearance);
    void trigger_positionChangedHandler(const QovrelObject::PositionChangedEventArgs& args);

    Ref<BaseTooltip> shown;
    Ref<BaseToolTipTrigger> opener;
};

} // namespace marnavo
