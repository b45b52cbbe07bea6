/*
 * Shows an achievement as its next collectable step and collects that step's reward. OnCreated
 * keeps the positions and the scale of the template, because the cell is reused and its layout and
 * tweens must start from them each time. SetData finds the step, and ShowState and ShowStars draw
 * it from the shared AchievementData. A press on the collect button reports the collection, raises
 * the count in that shared object and calls SetData with the same row, which makes the new star
 * celebrate.
 */
#include "ui/renderers/AchievementItemRenderer.h"

#include "core/resources/ResourceManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "model/ProfileKeyValueManager.h"
#include "net/NetworkManager.h"
#include "progress/achievements/AchievementController.h"
#include "rules/ScriptEngine.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/lists/ListUI.h"
#include "ui/panels/CustomSlider.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

// How far the middle stars sit above the outer ones.
constexpr float topStartDistance = 20;
constexpr Color unearned{0.5f, 0.5f, 0.5f, 1};
constexpr Axes punch{.x = 0.7f, .y = 0.7f};

} // namespace

void AchievementItemRenderer::OnCreated() {
    collectButton->Clicked.Add(this, &AchievementItemRenderer::CollectButtonPushed);
    for (int i = 0; i < starCount; ++i)
        starPositions[i] = RectOf(starImages[i]->node()).anchorOffset();
    starsGridPosition = RectOf(*starsGrid).anchorOffset();
    collectButtonReservedScale = collectButton->node().localScale();
}

void AchievementItemRenderer::SetData(const Any& data) {
    const auto row = data.As<std::shared_ptr<AchievementData>>();
    const AchievementInfo* step = row->subAchievements.Find(row->collectableCurrentKey());
    if (!step)
        throw std::runtime_error(" Collectable achivement not found. ");
    // Compares the pointers, not the contents: true when the cell already showed this very row, as
    // after a collection. A cell that moves to another row therefore celebrates nothing.
    const bool redrawn = std::exchange(achievementData, row) == row;
    node().name = EnumName(row->type);
    subAchievementKey = step->subAchievementKey;

    headerText->SetText(true, subAchievementKey + "_header");
    messageText->SetText(true, subAchievementKey + "_message");
    icon->SetSprite(ResourceManager::GetSprite(row->icon()));
    ShowState(*step);
    ShowStars();
    // The count starts at 1 and the stars at 0, so after the second collection the star with index
    // 1 celebrates. With nothing collected there is no star to pick.
    if (redrawn && row->collectedRewards >= 1 && row->collectedRewards <= row->steps())
        CelebrateStar(starImages.at(row->collectedRewards - 1)->node());
    rewardList->SetData(step->rewards);
}

void AchievementItemRenderer::ShowState(const AchievementInfo& step) {
    const bool reached = achievementData->progress >= step.stepCount;
    const bool ready = achievementData->hasRewardReady();
    // At 10 of 10 the row is ready while a reward waits, and completed when none is left to
    // collect.
    const bool completed = reached && !ready;

    progressbar->SetRange(0, static_cast<float>(step.stepCount));
    // Progress may run past the step: 12 of 10 is shown as 10.
    progressbar->SetValue(static_cast<float>(std::min(achievementData->progress, step.stepCount)));
    progressbar->node().SetActive(!reached);
    collectButton->node().SetActive(ready);
    messageText->node().SetActive(!completed);
    rewardList->node().SetActive(!completed);
    achievementCompletedImage->SetActive(completed);
    if (ready)
        PunchCollectButton();
}

void AchievementItemRenderer::ShowStars() {
    const int steps = achievementData->steps();
    for (int i = 0; i < starCount; ++i) {
        Node& star = starImages[i]->node();
        // A celebration may still be turning this star. It is stopped before the reset, or it
        // would go on changing the scale and the angle.
        Tween::Stop(star);
        star.SetLocalScale(Vec3::Uniform(1));
        star.SetLocalAngles({});
        star.SetActive(i < steps);
        starImages[i]->SetColor(i < achievementData->collectedRewards ? Color{1, 1, 1, 1} : unearned);

        // With one or two steps each visible star is raised. With three only the star with index 1
        // is, and with four those with 1 and 2, which makes an arc.
        const bool raised = steps <= 2 || (i != 0 && i != steps - 1);
        RectOf(star).SetAnchorOffset(starPositions[i] + Vec2{0, raised ? topStartDistance : 0});
    }
    // Each hidden star moves the grid by half the distance between two stars. With stars 100 apart
    // and two steps the shift is 50 * 2 = 100, which keeps the visible ones centred where all four
    // would be.
    const float starWidth = (starPositions[1].x - starPositions[0].x) / 2;
    RectOf(*starsGrid).SetAnchorOffset(starsGridPosition + Vec2{starWidth * (starCount - steps), 0});
}

void AchievementItemRenderer::CelebrateStar(Node& star) {
    star.MoveToFront();
    Tween::PunchScale(star, punch, 2s).Easing(Ease::inSine);
    // One full turn, as long as the punch; it ends at 360 degrees, where the star looks as it did
    // at 0.
    Tween::Value(star, 0, 360, 2s).OnStep(&star, [&star](float degrees) { star.SetLocalAngles({0, 0, degrees}); });
}

void AchievementItemRenderer::PunchCollectButton() {
    Node& button = collectButton->node();
    Tween::Stop(button);
    // The stopped punch may have left the button at any scale. Without this, each restart would
    // take that scale as its base. The punch calls this method again when it completes, so it
    // repeats every two seconds, delay included.
    button.SetLocalScale(collectButtonReservedScale);
    Tween::PunchScale(button, punch, 1s)
        .Delay(1s)
        .Easing(Ease::inSine)
        .OnComplete(this, &AchievementItemRenderer::PunchCollectButton);
}

void AchievementItemRenderer::CollectButtonPushed() {
    const std::shared_ptr<AchievementData> row = achievementData;
    if (!row || !row->hasRewardReady())
        return;

    ExecutionContext context("achievement", nullptr, "OnAchievementRewardCollect");
    context.Arguments["type"] = subAchievementKey;
    _scriptEngine()->FireEvent(context);
    // The reward being collected is not counted yet, hence the + 1: with one collected, the phase
    // is 2.
    _networkManager()->AddEvent("OnAchievementRewardCollect",
                                {{"type", EnumName(row->type)}, {"phase", std::to_string(row->collectedRewards + 1)}});
    // Has to run before SetData, which moves subAchievementKey on to the next step.
    for (const Outcome& reward : row->subAchievements.at(subAchievementKey).rewards)
        GUIAnimator::Achieve(reward, rewardList->node().position(), 1.5s, 0s, /*is3D=*/false);

    // Comes before the update event and SetData, so that both work with the new count.
    RecordCollection();
    AchievementController::instance()->FireAchievementUpdateEvent(*row);
    SetData(row);
}

void AchievementItemRenderer::RecordCollection() {
    ProfileKeyValueManager& profile = *_profileKeyValueManager();
    const std::string key = EnumName(achievementData->type);
    // The first collection stores 1 and later ones add 1. The profile and the shared row are
    // raised together, as the row draws its stars from its own count.
    profile.SetAchievementState(key, profile.AchievementExists(key) ? profile.GetAchievementState(key) + 1 : 1);
    ++achievementData->collectedRewards;
}

} // namespace marnavo
