#pragma once

#include "core/events/Events.h"
#include "ui/renderers/BaseItemRenderer.h"

#include <chrono>

namespace marnavo {

class Button;
class Image;
class LevelupBuildingItemRenderer;
class Quest;
class QuestHint;
class Slider;
class TextLocalization;
struct BuildingsRules;

// One quest of the season's quest tab: its description, progress and reward, its hint, and a collect button that
// turns green when the reward is ready. Every value is asked of the bundle. The row is a shared Quest.
class QuestItemRenderer : public BaseItemRenderer {
public:
    Ref<Node> hintGameObject;
    Ref<Image> hintIcon;
    Ref<TextLocalization> description;
    Ref<TextLocalization> progressText;
    Ref<Image> rewardIcon;
    Ref<Node> helpGameObject;
    Ref<TextLocalization> rewardDefaultText;
    Ref<Node> rewardGameObject;
    Ref<Image> greenImageOverlay;
    Ref<Image> timedQuestImageOverlay;
    Ref<TextLocalization> rewardCount;
    Ref<TextLocalization> remainingTimeText;
    Ref<Node> remainingTimeDescriptionTextGameObject;
    Ref<Slider> progress;
    Ref<Image> currencyImage;
    Ref<Button> rewardButton;
    std::string greenRewardButton;
    std::string blueRewardButton;
    Ref<Node> skeletonObj;
    Ref<Button> unlockButton;
    Ref<LevelupBuildingItemRenderer> buildingItemRenderer;

    std::shared_ptr<Quest> quest;
    std::shared_ptr<const BuildingsRules> currentBuilding;
    std::shared_ptr<const QuestHint> hint;
    // Server time in seconds at which a timed quest ends, and the earliest time at which it can be unlocked.
    int questTime = 0;
    std::chrono::sys_seconds minUnlockTime{};
    // 1 while the remaining time counts to the quest's end, 2 while it counts to its start.
    int stateTime = 0;

    // Fills the cell while the list waits for nothing; a fill under way for the previous row is dropped.
    void SetData(const Any& data) override;
    void OnDestroy() override;
    void OnPointerClick(const PointerEvent& event) override;

    Task<> OnRewardButtonClickedHandler();
    Task<> OnQuestBodyClickedHandler();
    void TimeManager_ChangeHandler(const Events::TimeChangeEventArgs& args);

private:
    void OnCreated() override;
    void Reset();
    Task<> Fill(std::shared_ptr<Quest> shown);
    Task<> SetHintData(bool show);
    Task<> SetRemainingTimeData(bool show);
    Task<> SetDescriptionData(bool show);
    Task<> SetProgressSliderData(bool show);
    Task<> SetRewardButtonData(bool show);
    void ShowHint(const QuestHint& shown);

    Task<> filling;
    // Counts the rows that the cell has been given: a step that finds another count than when it began belongs to
    // a row that the cell no longer shows, and writes nothing.
    std::uint64_t fills = 0;
    // From a tap on a ready reward until the cell is filled again, further taps are ignored.
    bool collecting = false;
};

} // namespace marnavo
