/*
 * Drives the season pass button on the main display: its visibility, green highlight, gift badge,
 * progress bar and the pulse for quest news. Loading sets a neutral look, and the registration
 * event attaches the listeners that keep it current. Quest updates pass through a queue of states
 * that a single loop drains, while UpdateIndicatorBackground works out the highlight and the badge
 * from the bundle's answers. Most handlers start coroutines without waiting for them, so those
 * catch and log their own errors.
 */
#include "progress/seasonpass/SeasonPassIndicator.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "core/resources/DynamicAssetsManager.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "jshost/JsScript.h"
#include "jshost/JsScriptClientEvents.h"
#include "model/Player.h"
#include "progress/quests/QuestController.h"
#include "progress/seasonpass/PassRoadController.h"
#include "progress/seasonpass/SeasonPassController.h"
#include "ui/localization/Localization.h"
#include "ui/screens/Navigator.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

Task<bool> IsButtonVisible() {
    co_return co_await QuestController::instance()->isSeasonPassButtonVisible();
}

} // namespace

Task<> SeasonPassIndicator::OnLoaderKilled() {
    const auto& assets = *DynamicAssetsManager::Instance();
    assets.setTexture(*grayButtonOverlay, "sp-hud-gray");
    assets.setTexture(*greenButtonOverlay, "sp-hud-green");
    assets.setTexture(*grayFrame, "sp-hud-gray-frame");
    assets.setTexture(*greenFrame, "sp-hud-green-frame");
    // The slider only displays progress; the player must not be able to drag it.
    slider->SetInteractable(false);
    giftBadge->SetActive(false);
    Indicator_OnLevelupCheck();
    // The highlight stays off until UpdateIndicatorBackground has found a reward that is ready.
    ChangeGreenFrameUI(false);
    SetQuestButtonVisibility();
    SeasonPassController::instance()->OnSeasonpassRegistered.Add(this, &SeasonPassIndicator::OnSeasonPassRegistered);
    seasonPassButton->Clicked.Add(this, &SeasonPassIndicator::OnButtonClick);
    ShowNothingCounted();
    co_return;
}

// A level reached may be the season's unlock level.
void SeasonPassIndicator::Indicator_OnLevelupCheck() {
    Indicator::Indicator_OnLevelupCheck();
    // The button is checked here because the level check can be called from outside the loading
    // hook as well.
    if (seasonPassButton)
        SetQuestButtonVisibility();
}

// Nothing else enrols the player: the tap does, and the screen waits for the registration.
void SeasonPassIndicator::OnButtonClick() {
    SeasonPassEnrollment();
    SeasonPassController::instance()->OpenSeasonPassScreen(SeasonPassTab::Quest, false);
}

Task<> SeasonPassIndicator::SeasonPassEnrollment() {
    // The visibility is asked again at the tap, so a button that should no longer show does not
    // enrol anyone.
    if (co_await IsButtonVisible())
        co_await SeasonPassController::instance()->SeasonPassEnrollment();
}

void SeasonPassIndicator::OnSeasonPassRegistered() {
    JsScriptClientEvents::QuestStateUpdated.Add(this, &SeasonPassIndicator::OnQuestStateUpdated);
    JsScriptClientEvents::QuestButtonVisibilityUpdated.Add(this, &SeasonPassIndicator::QuestButtonVisibilityUpdated);
    _player()->PassCurrencyGUIUpdate.AddIfAbsent(this, &SeasonPassIndicator::HandleOnPassCurrencyGUIUpdate);
    PassRoadController::instance()->FillPassRoadCacheFinished.Add(this,
                                                                  &SeasonPassIndicator::OnFillPassRoadCacheFinished);
    JsScriptClientEvents::SeasonPassCompletionTimePassed.Add(this, &SeasonPassIndicator::OnCompletionTimePassed);
    JsScriptClientEvents::SeasonPassQuestTimePassed.Add(this, &SeasonPassIndicator::OnQuestTimePassed);
    JsScriptClientEvents::PassRoadRewardCollected.Add(this, &SeasonPassIndicator::OnPassRoadCollected);
    UpdateIndicatorBackground();
    SetQuestButtonVisibility();
    CheckGiftBadge();
}

