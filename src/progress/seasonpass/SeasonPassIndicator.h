#pragma once

#include "base/Any.h"
#include "base/SemaphoreQueue.h"
#include "hud/indicators/Indicator.h"
#include "progress/quests/Quest.h"

#include <deque>

namespace marnavo {

class Button;
class Slider;

// The HUD's button of the season: shown while the bundle says so, green while a shown quest has its reward ready, with
// a gift badge while a road reward waits, and the currency against the road's last goal. A burst of quest updates
// gives one pulse at a time.
class SeasonPassIndicator : public Indicator, public Singleton<SeasonPassIndicator> {
public:
    using Singleton<SeasonPassIndicator>::instance;

    Ref<Button> seasonPassButton;
    Ref<Node> giftBadge;
    Ref<Image> grayButtonOverlay;
    Ref<Image> greenButtonOverlay;
    Ref<Image> grayFrame;
    Ref<Image> greenFrame;
    Ref<Slider> slider;
    Ref<Text> lable;
    std::deque<Quest::QuestState> viewQueue;
    Seconds questNotificationDuration = 3s;

    void CancelAllNotifications();
    // Enrols the player when the button may be seen, and opens the screen on its quests.
    Task<> SeasonPassEnrollment();
    void OnButtonClick();

protected:
    Task<> OnLoaderKilled() override;
    void Indicator_OnLevelupCheck() override;

private:
    void OnSeasonPassRegistered();
    Task<> OnQuestStateUpdated(Any data);
    Task<> SetQuestButtonVisibility();
    void QuestButtonVisibilityUpdated() { SetQuestButtonVisibility(); }
    Task<> UpdateIndicatorBackground();
    Task<bool> CheckGiftBadge();
    void ChangeGreenFrameUI(bool active);
    Task<> SetSlideState();
    Task<> ShowNothingCounted();
    void HandleOnPassCurrencyGUIUpdate() { SetSlideState(); }
    void OnFillPassRoadCacheFinished() { SetSlideState(); }
    void OnCompletionTimePassed();
    void OnQuestTimePassed();
    void OnPassRoadCollected();
    void RequestShowNotification(Quest::QuestState state);
    Task<> EnsureAnimationLoop();
    Task<> ShowNotification(Quest::QuestState state);
    void SetExpandedState();

    SemaphoreQueue animationLoopSemaphore{1};
};

} // namespace marnavo
