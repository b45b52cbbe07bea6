#pragma once

#include "engine/input/Pointer.h"
#include "ui/lists/ListEvent.h"
#include "ui/tooltips/ToolTipManager.h"

namespace marnavo {

// Opens a tooltip beside its node. A subclass decides what counts as a press, and fills `data`.
class BaseToolTipTrigger : public QovrelObject {
public:
    // `Release` toggles the tooltip with each tap; `Down` shows it while the finger stays.
    enum class InterractionModes { Release, Down };

    InterractionModes interractionMode = InterractionModes::Release;
    ToolTipManager::TooltipAppearance appearance = ToolTipManager::TooltipAppearance::normal;
    // The name of a template of the kind "tooltips".
    std::string toolTipItem;
    // What the tooltip's SetData gets.
    Any data;

    // The tooltip that is open for this trigger. Only the manager writes it.
    Ref<BaseTooltip> myTooltip;
    // Only while it is open.
    PositionChangedEvent OnPositionChange;

    virtual void OnPointerDown(const PointerEvent&) { TriggerDown(); }
    virtual void OnPointerUp(const PointerEvent&) { TriggerUp(); }
    void TriggerDown();
    void TriggerUp();

protected:
    void OnDisabled() override;

private:
    void OnFrame() override;

    Vec3 lastPosition;
};

// Takes the presses of its own node, which needs a graphic that takes touches.
class BaseUIToolTipTrigger : public BaseToolTipTrigger, public PressHandler {
public:
    void OnPointerDown(const PointerEvent&) override { TriggerDown(); }
    void OnPointerUp(const PointerEvent&) override { TriggerUp(); }
};

// Sits beside a list's renderer. A click on that row counts as a release.
class BaseListToolTipTrigger : public BaseToolTipTrigger {
protected:
    void OnStart() override;

    Ref<BaseItemRenderer> baseItemRenderer;

private:
    void List_OnItemClicked(const ListEvent::ListChangeEventArgs& args);
};

} // namespace marnavo
