/*
 * Fills the achievements list on opening and, once the opening transition is over, scrolls it to
 * the first row with a reward to collect.
 */
#include "progress/achievements/AchievementPopup.h"

#include "progress/achievements/AchievementController.h"
#include "ui/lists/ListUI.h"

namespace marnavo {

void AchievementPopup::Open(const Any& data) {
    EnableOverlay();
    // Without the flag the stars stay as they are, which is hidden: the layout builds them so, and
    // Closed hides them again.
    if (const auto celebrate = data["celebrate"].Get<bool>())
        celebrationObject->SetActive(*celebrate);
    list->SetData(AchievementController::instance()->listed());
}

void AchievementPopup::OnAddTransitionCompleted() {
    list->scrollTo(GetFirstCollectableAchievementIndex());
    list->SetVisibilityForScrollableItems();
}

void AchievementPopup::Closed() {
    celebrationObject->SetActive(false);
    BasePopup::Closed();
}

int AchievementPopup::GetFirstCollectableAchievementIndex() const {
    const auto rows = AchievementController::instance()->listed();
    const auto ready = std::ranges::find_if(rows, &AchievementData::hasRewardReady);
    return ready == rows.end() ? 0 : static_cast<int>(ready - rows.begin());
}

} // namespace marnavo
