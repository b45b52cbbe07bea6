/*
 * Fills and builds the cells that show a new level's buildings, products and rewards. The builders
 * add the renderer to a cell and hand it the widgets that SetData later writes to, so a cell must
 * be built before it gets a row. Buildings and products pop in, while a reward's number counts up.
 */
#include "ui/renderers/menu/LevelupRenderers.h"

#include "base/Ulvlogger.h"
#include "core/resources/ResourceManager.h"
#include "engine/widgets/SkeletonImage.h"
#include "model/BuildingsRules.h"
#include "model/Player.h"
#include "model/Requirements.h"
#include "ui/localization/Localization.h"
#include "ui/renderers/BuildingPortrait.h"
#include "ui/skin/Skin.h"
#include "ui/tooltips/TooltipTriggers.h"

namespace marnavo {
namespace {

// The cell is at scale 0 from the start, so it stays invisible through the delay. Stopping the old
// tween lets a refilled cell begin again.
void PopIn(Node& cell, Seconds duration, Seconds delay, Ease ease) {
    Tween::Stop(cell);
    cell.SetLocalScale({0, 0, 1});
    Tween::ScaleTo(cell, {.x = 1, .y = 1}, duration).Delay(delay).Easing(ease);
}

} // namespace

void LevelupBuildingItemRenderer::SetData(const Any& data) {
    // Without rules the cell is emptied: no skeleton, name or badge. An error is logged only when
    // rules exist but their portrait can't be shown.
    const auto rules = data.Shared<BuildingsRules>();
    if (!rules)
        icon->skeleton.SetData(nullptr);
    else if (!ShowBuildingPortrait(*icon, *rules))
        Ulvlogger::LogError(rules->name + " skeleton data not found.");

    if (nameText)
        nameText->SetText(true, rules ? EnumName(rules->type) : "");
    const BuildingBank& owned = _player()->buildingCount;
    // A kind that the bank does not contain is as new as one with a count of 0, and Contains is
    // asked before Count.
    if (newBadge)
        newBadge->node().SetActive(rules && (!owned.Contains(rules->type) || owned.Count(rules->type) == 0));
    PopIn(node(), 0.3s, 0.3s, Ease::outBack);
}

void LevelupProductItemRenderer::SetData(const Any& data) {
    const auto product = data.Shared<Product>();
    icon->SetSprite(product ? ResourceManager::GetSprite(EnumName(product->type)) : nullptr);
    if (nameText)
        nameText->SetText(true, product ? EnumName(product->type) : "");
    PopIn(node(), 0.75s, 0.25s, Ease::outExpo);
}

void LevelupRewardItemRenderer::SetData(const Any& data) {
    const auto reward = data.As<Requirement>();
    icon->SetSprite(ResourceManager::GetSprite(EnumName(reward.type())));
    // Shows 0 at once, so that a refilled cell does not keep its old number until the first step.
    UpdateValue(0);
    // Two countings at once would write to the same label in turn.
    counting.Stop();
    // The count is copied, because the reward is gone when the steps run. For a count of 25, a
    // share of 0.5 gives 12.5, shown as 13, and a share of 1 gives 25.
    counting = Tween::Value(node(), 0, 1, 1.5s).OnStep(this, [this, count = reward.count](double share) {
        UpdateValue(static_cast<int>(std::lround(count * share)));
    });
}

void LevelupRewardItemRenderer::UpdateValue(int value) {
    label->SetText(Localization::GetNumbers(value));
}

void BuildLevelupBuildingCell(Node& cell) {
    auto& renderer = cell.Add<LevelupBuildingItemRenderer>();
    cell.Add<LevelupBuildingItemTooltipTrigger>();
    skin::MakeColumn(cell, {.gap = 4});
    const skin::Box picture = skin::Area(cell, "picture").Size(levelupBuildingSide, levelupBuildingSide);
    skin::Back(picture, "skin-slot");
    renderer.icon = skin::Area(picture, "icon").Fill(16, 16)->Add<SkeletonImage>();
    renderer.newBadge = skin::Icon(picture, "new", "badge-new", 60).At(skin::Anchor::topEnd, {10, 10});
    // Picture, gap and name are 150 + 4 + 44 = 198 high and 180 wide, just what LevelupCellSize
    // gives for this side. A change here must be made there too.
    renderer.nameText = skin::Label(cell, "name", {}, skin::Look::small).Size(levelupBuildingSide + 30, 44);
}

void BuildLevelupProductCell(Node& cell) {
    auto& renderer = cell.Add<LevelupProductItemRenderer>();
    cell.Add<LevelupProductItemTooltipTrigger>();
    skin::MakeColumn(cell, {.gap = 4});
    const skin::Box picture = skin::Area(cell, "picture").Size(levelupProductSide, levelupProductSide);
    skin::Back(picture, "skin-slot");
    renderer.icon = skin::Icon(picture, "icon").Fill(18, 18);
    // 110 + 4 + 40 = 154, which leaves 4 of the cell's height of 158 free.
    renderer.nameText = skin::Label(cell, "name", {}, skin::Look::small).Size(levelupProductSide + 30, 40);
}

void BuildLevelupRewardCell(Node& cell) {
    auto& renderer = cell.Add<LevelupRewardItemRenderer>();
    // The slot brings its own icon and count, which the renderer takes over.
    const skin::Slot slot = skin::ItemSlot(cell, "slot");
    slot.box.Fill();
    renderer.icon = slot.icon;
    renderer.label = slot.count;
}

} // namespace marnavo
