/*
 * Opens and closes the one tooltip on the canvas and moves it along with the trigger that opened
 * it. Showing closes the previous tooltip, links the new one with its trigger, places it, fills it
 * and places it again. SetPosition can close it on the way, which is why shown is tested again
 * before the second placing.
 */
#include "ui/tooltips/ToolTipManager.h"

#include "core/resources/ResourceManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/layout/Layout.h"
#include "ui/GUIUtils.h"
#include "ui/tooltips/BaseToolTipTrigger.h"

namespace marnavo {

void ToolTipManager::ShowToolTip(BaseToolTipTrigger& trigger, const Any& data) {
    HideToolTip();
    shown = ResourceManager::InstantiatePrefab<BaseTooltip>(trigger.toolTipItem, PrefabType::tooltips, true,
                                                            &GUIUtils::_canvas());
    if (!shown)
        return;

    shown->node().SetActive(true);
    opener = trigger;
    trigger.myTooltip = shown;
    trigger.OnPositionChange.Add(this, &ToolTipManager::trigger_positionChangedHandler);
    Animation(trigger.appearance);
    // Data is set only if the first placing succeeds, so a trigger that is off the screen costs no
    // filling.
    if (shown->SetPosition(trigger.node().position()))
        shown->SetData(data);
    if (shown) { // Its data may have given it another size.
        // The second placing needs the final size, so the pending layout is done first.
        Layout::RebuildDirty();
        shown->SetPosition(trigger.node().position());
    }
    OnTooltipShow.Raise(this, shown);
}

void ToolTipManager::HideToolTip() {
    // This copy still names the tooltip after shown is cleared below.
    const Ref<BaseTooltip> closing = shown;
    if (!closing)
        return;

    // Listeners run before anything is unlinked, so toolTip() and trigger() still answer for the
    // closing one.
    OnTooltipHide.Raise(this, closing);
    if (opener) {
        opener->myTooltip = nullptr;
        opener->OnPositionChange.Remove(this, &ToolTipManager::trigger_positionChangedHandler);
    }
    Tween::Stop(closing->node());
    closing->node().SetActive(false);
    shown = nullptr;
}

void ToolTipManager::Animation(TooltipAppearance appearance) {
    // The instance is shared, and its last showing may have ended in the middle of a fade.
    shown->UpdateAlpha(appearance == TooltipAppearance::fadeIn ? 0 : 1);
    if (appearance == TooltipAppearance::fadeIn)
        Tween::Value(shown->node(), 0, 1, 0.3s).Easing(Ease::linear).OnStep(shown.get(), &BaseTooltip::UpdateAlpha);
}

void ToolTipManager::trigger_positionChangedHandler(const QovrelObject::PositionChangedEventArgs& args) {
    // The subscription is made on showing and removed on hiding, so shown is set whenever this
    // runs.
    shown->SetPosition(args.position);
}

} // namespace marnavo
