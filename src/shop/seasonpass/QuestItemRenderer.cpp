/*
 * Fills a pooled list cell with one season pass quest: its hint, countdown, description, progress
 * and reward, and handles the taps that collect or unlock it. SetData resets the cell and starts
 * Fill, which reads the quest's state and awaits the Set...Data steps in turn. The cell can get
 * another quest while a step is waiting, so each step remembers the counter `fills` and stops
 * touching the widgets when it has moved on. SetRemainingTimeData leaves its result in stateTime,
 * questTime and minUnlockTime, from which TimeManager_ChangeHandler draws the countdown on each
 * pulse.
 */
#include "shop/seasonpass/QuestItemRenderer.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/analytics/Analytics.h"
#include "core/input/TouchGate.h"
#include "core/resources/DynamicAssetsManager.h"
#include "core/resources/ResourceManager.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeManagerCore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "model/AssetsData.h"
#include "progress/quests/QuestController.h"
#include "progress/quests/QuestHint.h"
#include "progress/seasonpass/SeasonPassController.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"
#include "ui/renderers/menu/LevelupRenderers.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

using State = Quest::QuestState;
using Type = Quest::QuestType;

// Takes a node itself; the template below is for widgets and goes through their node.
void Show(const Ref<Node>& node, bool shown) {
    node->SetActive(shown);
}

template <class T>
void Show(const Ref<T>& part, bool shown) {
    part->node().SetActive(shown);
}

// Returns a copy of the first building with this type, so the result does not point into the
// assets' list. Null when there is none.
std::shared_ptr<const BuildingsRules> BuildingOfKind(MapElementType type) {
    for (const BuildingsRules& building : AppController::assetsData().buildings)
        if (building.type == type)
            return std::make_shared<const BuildingsRules>(building);
    return nullptr;
}

} // namespace

void QuestItemRenderer::OnCreated() {
    rewardButton->Clicked.Add(this, &QuestItemRenderer::OnRewardButtonClickedHandler);
    // Reads `quest` at the moment of the click, so this one subscription serves whatever quest the
    // cell shows later. The check covers a cell without a quest.
    unlockButton->Clicked.Add(this, [this] {
        if (quest)
            quest->UnlockQuest();
    });
    if (const auto pictures = _dynamicAssetsManager())
        pictures->setTexture(*currencyImage, "sp-icon");
}

void QuestItemRenderer::SetData(const Any& data) {
    // The counter moves before anything else, so a step still waiting for the previous quest finds
    // its remembered number out of date and leaves the new content alone.
    ++fills;
    filling.Cancel();
    // A new quest may be collected again; the flag may still be set from the cell's previous one.
    collecting = false;
    // Clears the cell before the null check, so missing data leaves an empty cell and not the last
    // quest.
    Reset();
    quest = data.Shared<Quest>();
    if (!quest) {
        Ulvlogger::LogWarning("QuestItemRenderer.SetData: quest data is null");
        return;
    }
    node().name = quest->Id();
    filling = Fill(quest);
}

void QuestItemRenderer::OnDestroy() {
    // Moving the counter here makes waiting steps give up, just as a new SetData does.
    ++fills;
    filling.Cancel();
    if (const auto time = _timeManager())
        time->SecondPulse.Remove(this, &QuestItemRenderer::TimeManager_ChangeHandler);
    quest = nullptr;
    hint = nullptr;
}

// The reward's display goes too: a locked quest shows none, and a pooled cell must not show its last quest's.
void QuestItemRenderer::Reset() {
    Show(rewardGameObject, false);
    Show(rewardDefaultText, false);
    Show(hintIcon, false);
    Show(hintGameObject, false);
    Show(greenImageOverlay, false);
    Show(timedQuestImageOverlay, false);
    remainingTimeText->SetText(false, "");
    Show(remainingTimeText, false);
    description->SetText(false, "");
    Show(description, false);
    progress->SetValue(0);
    Show(progress, false);
    Show(rewardButton, false);
    Show(unlockButton, false);
    Show(remainingTimeDescriptionTextGameObject, false);
    // Back to the blue picture, because SetRewardButtonData only ever changes it to green.
    rewardButton->node().Get<Image>()->SetSprite(ResourceManager::GetSprite(blueRewardButton));
    Show(skeletonObj, false);
    hint = nullptr;
    // With 0 the pulse handler does nothing, even though the cell may still be subscribed from an
    // earlier timed quest.
    stateTime = 0;
}