// Its callers do not await it, so an error has to be logged here. After a failure the button keeps
// the visibility it had.
Task<> SeasonPassIndicator::SetQuestButtonVisibility() {
    try {
        if (seasonPassButton)
            seasonPassButton->node().SetActive(co_await IsButtonVisible());
    } catch (const std::exception& error) {
        Ulvlogger::LogError("SeasonPassIndicator.SetQuestButtonVisibility: " + std::string(error.what()));
    }
}

Task<> SeasonPassIndicator::UpdateIndicatorBackground() {
    try {
        // A hidden button needs no highlight, and leaving here spares the bundle calls below.
        // SetQuestButtonVisibility has to show the button first for an update to take effect.
        if (!seasonPassButton || !seasonPassButton->node().activeInTree())
            co_return;
        // The local flag settles it without a bundle call once the quest period is known to be
        // over.
        if (SeasonPassController::instance()->isQuestTimePassed) {
            ChangeGreenFrameUI(false);
            co_return;
        }
        giftBadge->SetActive(co_await CheckGiftBadge());
        const bool ready = co_await QuestController::instance()->IsAnyQuestToShowRewardReady();
        // The bundle is asked about the deadline once more because the period may have ended
        // during the waits above, before the local flag was set. Without a ready quest the
        // question is skipped.
        if (!ready || (co_await JsScript::SeasonPassController::isQuestTimePassedAsync()).ToBoolean()) {
            ChangeGreenFrameUI(false);
            co_return;
        }
        ChangeGreenFrameUI(true);
        Node& green = greenButtonOverlay->node();
        // The growth starts after 0.3 seconds and ends at 0.6. The outBack easing overshoots full
        // size slightly before it settles at 1.
        Tween::ScaleTo(green, {.x = 1, .y = 1}, 0.3s).Delay(0.3s).Easing(Ease::outBack);
    } catch (const std::exception& error) {
        Ulvlogger::LogError("SeasonPassIndicator.UpdateIndicatorBackground: " + std::string(error.what()));
    }
}

Task<bool> SeasonPassIndicator::CheckGiftBadge() {
    // Looks at the free and the paid item of each pack shown and stops at the first one ready to
    // collect. A pack may lack either item, hence the null check. The type is tested before the
    // state, which spares the state call for invisible items.
    PassRoadController& road = *PassRoadController::instance();
    for (const auto& pack : co_await road.GetAllPassRoadPackToShow())
        for (const auto& item :
             {road.GetFreePassRoadItembyPackID(pack->id), road.GetPricyPassRoadItembyPackID(pack->id)})
            if (item && co_await item->GetType() != PassRoadItem::PassRoadItemType::Invisible &&
                co_await item->GetState() == PassRoadItem::PassRoadItemState::RewardReady)
                co_return true;
    co_return false;
}

void SeasonPassIndicator::ChangeGreenFrameUI(bool active) {
    greenButtonOverlay->node().SetActive(active);
    greenFrame->node().SetActive(active);
}

Task<> SeasonPassIndicator::OnQuestStateUpdated(Any data) {
    try {
        if (SeasonPassController::instance()->isQuestTimePassed)
            co_return;
        // Started before the checks below, so the highlight follows the quest even when the season
        // pass screen is open and no notification is wanted.
        UpdateIndicatorBackground();
        if (!co_await IsButtonVisible() || _navigator()->GetLastScreenType() == ScreenType::seasonpass)
            co_return;
        const Quest::QuestState state = Quest::ParseState(data["newState"].ToString());
        const std::string id = data["id"].ToString();
        const auto shown = co_await QuestController::instance()->GetAllQuestIdsToShow();
        // A quest that is not among those shown gives no notification, since the player could not
        // find it on the screen.
        if (std::ranges::find(shown, id) != shown.end())
            RequestShowNotification(state);
    } catch (const std::exception& error) {
        Ulvlogger::LogError("SeasonPassIndicator.OnQuestStateUpdated: " + std::string(error.what()));
    }
}

