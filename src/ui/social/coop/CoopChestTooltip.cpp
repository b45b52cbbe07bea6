/*
 * Shows how much money the event's chests hold. A press on a chest gathers the amounts from the
 * rewards at the coop's checkpoints and passes them on as boxed data, and the tooltip writes them
 * out as numbers.
 */
#include "ui/social/coop/CoopChestTooltip.h"

#include "model/Product.h"
#include "social/coop/Coop.h"
#include "social/coop/CoopManager.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void CoopChestTooltip::SetData(const Any& data) {
    // Data of another type is treated as a list without amounts, so the tooltip can still be
    // filled.
    const CoopChestTooltipData chests = data.Get<CoopChestTooltipData>().value_or(CoopChestTooltipData({}));
    goldenChestTitle->SetText(true, "coop_golden_chest_tooltip_title");
    silverChestTitle->SetText(true, "coop_silver_chest_tooltip_title");
    bromzeChestTitle->SetText(true, "coop_bronze_chest_tooltip_title");
    goldenChestBody->SetText(true, Localization::GetNumbers(chests.goldenScore));
    silverChestBody->SetText(true, Localization::GetNumbers(chests.silverScore));
    bromzeChestBody->SetText(true, Localization::GetNumbers(chests.bronzeScore));
}

CoopChestTooltipTrigger::CoopChestTooltipTrigger() {
    toolTipItem = "CoopChestTooltip";
    interractionMode = InterractionModes::Down;
}

// Walks the checkpoints in the coop's order and adds one entry for each money item in their
// rewards; other products are passed over. Without a manager the list is empty.
std::vector<int> CoopChestTooltipTrigger::ChestMoney() {
    std::vector<int> amounts;
    const auto manager = CoopManager::instance();
    if (!manager)
        return amounts;
    Coop& coop = *manager->coop;
    for (const int checkpoint : coop.GetRewardCheckpoints())
        for (const Requirements& reward : coop.GetCoopReward(checkpoint))
            for (const Requirement& item : reward)
                if (item.product->name == "money")
                    amounts.push_back(item.count);
    return amounts;
}

void CoopChestTooltipTrigger::OnPointerDown(const PointerEvent& /*event*/) {
    // Gathered anew on each press and set before the trigger fires, so the tooltip opens with the
    // current rewards.
    data = Any::Box(CoopChestTooltipData(ChestMoney()));
    TriggerDown();
}

} // namespace marnavo