// The quest comes as a shared pointer by value, which keeps it alive across the awaits. Steps that
// are not called for a state keep what Reset left, so an expired quest shows nothing.
Task<> QuestItemRenderer::Fill(std::shared_ptr<Quest> shown) {
    try {
        const State state = co_await shown->GetState();
        switch (state) {
        // A locked quest gets no hint, description, progress or reward, only the countdown, and
        // that only if it is timed.
        case State::Locked: co_await SetRemainingTimeData(co_await shown->GetType() == Type::TimedQuest); break;
        case State::InProgress:
        case State::RewardReady: {
            const bool ready = state == State::RewardReady;
            Show(greenImageOverlay, ready);
            Show(timedQuestImageOverlay, !ready && co_await shown->GetType() == Type::TimedQuest);
            co_await SetHintData(true);
            co_await SetRemainingTimeData(co_await shown->GetType() == Type::TimedQuest);
            co_await SetDescriptionData(true);
            co_await SetProgressSliderData(true);
            co_await SetRewardButtonData(true);
            break;
        }
        case State::Done:
            Show(greenImageOverlay, false);
            Show(timedQuestImageOverlay, false);
            co_await SetRemainingTimeData(false);
            co_await SetDescriptionData(false);
            co_await SetProgressSliderData(false);
            co_await SetRewardButtonData(false);
            break;
        case State::Expired: break;
        }
        // The state is read again because time has passed in the awaits above. Only a timed quest
        // that is still locked gets the unlock button.
        const bool locked = co_await shown->GetState() == State::Locked;
        Show(unlockButton, locked && co_await shown->GetType() == Type::TimedQuest);
    } catch (const std::exception& error) {
        Ulvlogger::LogError("QuestItemRenderer.SetData: " + Describe(error));
    }
}

Task<> QuestItemRenderer::SetHintData(bool show) {
    const std::uint64_t fill = fills;
    Show(hintGameObject, show);
    if (!show)
        co_return;
    std::shared_ptr<const QuestHint> read = co_await quest->GetHint();
    if (fill != fills)
        co_return;
    // The answer waits in a local until the counter has been checked, so a late hint cannot
    // replace that of a newer quest.
    hint = std::move(read);
    if (!hint) {
        Ulvlogger::LogWarning("QuestItemRenderer.SetData: quest.Hint is null");
        Show(hintGameObject, false);
        co_return;
    }
    Show(hintGameObject, true);
    ShowHint(*hint);
}

// Chooses the display by the hint's dynamic type: a building gets the skeleton and a building
// renderer, an alert gets an icon. Another type only logs a warning.
void QuestItemRenderer::ShowHint(const QuestHint& shown) {
    if (const auto* building = dynamic_cast<const BuildingQuestHint*>(&shown)) {
        Show(skeletonObj, true);
        currentBuilding = BuildingOfKind(building->buildingType);
        if (!currentBuilding)
            Ulvlogger::LogWarning("QuestItemRenderer.SetData: currentBuilding is null");
        // Without matching rules the building renderer is given an empty Any. The cast removes
        // const because the field is const while the Any is filled with a pointer to plain
        // BuildingsRules.
        buildingItemRenderer->SetData(currentBuilding ? Any(std::const_pointer_cast<BuildingsRules>(currentBuilding))
                                                      : Any());
    } else if (dynamic_cast<const AlertQuestHint*>(&shown)) {
        // The hint's icon is a resource number written as text, and the name of that resource is
        // also the sprite's name. A missing or unreadable number falls back to 0.
        const auto item = static_cast<ResourceType>(ParseInt(shown.hintIcon.value_or("")).value_or(0));
        hintIcon->SetSprite(ResourceManager::GetSprite(EnumName(item)));
        Show(hintIcon, true);
    } else {
        Ulvlogger::LogWarning("QuestItemRenderer.SetData: hint data isn't valid");
    }
}

