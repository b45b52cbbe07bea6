/*
 * Draws a tab whose background sprite follows the state of its row. SetData calls StateChanged
 * itself, since attaching to a row does not, and the cell would otherwise keep the look of its
 * last row.
 */
#include "ui/renderers/BaseTabButtonItemRenderer.h"

#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void BaseTabButtonItemRenderer::SetData(const Any& data) {
    // Has to come first: StateChanged draws on the background.
    background = node().Get<Image>();
    StateChanged(currentState(), States::disabled);
    if (const auto key = data.Get<std::string>())
        title->SetText(true, *key);
}

void BaseTabButtonItemRenderer::StateChanged(States newState, States oldState) {
    BaseItemRenderer::StateChanged(newState, oldState);
    background->SetSprite(
        ResourceManager::GetSprite(newState == States::selected ? "9slice-tab-top-selected" : "9slice-tab-top-normal"));
    if (newState == States::down)
        OnSelect.Raise();
}

} // namespace marnavo
