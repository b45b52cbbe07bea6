#pragma once

#include "ui/renderers/ListButtonData.h"
#include "ui/tooltips/BaseToolTipTrigger.h"

namespace marnavo {

// The action menu: one button for each ListButtonData of its data.
class ButtonListTooltip : public BaseTooltip {
public:
    Ref<ListUI> buttonList;

    void SetData(const Any& data) override;

private:
    Vec2 PlaceBeside(Vec2 trigger, Vec2 size, Vec2 screen) const override;
};

// Opens the action menu of a row. The end of any later touch closes it, after a tap on a button has been heard.
class ButtonListTooltipTrigger : public BaseListToolTipTrigger {
public:
    ButtonListTooltipTrigger() { toolTipItem = "ButtonListTooltip"; }

    std::vector<ListButtonData::Type> buttonTypes;

    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void ButtonList_OnItemClicked(ListUI* sender, const ListEvent::ListChangeEventArgs& args);
    // Fills `data` from `buttonTypes`.
    virtual void SetData();
    // The action of the button that the menu's list reports pressed; none without an open menu or off its buttons.
    std::optional<ListButtonData::Type> PressedButton(const ListEvent::ListChangeEventArgs& args) const;

private:
    // A touch that begins after the one that opened the menu closes it as it ends, however soon it follows.
    void TouchBeginHandler();
    void TouchEndHandler();
    void ToolTipManager_OnTooltipShow(BaseTooltip* tooltip);
    void StopListeningToMenu();
};

} // namespace marnavo