// The countdown of a timed quest, to its deadline while it runs and to its earliest unlock while it is locked.
Task<> QuestItemRenderer::SetRemainingTimeData(bool show) {
    const std::uint64_t fill = fills;
    Show(remainingTimeText, show);
    if (!show)
        co_return;
    const auto timed = std::dynamic_pointer_cast<TimedQuest>(quest);
    const State state = co_await quest->GetState();
    // The second read is skipped when the quest is already known to be running.
    const bool locked = state != State::InProgress && co_await quest->GetState() == State::Locked;
    if (!timed || fill != fills)
        co_return;
    const double deadline = co_await timed->GetDeadline();
    const std::chrono::sys_seconds unlock = co_await timed->GetMinUnlockTime();
    if (fill != fills)
        co_return;
    // 1 counts down to the deadline and 2 to the unlock. In another state the old value stays,
    // which is 0 after Reset, so no countdown is drawn.
    stateTime = state == State::InProgress ? 1 : locked ? 2 : stateTime;
    // The deadline is in milliseconds while the pulse handler compares seconds: 1700000000000
    // becomes 1700000000.
    questTime = static_cast<int>(deadline / 1000);
    minUnlockTime = unlock;
    // Subscribed last, when the three fields above are complete, since the handler reads them on
    // the next pulse. OnDestroy removes the subscription.
    _timeManager()->SecondPulse.Add(this, &QuestItemRenderer::TimeManager_ChangeHandler);
}

Task<> QuestItemRenderer::SetDescriptionData(bool show) {
    const std::uint64_t fill = fills;
    Show(description, show);
    if (!show)
        co_return;
    const std::string text = co_await quest->GetDescription();
    if (fill == fills)
        description->SetText(false, text);
}

Task<> QuestItemRenderer::SetProgressSliderData(bool show) {
    const std::uint64_t fill = fills;
    Show(progress, show);
    if (!show)
        co_return;
    // Both values are read before the counter is checked, so the bar and its text change together
    // or not at all.
    const double value = co_await quest->GetProgress();
    const std::string text = co_await quest->GetProgressText();
    if (fill != fills)
        co_return;
    progress->SetValue(static_cast<float>(value));
    progressText->SetText(false, text);
}

Task<> QuestItemRenderer::SetRewardButtonData(bool show) {
    const std::uint64_t fill = fills;
    Show(rewardButton, show);
    if (!show)
        co_return;
    const std::vector<Requirement> rewards = co_await quest->GetRewards();
    if (fill != fills)
        co_return;
    // Only the first reward is displayed. If there is none, or it has no product, the default text
    // takes its place and the button stays visible, so the quest can still be collected.
    if (rewards.empty() || !rewards.front().product) {
        Ulvlogger::LogWarning("QuestItemRenderer.SetData: quest.Rewards is null");
        Show(rewardGameObject, false);
        Show(rewardDefaultText, true);
        co_return;
    }
    Show(rewardGameObject, true);
    Show(rewardDefaultText, false);
    rewardCount->SetText(false, "+" + ToString(rewards.front().count));
    // The counter is compared after the await, on the right of &&, so a cell that has moved on
    // keeps its own picture.
    if (co_await quest->GetState() == State::RewardReady && fill == fills)
        rewardButton->node().Get<Image>()->SetSprite(ResourceManager::GetSprite(greenRewardButton));
}