void SeasonPassIndicator::RequestShowNotification(Quest::QuestState state) {
    // Other states, such as a finished quest, are dropped here, so the queue holds nothing but
    // these two.
    if (state != Quest::QuestState::InProgress && state != Quest::QuestState::RewardReady)
        return;
    // Each state waits at most once, so the queue never grows beyond two entries. Three quests
    // turning RewardReady and one turning InProgress within a frame leave two entries, not four.
    if (std::ranges::find(viewQueue, state) != viewQueue.end()) {
        Ulvlogger::LogFormat("QuestState {0} notification: already in the queue.", EnumName(state));
        return;
    }
    Ulvlogger::LogFormat("QuestState {0} notification: adding to queue...", EnumName(state));
    viewQueue.push_back(state);
    EnsureAnimationLoop();
}

// The loop drains the queue a frame after it has the lock, so that the rest of a burst of updates finds its state
// already queued and gives no pulse of its own.
Task<> SeasonPassIndicator::EnsureAnimationLoop() {
    try {
        // Each queued state starts a loop of its own, and the slot is held until that coroutine
        // ends. A loop that gets its turn after another has drained the queue finds it empty and
        // leaves without a pulse.
        const auto slot = co_await animationLoopSemaphore.WaitAsync();
        co_await NextFrame();
        if (viewQueue.empty())
            co_return;
        SetExpandedState();
        while (!viewQueue.empty()) {
            // Copied and removed before the wait, so CancelAllNotifications may clear the queue
            // meanwhile, and the same state may be queued again.
            const Quest::QuestState state = viewQueue.front();
            viewQueue.pop_front();
            co_await ShowNotification(state);
        }
    } catch (const std::exception& error) {
        Ulvlogger::LogError("SeasonPassIndicator.EnsureAnimationLoop: " + std::string(error.what()));
    }
}

void SeasonPassIndicator::SetExpandedState() {
    // Stops a punch still running before the next begins, so that two do not scale the same node.
    // It also stops the tweens of the children, such as the growth of the green icon, which the
    // background update that follows can start again.
    Tween::StopWithChildren(node());
    Tween::PunchScale(node(), {.x = 0.3f, .y = 0.3f}, 2s).Easing(Ease::outBack);
}

Task<> SeasonPassIndicator::ShowNotification(Quest::QuestState state) {
    if (state == Quest::QuestState::InProgress || state == Quest::QuestState::RewardReady)
        UpdateIndicatorBackground();
    else
        Ulvlogger::LogErrorFormat("Unknown quest notification for state: {0}", EnumName(state));
    co_return;
}

void SeasonPassIndicator::CancelAllNotifications() {
    // A loop in progress sees the empty queue at its next check and ends by itself.
    viewQueue.clear();
    Tween::Stop(greenButtonOverlay->node());
    UpdateIndicatorBackground();
}

// An empty road divides by nothing, and shows an empty slider.
Task<> SeasonPassIndicator::SetSlideState() {
    try {
        // Without a running season the slider and its text stay as they are. A running season
        // without a registration changes the text alone.
        if (!(co_await JsScript::SeasonPassController::isSeasonPassActivated()).ToBoolean())
            co_return;
        if (!(co_await JsScript::SeasonPassController::isPlayerRegisteredToSeasonPass()).ToBoolean()) {
            lable->SetText(Localization::GetNumbers("0/0"));
            co_return;
        }
        const double goal = PassRoadController::instance()->LastPassRoadPackGoal();
        const double current = SeasonPassController::instance()->GetSeasonPassCurrency();
        // The slider takes the share of the last pack's goal: a currency of 150 against a goal of
        // 600 gives 0.25.
        slider->SetValue(goal > 0 ? static_cast<float>(current / goal) : 0);
        lable->SetText(Localization::GetNumbers(Format("{0}/{1}", current, goal)));
    } catch (const std::exception& error) {
        Ulvlogger::LogError("SeasonPassIndicator.SetSlideState: " + std::string(error.what()));
    }
}

