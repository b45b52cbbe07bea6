/*
 * Fills each tooltip's widgets from the value its trigger passed. The value has to hold the very
 * type that SetData asks for, mostly a shared pointer to a model object. Tooltip instances are
 * reused, so whatever one showing hides or resizes is set again by the next, in both directions.
 */
#include "ui/tooltips/Tooltips.h"

#include "core/Toolbox.h"
#include "model/BuildingsRules.h"
#include "model/Requirements.h"
#include "rules/ScriptEngine.h"
#include "ui/lists/ListUI.h"
#include "ui/localization/Localization.h"
#include "ui/skin/Widget.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

// Replaces rectSize while a product is locked and one remark is all there is to show.
constexpr Vec2 lockedSize{450, 150};

// A kind needs a text of its own only where its general description is too long, and ornaments share one.
std::string DescriptionKey(const std::string& kind) {
    // The shorter text wins: for a kind "x" this tries "x_info_tooltip", then "x_info", and falls
    // back to the shared ornament text when neither key exists.
    for (const std::string& key : {kind + "_info_tooltip", kind + "_info"})
        if (Localization::instance()->HasValueForKey(key))
            return key;
    return "decoration_info_tooltip";
}

} // namespace

void SimpleTooltip::SetData(const Any& data) {
    messageTextLocalization->SetText(true, data.As<std::string>());
}

void BuildingTooltip::SetData(const Any& data) {
    const std::string& name = data.As<std::shared_ptr<BuildingsRules>>()->name;
    nameTextLocalization->SetText(true, name);
    bodyTextLocalization->SetText(true, DescriptionKey(name));
}

void ResourceTooltip::SetData(const Any& data) {
    const auto item = data.As<std::shared_ptr<Resource>>();
    nameTextLocalization->SetText(true, item->name);
    // Coins, gems and the player's other counters are made nowhere, and the rules give them no time.
    const bool made = _scriptEngine()->FindInstance(item->name) != nullptr;
    // The parent is the row that also holds the timer icon, so the icon goes with the text.
    timeTextLocalization->node().parent()->SetActive(made);
    bodyTextLocalization->node().SetActive(made);
    // Leaves before the production time and the factory are asked of an item that has neither.
    if (!made)
        return;
    timeTextLocalization->SetText(false, Toolbox::ConvertToTimeFormat(item->productionTime()));
    // The factory's name is translated first, then put into the translated sentence.
    bodyTextLocalization->SetText(true, "resource_tooltip_body_text",
                                  _localization()->GetString(EnumName(item->factory())));
}

// Has three outcomes: locked shows just the unlocking level, unlocked without requirements shows
// the remark "free" with the figures, and unlocked with requirements shows the list with the
// figures.
void SingleFactoryResourceTooltip::SetData(const Any& data) {
    const auto product = data.As<std::shared_ptr<Product>>();
    const bool locked = product->locked();
    // The list and the remark exclude each other, so exactly one of them is active.
    const bool listsRequirements = !locked && !product->requirements()->empty();
    titleTextLocalization->SetText(true, product->name);
    titleTextLocalization->node().SetActive(!locked);
    figures->SetActive(!locked);
    requirementsList->node().SetActive(listsRequirements);
    freeTextLocalization->node().SetActive(!listsRequirements);

    // Set on every call, because a reused instance may still have the other size: 450 by 150 when
    // locked, 620 by 340 from the template otherwise. The manager places the tooltip again
    // afterwards.
    const Vec2 size = locked ? lockedSize : rectSize;
    skin::SetWidth(node(), size.x);
    skin::SetHeight(node(), size.y);
    if (locked)
        freeTextLocalization->SetText(true, "locked_building", Localization::GetNumbers(product->unlockLevel()));
    else
        ShowRecipe(*product);
}

// Expects an unlocked product. Its test for empty requirements has to agree with the one in
// SetData, which has already chosen between list and remark.
void SingleFactoryResourceTooltip::ShowRecipe(const Product& product) {
    timeTextLocalization->SetText(false, Toolbox::ConvertToTimeFormat(product.productionTime()));
    storageTextLocalization->SetText(false, Localization::GetIntegralNumber(product.numAvailables()));
    if (product.requirements()->empty())
        freeTextLocalization->SetText(true, "free");
    else
        requirementsList->SetData(*product.requirements());
}

} // namespace marnavo