// The reward's name is not logged: a quest may have none, and is collected all the same.
Task<> QuestItemRenderer::OnRewardButtonClickedHandler() {
    // Stops a second tap while the first is still being handled. After a collection the flag stays
    // set until SetData gives the cell its next quest.
    if (collecting || !quest)
        co_return;
    collecting = true;
    const std::uint64_t fill = fills;
    // The cell may switch to another quest during the awaits; this copy keeps the tapped quest
    // alive and makes sure that it is the one collected.
    const std::shared_ptr<Quest> collected = quest;
    try {
        Ulvlogger::Log("QuestItemRenderer.OnRewardButtonClickedHandler: " + collected->Id() + " state " +
                       std::string(EnumName(co_await collected->GetState())));
        if (co_await collected->GetState() != State::RewardReady) {
            // Cleared only if the cell still shows the same fill; otherwise the flag already
            // belongs to another quest.
            if (fill == fills)
                collecting = false;
            LogManager::instance()->Alert("quest_reward_is_not_ready", LogManager::Type::info,
                                          GUIUtils::GetColor(GUIUtils::Colors::availabledWhite),
                                          LogManager::AlertPosition::middle);
            co_return;
        }
        Ulvlogger::Log("QuestItemRenderer.OnRewardButtonClickedHandler: " + collected->Id());
        co_await _questController()->QuestRewardCollect(collected->Id(), node().position());
        Analytics::LogEvent("seasonpass", {{"version", ToString(_seasonPassController()->GetSeasonPassVersion())},
                                           {"id", "quest_" + collected->Id()},
                                           {"description", "quest_collected"}});
    } catch (const std::exception& error) {
        Ulvlogger::LogError("QuestItemRenderer.OnRewardButtonClickedHandler: " + Describe(error));
    }
}

// A tap on the cell's body collects a finished quest, and otherwise follows the hint. Without a
// loaded hint, as in a locked or done quest, such a tap does nothing.
Task<> QuestItemRenderer::OnQuestBodyClickedHandler() {
    if (!quest)
        co_return;
    const std::shared_ptr<Quest> pressed = quest;
    try {
        if (co_await pressed->GetState() == State::RewardReady)
            co_await OnRewardButtonClickedHandler();
        else if (hint)
            co_await pressed->HintClicked();
    } catch (const std::exception& error) {
        Ulvlogger::LogError("QuestItemRenderer.OnQuestBodyClickedHandler: " + Describe(error));
    }
}

void QuestItemRenderer::OnPointerClick(const PointerEvent& event) {
    BaseItemRenderer::OnPointerClick(event);
    // The base class sees the click even while input is locked; only the quest's own reaction is
    // held back.
    if (!TouchGate::IsInputLocked())
        OnQuestBodyClickedHandler();
}

// Runs on each second pulse and works from the stored fields alone, without awaiting the quest.
void QuestItemRenderer::TimeManager_ChangeHandler(const Events::TimeChangeEventArgs&) {
    const auto now = TimeManagerCore::UtcNowTimestamp();
    if (stateTime == 2) {
        // With the unlock at 1000 and now at 940 this gives 60 and the text is shown; at 1000 it
        // gives 0 and the text is hidden.
        const auto left = static_cast<int>(minUnlockTime.time_since_epoch().count() - now);
        remainingTimeDescriptionTextGameObject->SetActive(left > 0);
        if (left > 0)
            remainingTimeDescriptionTextGameObject->Get<TextLocalization>()->SetText(
                true, "quest_remaining_time_countdown_text_to_begin", Toolbox::ConvertToTimeFormat(left));
    } else if (stateTime == 1) {
        // The time left is kept from going below zero: with a deadline of 1000 and now at 1005 the
        // text shows 0 and not -5.
        remainingTimeText->SetText(true, "quest_remaining_time_countdown_text_to_end",
                                   Toolbox::ConvertToTimeFormat(std::max(0, questTime - static_cast<int>(now))));
    }
}

} // namespace marnavo
