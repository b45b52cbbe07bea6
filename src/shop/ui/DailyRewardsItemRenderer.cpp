/*
 * Draws one day of the daily rewards in a newer and an older cell. Both keep the day's shared
 * record, write the number and reward through ShowDay and let DrawAttention pulse the picture,
 * then switch their own parts by the availabled and collected flags. The newer cell also shows the
 * season pass's golden ticket. Most parts are set on as well as off, so a cell can be given
 * another day.
 */
#include "shop/ui/DailyRewardsItemRenderer.h"

#include "base/Format.h"
#include "core/resources/ResourceManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/ListRecords.h"
#include "model/Product.h"
#include "model/Requirements.h"
#include "progress/seasonpass/SPGoldenTicketPrefab.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

constexpr Color golden{1, 0.92156863f, 0.015686275f, 1};

// The day's number, and its rewards one after another, of which the last stays shown.
void ShowDay(const DailyRewardsData& day, TextLocalization& dayCountText, Image& rewardImage, Text& rewardCountText,
             bool newShop) {
    dayCountText.SetText(true, "day", Localization::GetNumbers(ToString(day.index)) + " ");
    if (!day.rewards)
        return;
    for (const Requirement& reward : *day.rewards) {
        const std::string& name = reward.product->name;
        // Just the newer cell swaps the gem's picture; otherwise the sprite has the product's own
        // name.
        rewardImage.SetSprite(ResourceManager::GetSprite(newShop && name == "gem" ? "new-gem-big" : name));
        rewardCountText.SetText("x" + Localization::GetNumbers(ToString(reward.count)));
    }
}

void DrawAttention(Image& rewardImage, bool punch) {
    // Stopping a tween can leave the picture at a scale partway, so it goes back to 1 before a new
    // punch starts or the cell shows a day without one.
    Tween::Stop(rewardImage.node());
    rewardImage.node().SetLocalScale({1, 1, 1});
    if (punch)
        Tween::PunchScale(rewardImage.node(), {.x = 1.2f, .y = 1.2f}, 1s).Delay(1s);
}

} // namespace

void DailyRewardsItemRenderer_new::SetData(const Any& data) {
    _data = data.As<std::shared_ptr<DailyRewardsData>>();
    const DailyRewardsData& day = *_data;
    node().name = "day" + ToString(day.index);
    ShowDay(day, *dayCountText, *rewardImage, *rewardCountText, true);
    // The day is open and not yet taken. The button, the pulse and the ticket all follow this
    // value.
    const bool collectable = day.availabled && !day.collected;
    DrawAttention(*rewardImage, collectable);

    collectRewardButton->SetActive(collectable);
    collectRewardButtonText->SetText(true, "collect");
    collectedImage->SetActive(day.collected);
    // Follows availabled alone, so a day that was collected keeps the active look.
    backgroundImage->SetSprite(
        ResourceManager::GetSprite(day.availabled ? "9slice-PurchaseDailyRewardView-ItemRenderer-Background-Active"
                                                  : "9slice-PurchaseDailyRewardView-ItemRenderer-Background"));
    dayCountTextBackground->SetSprite(
        ResourceManager::GetSprite(day.availabled ? "PurchaseDailyRewardView-ItemRenderer-days-background-Active"
                                                  : "PurchaseDailyRewardView-ItemRenderer-days-background"));
    // Covers a day that is still closed; a collected one has its tick instead.
    disableCoverImage->node().SetActive(!day.availabled && !day.collected);
    SeasonPassGoldenTicketUpdate(collectable);
}

void DailyRewardsItemRenderer_new::SeasonPassGoldenTicketUpdate(bool rewardIsCollectable) {
    const bool active = goldenTicketPrefab->isEnabled() && goldenTicketPrefab->isUnlocked();
    // The ticket needs a collectable day too, while the count's colour below depends on the perk
    // alone, so with the perk unlocked a collected or closed day has a golden count as well.
    goldenTicketPrefab->node().SetActive(rewardIsCollectable && active);
    rewardCountText->SetColor(active ? golden : Color::Rgb(0xFFFFFF));
}

void DailyRewardsItemRenderer::SetData(const Any& data) {
    _data = data.As<std::shared_ptr<DailyRewardsData>>();
    const DailyRewardsData& day = *_data;
    node().name = "day" + ToString(day.index);
    ShowDay(day, *dayCountText, *rewardImage, *rewardCountText, false);
    DrawAttention(*rewardImage, day.availabled);
    // The exact opposite of the next line, so one of the two shows at a time: an open, untaken day
    // has availableReward, and a closed or collected one has the cover.
    coverImage->SetActive(day.collected || !day.availabled);
    availableReward->SetActive(day.availabled && !day.collected);
    collectedImage->SetActive(day.collected);
}

} // namespace marnavo
