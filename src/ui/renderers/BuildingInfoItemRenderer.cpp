/*
 * Shows the portrait of a building kind and marks the selected one with a colour and a punch of
 * its icon. SetData applies the row's current state itself, but only if the portrait could be
 * shown.
 */
#include "ui/renderers/BuildingInfoItemRenderer.h"

#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SkeletonImage.h"
#include "model/BuildingsRules.h"
#include "ui/renderers/BuildingPortrait.h"

namespace marnavo {

void BuildingInfoItemRenderer::SetData(const Any& data) {
    const auto rules = data.Shared<BuildingsRules>();
    if (rules && ShowBuildingPortrait(*icon, *rules))
        StateChanged(currentState(), States::disabled);
}

void BuildingInfoItemRenderer::StateChanged(States newState, States oldState) {
    BaseItemRenderer::StateChanged(newState, oldState);
    iconBack->SetColor(newState == States::selected ? selectedColor : Color{});
    // A punch cut short would leave the icon at a wrong size, so the scale is reset on each
    // change.
    Tween::Stop(icon->node());
    icon->node().SetLocalScale({1, 1, 1});
    if (newState == States::selected)
        Tween::PunchScale(icon->node(), {.x = 0.5f, .y = 0.5f}, 0.5s);
}

} // namespace marnavo
