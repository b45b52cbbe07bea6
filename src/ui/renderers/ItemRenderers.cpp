/*
 * Fills cells that pair an item's sprite with a count. Each SetData takes its row's record and
 * rewrites the widgets from it, so a reused cell keeps no text of an earlier row.
 */
#include "ui/renderers/ItemRenderers.h"

#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/Requirements.h"
#include "ui/GUIUtils.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void OutcomeItemRenderer::SetData(const Any& data) {
    const auto outcome = data.As<Outcome>();
    // A count of -1 stands for no limit. The text is then a key to be localized, while a number is
    // shown as it is.
    const bool infinite = outcome.count == -1;
    icon->SetSprite(ResourceManager::GetSprite(outcome.product->name));
    countText->SetText(infinite, infinite ? "infinite" : std::to_string(outcome.count));
    if (!bonusText)
        return;
    bonusText->node().SetActive(!infinite && outcome.bonus > 0);
    // The bonus is a fraction of the count, rounded down: 0.25 on 10 gives "+2".
    bonusText->SetText("+" + Localization::GetNumbers(FloorToInt(outcome.bonus * static_cast<float>(outcome.count))));
}

void RequirementItemRenderer::SetData(const Any& data) {
    const auto requirement = data.As<Requirement>();
    const Product& product = *requirement.product;
    // A stocked item shows what the player has against what is needed, such as "3" and "/ 5".
    // Others show only the required count, with no second text.
    const bool isStocked = product.isProduct() || product.isRandomItem();
    icon->SetSprite(ResourceManager::GetSprite(product.name));
    maxText->SetText(isStocked ? "/ " + Localization::GetNumbers(requirement.count) : "");
    currentText->SetText(Localization::GetNumbers(isStocked ? product.numAvailables() : requirement.count));
    currentText->SetColor(requirement.enough()
                              ? availableColor.value_or(GUIUtils::GetColor(GUIUtils::Colors::availabledWhite))
                              : GUIUtils::GetColor(GUIUtils::Colors::unavailbledOrange));
}

void StorageItemRenderer::SetData(const Any& data) {
    const auto stock = data.As<Requirement>();
    node().name = stock.product->name;
    icon->SetSprite(ResourceManager::GetSprite(stock.product->name));
    countText->SetText(Localization::GetNumbers(stock.count));
}

} // namespace marnavo
