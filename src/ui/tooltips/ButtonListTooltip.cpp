/*
 * Shows a menu of buttons as a tooltip for a list row. The trigger boxes its buttonTypes into
 * data, the tooltip hands them to its list, and a clicked index is mapped back through
 * buttonTypes. While its menu is open, the trigger listens to that menu's list. A flag shared by
 * the triggers tells a touch that worked a menu trigger from one that landed elsewhere, which
 * closes the open menu.
 */
#include "ui/tooltips/ButtonListTooltip.h"

#include "base/ProcessState.h"
#include "core/InputManager.h"
#include "ui/localization/Localization.h"
#include "ui/renderers/BaseButtonRenderer.h"
#include "ui/skin/Skin.h"

#include <algorithm>

namespace marnavo {
namespace {

using namespace skin;

// One instance serves the whole process, so a trigger also sees that another one took the touch.
// The start of a touch clears the flag, OnPointerUp sets it, and the end of the touch reads it.
struct MenuTouch {
    // The touch that is under way has opened or toggled a menu.
    bool listHit = false;
};

void BuildMenuButton(Node& cell) {
    cell.Add<ListButtonRenderer>().textLocalization = MakeButtonFace(cell, {}, Tone::turquoise);
}

void BuildMenu(Node& root) {
    MakeColumn(root, {.padding = {26, 28}, .surface = Surface::parchment});
    root.Add<ButtonListTooltip>().buttonList =
        ColumnList(root, "buttons", {.cellSize = {400, 96}, .cell = BuildMenuButton, .gap = 8});
}

const Template menu("tooltips", "ButtonListTooltip", BuildMenu);

} // namespace

void ButtonListTooltip::SetData(const Any& data) {
    const auto buttons = data.GetOr<AnyList>();
    // An empty menu hides its panel, and the list is still given the empty data.
    if (buttons.empty())
        node().SetActive(false);
    buttonList->SetData(buttons);
}

// Towards the row's end, so that the name at its start, which says whom the menu is about, stays in view.
Vec2 ButtonListTooltip::PlaceBeside(Vec2 trigger, Vec2 size, Vec2 screen) const {
    const float towardsEnd = Localization::isRTL() ? -1 : 1;
    const float half = size.x / 2;
    // With a width of 300 and a trigger at x 100, the centre goes to 300 from left to right; from
    // right to left it would be -100 and is held at 150. The inner max keeps the upper bound from
    // falling below the lower one on a narrow screen, which std::clamp does not allow.
    return {std::clamp(trigger.x + towardsEnd * size.x / 1.5f, half, std::max(half, screen.x - half)),
            trigger.y + size.y / 10};
}

void ButtonListTooltipTrigger::OnEnabled() {
    if (const Ref<InputManager> input = _inputManager()) {
        input->Began.Add(this, &ButtonListTooltipTrigger::TouchBeginHandler);
        input->Ended.Add(this, &ButtonListTooltipTrigger::TouchEndHandler);
    }
    _tooltipManager()->OnTooltipShow.Add(this, &ButtonListTooltipTrigger::ToolTipManager_OnTooltipShow);
    _tooltipManager()->OnTooltipHide.Add(this, &ButtonListTooltipTrigger::StopListeningToMenu);
    SetData();
}

void ButtonListTooltipTrigger::OnDisabled() {
    // The base hides an open menu, so it runs while OnTooltipHide is still connected and
    // StopListeningToMenu can answer it.
    BaseListToolTipTrigger::OnDisabled();
    if (const Ref<InputManager> input = _inputManager())
        input->Ended.RemoveAll(this);
    if (const Ref<ToolTipManager> tooltips = _tooltipManager()) {
        tooltips->OnTooltipShow.RemoveAll(this);
        tooltips->OnTooltipHide.RemoveAll(this);
    }
}

void ButtonListTooltipTrigger::SetData() {
    AnyList buttons;
    for (const ListButtonData::Type type : buttonTypes)
        buttons.push_back(Any::Box(ListButtonData{type}));
    // The order of the boxes must stay that of buttonTypes, since PressedButton looks a click up
    // by index alone.
    data = std::move(buttons);
}

void ButtonListTooltipTrigger::OnPointerUp(const PointerEvent&) {
    TriggerUp();
    ProcessState<MenuTouch>().listHit = true;
}

void ButtonListTooltipTrigger::TouchBeginHandler() {
    ProcessState<MenuTouch>().listHit = false;
}

void ButtonListTooltipTrigger::TouchEndHandler() {
    // Only a touch that no trigger has claimed closes the menu; otherwise the tap that opened it
    // would close it again.
    if (!ProcessState<MenuTouch>().listHit && myTooltip)
        _tooltipManager()->HideToolTip();
    After(0.1s, [] { ProcessState<MenuTouch>().listHit = false; });
}

// The event reports tooltips of other triggers as well, so the shown one is compared with this
// trigger's own before its list is listened to.
void ButtonListTooltipTrigger::ToolTipManager_OnTooltipShow(BaseTooltip* tooltip) {
    if (const Ref<ButtonListTooltip> own = myTooltip.As<ButtonListTooltip>(); own && myTooltip == tooltip)
        own->buttonList->OnItemClicked.Add(this, &ButtonListTooltipTrigger::ButtonList_OnItemClicked);
}

// One click ends the listening, so further clicks during the same showing do not reach this
// trigger.
void ButtonListTooltipTrigger::ButtonList_OnItemClicked(ListUI*, const ListEvent::ListChangeEventArgs&) {
    StopListeningToMenu();
}

// Gives nothing when the menu is closed or the index is outside buttonTypes: with three types, 2
// gives the last one and 3 gives none.
std::optional<ListButtonData::Type>
ButtonListTooltipTrigger::PressedButton(const ListEvent::ListChangeEventArgs& args) const {
    if (!myTooltip || args.selectedIndex < 0 || args.selectedIndex >= static_cast<int>(buttonTypes.size()))
        return std::nullopt;
    return buttonTypes[static_cast<std::size_t>(args.selectedIndex)];
}

// The list is reached through myTooltip, so this has to run before that is cleared. The tooltip
// instance is used again for other rows, and a handler left on it would hear their clicks.
void ButtonListTooltipTrigger::StopListeningToMenu() {
    if (const Ref<ButtonListTooltip> own = myTooltip.As<ButtonListTooltip>())
        own->buttonList->OnItemClicked.Remove(this, &ButtonListTooltipTrigger::ButtonList_OnItemClicked);
}

} // namespace marnavo
