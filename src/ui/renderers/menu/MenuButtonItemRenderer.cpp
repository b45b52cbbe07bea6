/*
 * Fills a cell of a category list from its row: the number of the category's type makes both the
 * title key and the key of the training listener. SetData ends by applying the current state
 * again, since StateChanged is what picks the background.
 */
#include "ui/renderers/menu/MenuButtonItemRenderer.h"

#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "model/MenuData.h"
#include "ui/text/TextLocalization.h"
#include "ui/tutor/CellListeners.h"

namespace marnavo {

void MenuButtonItemRenderer::SetData(const Any& data) {
    const auto category = data.Shared<MenuTypeData>();
    if (!category)
        return;
    const std::string number = std::to_string(category->type);
    title->SetText(true, "cate_" + number);
    numAvailablesBadge.ShowCategory(category->type, category->numAvailables);
    node().GetOrAdd<MenuButtonTrainingListener>().SetKey("point_menu_button_" + number);
    StateChanged(currentState(), States::disabled);
}

void MenuButtonItemRenderer::StateChanged(States newState, States oldState) {
    MenuItemRenderer::StateChanged(newState, oldState);
    // Other states keep the sprite set last.
    if (newState == States::normal || newState == States::selected)
        background->SetSprite(ResourceManager::GetSprite("9slice-tab-" + EnumName(newState)));
}

} // namespace marnavo
