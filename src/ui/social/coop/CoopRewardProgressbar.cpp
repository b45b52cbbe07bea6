/*
 * Draws a score bar with chests at its checkpoints and picks the picture of the best chest
 * reached. The SetData for a whole record stores it, builds the chests if needed and hands the
 * score to the SetData for a number. The latter relies on those chests and creates none, so a
 * tween can call it at every step.
 */
#include "ui/social/coop/CoopRewardProgressbar.h"

#include "base/Format.h"
#include "core/resources/ResourceManager.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/layout/Layout.h"
#include "ui/localization/Localization.h"
#include "ui/renderers/ProgressbarChestItemRenderer.h"
#include "ui/skin/Widget.h"

namespace marnavo {
namespace {

SpritePtr ChestSprite(int index) {
    return ResourceManager::GetSprite(Format("chest-{0}", index + 1));
}

} // namespace

void CoopRewardProgressbar::SetData(const CoopRewardProgressbarData& value) {
    // Stored before Initialize runs, which reads the maximum and the checkpoints from it.
    data = value;
    hasData = true;
    if (!initialized)
        Initialize();
    SetData(data.currentScore);
}

// A chest sits along the strip by its share of the maximum: half the maximum at the strip's middle.
void CoopRewardProgressbar::Initialize() {
    for (const Ref<ProgressbarChestItemRenderer>& chest : std::exchange(chests, {}))
        if (chest)
            chest->node().Destroy();
    // The strip may not have had its first layout yet.
    Layout::RebuildNow(*chestHolder);
    const float width = RectOf(*chestHolder).size().x;
    for (int index = 0; index < std::ssize(data.chestScores); ++index) {
        const Ref<Node> marker =
            ResourceManager::InstantiatePrefab("ProgressbarChest", PrefabType::others, false, chestHolder.get());
        const auto chest = marker ? marker->Get<ProgressbarChestItemRenderer>() : nullptr;
        if (!chest)
            continue;
        if (const Ref<Node> picture = marker->Find("chest"))
            if (const auto image = picture->Get<Image>())
                image->SetSprite(ChestSprite(index));
        const int checkpoint = data.chestScores[index];
        // Checkpoint 500 of a maximum of 2000 gives 0.25, which on a strip 400 wide lies at (0.25
        // - 0.5) * 400 = -100 from the centre. A maximum of 0 or less gives 0 instead of a
        // division by zero.
        const float share = data.maxScore > 0 ? static_cast<float>(checkpoint) / static_cast<float>(data.maxScore) : 0;
        marker->SetLocalScale({1, 1, 1});
        // Toward the end side, so that the chests follow a bar that fills from the right in a right-to-left locale.
        skin::PinTo(*marker, skin::Anchor::center, {(share - 0.5f) * width, 0});
        chest->SetData(checkpoint);
        chests.push_back(chest);
    }
    slider->SetRange(0, static_cast<float>(std::max(data.maxScore, 0)));
    initialized = true;
}

void CoopRewardProgressbar::SetData(int currentScore) {
    if (currentScore == 1)
        currentScore = 0;
    data.currentScore = currentScore;
    slider->SetValue(static_cast<float>(currentScore));
    score->SetText(Localization::GetNumbers(currentScore, false));
    score->node().SetActive(currentScore != 0);

    int obtained = -1;
    for (int index = 0; index < std::ssize(chests); ++index) {
        const int checkpoint = chests[index] ? chests[index]->GetScore() : 0;
        // Finds the highest checkpoint not above the score, in whatever order they stand. With
        // 100, 500 and 1000, a score of 700 ends at index 1. Of equal checkpoints the earlier one
        // stays.
        if (checkpoint <= currentScore && (obtained < 0 || checkpoint > chests[obtained]->GetScore()))
            obtained = index;
    }
    if (obtained < 0) {
        chestImage->SetSprite(ChestSprite(0));
        chestImage->SetAlpha(0.5f);
        if (chestAnimator)
            chestAnimator->SetEnabled(false);
        return;
    }
    const SpritePtr sprite = ChestSprite(obtained);
    // The punch plays only on a change, from the half-transparent look of no chest or from another
    // picture, or a filling bar would restart it at every step. The test must precede the setters
    // below, which remove the difference it looks for.
    if (chestImage->color().a < 1 || chestImage->sprite() != sprite) {
        Tween::Stop(chestImage->node());
        Tween::PunchScale(chestImage->node(), {.x = 0.15f, .y = 0.15f}, 0.3s).Easing(Ease::inOutSine);
    }
    chestImage->SetAlpha(1);
    chestImage->SetSprite(sprite);
    if (chestAnimator)
        chestAnimator->SetEnabled(true);
}

} // namespace marnavo
