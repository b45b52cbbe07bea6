/*
 * Draws a tab from the row that SetData keeps, because StateChanged builds the sprite names from
 * it each time the state changes.
 */
#include "ui/renderers/menu/SubBuildingScreenTabItemRenderer.h"

#include "base/Format.h"
#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "model/MenuData.h"

namespace marnavo {

void SubBuildingScreenTabItemRenderer::SetData(const Any& data) {
    // Without a row the badge gets 0 and both images keep their old sprites.
    _data = data.Shared<SubBuildingMenuTabData>();
    numAvailablesBadge.ShowCount(_data ? _data->numAvailablesForTab : 0);
    StateChanged(currentState(), States::disabled);
}

void SubBuildingScreenTabItemRenderer::StateChanged(States newState, States oldState) {
    MenuItemRenderer::StateChanged(newState, oldState);
    if (!_data || (newState != States::normal && newState != States::selected))
        return;
    const std::string look = EnumName(newState);
    background->SetSprite(ResourceManager::GetSprite("9slice-tab-top-" + look));
    // Type 2, tab 1 and normal give "subbuildingscreen2-tab1-normal".
    tabImage->SetSprite(ResourceManager::GetSprite(
        Format("subbuildingscreen{0}-tab{1}-{2}", _data->subMenuIndex_Aka_Type, _data->tabIndex, look)));
}

} // namespace marnavo
