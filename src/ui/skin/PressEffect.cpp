/*
 * Shrinks and darkens a node and plays a tap while it is pressed, and undoes this on release or
 * when the node is disabled. `restingScale` holds the scale from before the press and is empty
 * between presses, so it also tells whether one is under way.
 */
#include "ui/skin/PressEffect.h"

#include "core/resources/SoundManager.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/GraphicGroup.h"

namespace marnavo::skin {
namespace {

constexpr float pressedScale = 0.95f;
constexpr float pressedShade = 0.88f;

void Shade(Node& node, float shade) {
    Color& tint = node.GetOrAdd<GraphicGroup>().tint;
    tint = {shade, shade, shade, tint.a};
}

} // namespace

void PressEffect::OnCreated() {
    // The Control must be on the node by now, or its changes are never followed.
    if (const Ref<Control> button = node().Get<Control>()) {
        button->LookChanged.Add(this, &PressEffect::ShowInteractable);
        ShowInteractable();
    }
}

void PressEffect::ShowInteractable() {
    node().GetOrAdd<GraphicGroup>().grey = greyWhenOff && !node().Get<Control>()->interactable();
}

void PressEffect::OnPointerDown(const PointerEvent&) {
    const Ref<Control> button = node().Get<Control>();
    // A second finger is ignored, or the shrunken scale would be stored as the resting one.
    if (restingScale || (button && !(button->enabled() && button->interactable())))
        return;

    restingScale = node().localScale();
    node().SetLocalScale(*restingScale * pressedScale);
    Shade(node(), pressedShade);
    if (const Ref<SoundManager> sounds = SoundManager::instance())
        sounds->Play("tap", AudioType::others, 0.6f);
}

void PressEffect::OnPointerUp(const PointerEvent&) {
    if (!restingScale)
        return;
    // Unless an animation has taken the scale over meanwhile.
    if (node().localScale() == *restingScale * pressedScale)
        node().SetLocalScale(*restingScale);
    restingScale.reset();
    Shade(node(), 1);
}

} // namespace marnavo::skin
