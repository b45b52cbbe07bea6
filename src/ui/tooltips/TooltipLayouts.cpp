/*
 * Builds the node trees of the descriptive tooltips and lists them as templates by name. Each
 * builder lays out a card, adds the tooltip component to its root and stores in that component the
 * widgets that its SetData later fills or hides. The texts that depend on data stay blank here.
 */
#include "engine/widgets/GraphicGroup.h"
#include "ui/renderers/ItemRenderers.h"
#include "ui/skin/Skin.h"
#include "ui/tooltips/Tooltips.h"

namespace marnavo {
namespace {

using namespace skin;

// Touches pass through it, to the map that it may cover during a drag.
void MakeCard(Node& root, float width) {
    // The width is fixed and no height is given here; the recipe tooltip sets its own height with
    // its data.
    MakeColumn(root, {.gap = 8, .padding = {36, 30}, .surface = Surface::parchment}).Width(width);
    root.Add<GraphicGroup>().takesTouches = false;
}

// Returns only the label. ResourceTooltip hides the icon together with it through the label's
// parent, so the label has to stay a direct child of this row.
Ref<TextLocalization> Figure(Node& row, const std::string& name, const std::string& sprite) {
    Node& pair = Row(row, name, {.gap = 8});
    Icon(pair, "icon", sprite, 56);
    return Label(pair, "value");
}

void BuildSimple(Node& root) {
    MakeCard(root, 600);
    root.Add<SimpleTooltip>().messageTextLocalization = Paragraph(root, "message");
}

void BuildBuilding(Node& root) {
    MakeCard(root, 620);
    auto& tooltip = root.Add<BuildingTooltip>();
    tooltip.nameTextLocalization = Label(root, "name", {}, Look::heading);
    tooltip.bodyTextLocalization = Paragraph(root, "body", {}, Look::small);
}

void BuildResource(Node& root) {
    MakeCard(root, 500);
    auto& tooltip = root.Add<ResourceTooltip>();
    tooltip.nameTextLocalization = Label(root, "name", {}, Look::heading);
    tooltip.bodyTextLocalization = Paragraph(root, "body", {}, Look::small);
    tooltip.timeTextLocalization = Figure(root, "time", "timer");
}

// Builds one cell of the ingredients list: a picture above the current and the needed amount,
// which the renderer reaches through the fields set here.
void BuildIngredient(Node& cell) {
    auto& renderer = cell.Add<RequirementItemRenderer>();
    MakeColumn(cell, {.gap = 0});
    renderer.icon = Icon(cell, "icon", {}, 84);
    Node& counts = RatioRow(cell, "counts");
    renderer.currentText = Number(counts, "current", Look::lightSmall);
    renderer.maxText = Number(counts, "needed", Look::lightSmall);
}

void BuildRecipe(Node& root) {
    auto& tooltip = root.Add<SingleFactoryResourceTooltip>();
    // The size is set before the card is made, because the card takes its width from it: 620. The
    // height of 340 is applied when data arrives.
    tooltip.rectSize = {620, 340};
    MakeCard(root, tooltip.rectSize.x);
    tooltip.titleTextLocalization = Label(root, "name", {}, Look::heading);
    tooltip.requirementsList =
        RowList(root, "ingredients", {.cellSize = {138, 130}, .cell = BuildIngredient, .gap = 4});
    // Takes the place of the ingredients: it tells the unlocking level of a locked product, or
    // that the product needs nothing.
    tooltip.freeTextLocalization = Label(root, "remark");
    // Time and stock share one row, so that a locked product can hide both with one call.
    tooltip.figures = Row(root, "figures", {.gap = 60});
    tooltip.timeTextLocalization = Figure(*tooltip.figures, "time", "timer");
    tooltip.storageTextLocalization = Figure(*tooltip.figures, "stock", "storage");
}

// The triggers ask for these names through toolTipItem, so a name changed here has to change there
// too.
const Template templates[] = {
    {"tooltips", "SimpleTooltip", BuildSimple},
    {"tooltips", "BuildingTooltip", BuildBuilding},
    {"tooltips", "ResourceTooltip", BuildResource},
    {"tooltips", "SingleFactoryResourceTooltip", BuildRecipe},
};

} // namespace
} // namespace marnavo