// Until the registration the bar tells that nothing is counted yet; from it on, the road's goal and the currency fill
// it as they come.
Task<> SeasonPassIndicator::ShowNothingCounted() {
    try {
        // A registered player is skipped, so this late answer cannot overwrite figures that
        // SetSlideState has already written.
        if ((co_await JsScript::SeasonPassController::isSeasonPassActivated()).ToBoolean() &&
            !(co_await JsScript::SeasonPassController::isPlayerRegisteredToSeasonPass()).ToBoolean())
            lable->SetText(Localization::GetNumbers("0/0"));
    } catch (const std::exception& error) {
        Ulvlogger::LogError("SeasonPassIndicator.ShowNothingCounted: " + std::string(error.what()));
    }
}

void SeasonPassIndicator::OnQuestTimePassed() {
    // When the season pass screen has already turned to the road itself, nothing is done and the
    // listener stays attached.
    if (SeasonPassController::instance()->isSeasonPassScreenClosedInTimesUp)
        return;
    CancelAllNotifications();
    // Turned off at once, because the update started by CancelAllNotifications may have to wait
    // for the bundle.
    ChangeGreenFrameUI(false);
    JsScriptClientEvents::SeasonPassQuestTimePassed.Remove(this, &SeasonPassIndicator::OnQuestTimePassed);
}

void SeasonPassIndicator::OnCompletionTimePassed() {
    // One signal is enough for a season; OnSeasonPassRegistered attaches the listener again for
    // the next registration.
    JsScriptClientEvents::SeasonPassCompletionTimePassed.Remove(this, &SeasonPassIndicator::OnCompletionTimePassed);
    SetQuestButtonVisibility();
}

void SeasonPassIndicator::OnPassRoadCollected() {
    if (!SeasonPassController::instance()->isCompletionTimePassed)
        UpdateIndicatorBackground();
}

namespace {

using namespace skin;

// The holder hears the loading hooks; the button on it is shown while the bundle says so.
void BuildSeasonPassIndicator(Node& root) {
    auto& indicator = root.Add<SeasonPassIndicator>();
    MakeArea(root).Size(150, 190);
    // Starts hidden, so the button does not flash up before the bundle has answered whether it may
    // show.
    Node& button = Area(root, "button").Size(150, 190).Hidden();
    indicator.seasonPassButton = &MakeButton(button);
    Node& face = Area(button, "face").Size(140, 140).At(Anchor::top);
    indicator.grayFrame = Picture(face, "grayFrame", "ellipse-violet").Fill();
    // The green frame and icon match the gray ones in place and size and start hidden, so
    // ChangeGreenFrameUI switches the look by toggling these two alone.
    indicator.greenFrame = Picture(face, "greenFrame", "ellipse-violet", color::good).Fill().Hidden();
    indicator.grayButtonOverlay = Icon(face, "gray", "seasonPassBundle", 100).At(Anchor::center);
    indicator.greenButtonOverlay = Icon(face, "green", "seasonPassBundle", 100).At(Anchor::center).Hidden();
    indicator.iconImage = indicator.grayButtonOverlay;
    // Kept as a node and not as an image, since the badge is only ever shown or hidden.
    indicator.giftBadge = Icon(face, "gift", "badge-new", 52).At(Anchor::topEnd, {10, 10}).Hidden().node();
    const auto bar = Bar(button, "slider", Tone::gold).Size(150, 40).At(Anchor::bottom);
    indicator.slider = bar;
    indicator.lable = Number(bar, "label", Look::lightSmall).Fill();
}

// Constructed during static initialisation, which makes the builder known under these names
// without a call from elsewhere in this code.
const Template seasonPassIndicator("hud", "SeasonPassIndicator", BuildSeasonPassIndicator);

} // namespace

} // namespace marnavo
