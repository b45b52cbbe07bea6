/*
 * Works through a queue of start-up checks and shows the reminders that are due. A check waits for
 * a short countdown, then either hands on to the next key or requests an action for a clear
 * screen. A declined popup, a closed account popup and a completed rating request also move the
 * queue on. Level-ups come from outside the queue and go straight to the events that list the
 * level.
 */
#include "progress/training/StartUpEventManager.h"

#include "core/AppController.h"
#include "core/analytics/Analytics.h"
#include "core/input/TouchGate.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeManagerCore.h"
#include "core/training/Training.h"
#include "hud/UIController.h"
#include "map/SceneManager.h"
#include "map/buildings/Ports.h"
#include "model/Player.h"
#include "net/thrift/FriendRecords.h"
#include "net/thrift/LoadRecords.h"
#include "progress/training/TrainingData.h"
#include "session/RateUsSystem.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

constexpr std::int64_t secondsPerDay = 24 * 60 * 60;
constexpr int dailyRewardTab = 2;
constexpr int inviteesTab = 1;

// Empty while the club is a ruin, and on a map without one.
Ref<Club> RepairedClub() {
    const Ref<Club> club = SceneManager::instance()->mapElements.Get<Club>(MapElementType::club);
    return club && club->level() > 0 ? club : nullptr;
}

bool IsDailyRewardDue() {
    // A full 24 hours must pass since the last collection, whatever the calendar day: collected at
    // 1,000,000, the reward is due from 1,086,400 on, that second included.
    return TimeManagerCore::UtcNowTimestamp() >= Player::instance()->dailyRewardLastCollected + secondsPerDay;
}

} // namespace

StartUpEventManager::StartUpEventManager(const TrainingData& trainingData, int numRun)
    : trainingData(trainingData), numRun(numRun) {
    // Sorts by priority, with equal priorities in the order of the list. Priorities count from 1
    // up to the number of events of all types, so with four events a priority of 5 is not queued.
    for (int priority = 1; priority <= std::ssize(trainingData.events); ++priority)
        for (const TrainingEvent& event : trainingData.events)
            if (event.type == "each_runs" && event.priorityValue == priority)
                eventQueue.push_back(event.key);

    // Takes the first key at once, so the queue has to be filled by now.
    EventQueueMoveToNext();
    Training::instance()->OnLevelupEnds.Add(this, &StartUpEventManager::OnLevelupEndsHandler);
}

void StartUpEventManager::EventQueueMoveToNext() {
    // During a map visit the key stays in the queue, where a later call can still take it.
    if (eventQueue.empty() || AppController::MAP_VISIT())
        return;
    // Moved out first, since pop_front destroys the element.
    const std::string key = std::move(eventQueue.front());
    eventQueue.pop_front();
    if (key == "daily_reward")
        AfterDelay(&StartUpEventManager::CheckDailyReward);
    else if (key == "notification_and_events_check")
        AfterDelay(&StartUpEventManager::CheckInvitations);
}

void StartUpEventManager::AfterDelay(void (StartUpEventManager::*check)()) {
    TimeManager::instance()->StartCountdown(this, delayTime, [this, check](int /*remaining*/, int elapsed, int) {
        // With a delayTime of 2, calls with 0 or 1 elapsed do nothing. The check runs from 2 on,
        // and only while input is not locked.
        if (elapsed >= delayTime && !TouchGate::IsInputLocked())
            (this->*check)();
    });
}

void StartUpEventManager::WhenScreenIsClear(std::function<void()> action) {
    // The action may come up much later, and several actions hold a plain `this`. Testing the Ref
    // first drops the action if this object has gone by then.
    UIController::instance()->RequestActionWhenScreenIsClear([self = Ref(this), action = std::move(action)] {
        if (self)
            action();
    });
}

void StartUpEventManager::CheckDailyReward() {
    if (!IsDailyRewardDue()) {
        EventQueueMoveToNext();
        return;
    }
    WhenScreenIsClear([] {
        Navigator::instance()->Push(ScreenType::new_purchase, {.payload = AnyMap{{"selectedTab", dailyRewardTab}}});
        Analytics::LogEvent("OnShopOpened", {{"From", "DailyReward"}});
    });
}

void StartUpEventManager::CheckInvitations() {
    if (const Ref<Club> club = RepairedClub(); club && club->state() == BuildingState::normal)
        WhenScreenIsClear([this] { NotifyOfInviteeReward(); });
}

// Asks about one invitee at most, the first with a reward left. The reminders for this run get
// their turn only when nobody has one, so the two don't compete for the screen.
void StartUpEventManager::NotifyOfInviteeReward() {
    for (const auto& invitee : RepairedClub()->invitees) {
        const int collected = invitee->invitationRewardCollectPhase;
        // The phase reached is compared with the phase already collected: 2 against 1 leaves a
        // reward, 1 against 1 doesn't.
        if (*invitee->invitedPlayerPhase <= collected)
            continue;
        // Captured by value, so the wording follows the state found here: 0 means that nothing has
        // been collected from this invitee yet.
        WhenScreenIsClear([this, collected] {
            Ask("collect_invitation_reward", "popup_notify_collect_invitation_reward_title",
                collected == 0 ? "popup_notify_collect_invitation_reward_message"
                               : "popup_notify_collect_progression_invitation_reward_message");
        });
        return;
    }
    ShowEventsFor(&TrainingEvent::numRunsList, numRun);
}

void StartUpEventManager::OnLevelupEndsHandler() {
    ShowEventsFor(&TrainingEvent::onLevelUp, Player::instance()->level());
}

// The member pointer selects the list to search, which lets runs and level-ups share one loop. On
// run 5, an event whose numRunsList is 2, 5 is requested. While input is locked the occasion is
// passed over, not postponed.
void StartUpEventManager::ShowEventsFor(std::vector<int> TrainingEvent::* occasions, int number) {
    if (TouchGate::IsInputLocked())
        return;
    for (const TrainingEvent& event : trainingData.events)
        for (const int occasion : event.*occasions)
            if (occasion == number)
                WhenScreenIsClear([this, key = event.key] { ShowEvent(key); });
}

// The conditions are tested when the screen is clear rather than when the event was requested, so
// a player who has verified the account in the meantime is not reminded.
void StartUpEventManager::ShowEvent(const std::string& key) {
    if (key == "insert_email") {
        const LoadData& account = *Player::instance()->loadedData;
        // Either kind of verification is enough to make the reminder needless.
        if (!account.verified && !*account.phoneVerified)
            Ask(key, "popup_notify_recovery_title", "popup_notify_recovery_message");
    } else if (key == "invite_friends") {
        if (const Ref<Club> club = RepairedClub(); club && club->invitees.empty())
            Ask(key, "popup_notify_invitation_title", "popup_notify_invitation_message");
    } else if (key == "rate_us") {
        RateUsSystem::instance()->Request();
        // The event can come up more than once; a second subscription would move the queue on
        // twice for one completion.
        RateUsSystem::instance()->Complete.AddIfAbsent(this, &StartUpEventManager::RateUsSystem_CompleteHandler);
    }
}

// The type travels in the popup's payload and comes back with the answer, so one pair of handlers
// serves every question asked here.
void StartUpEventManager::Ask(const std::string& type, const std::string& title, const std::string& message) {
    const auto popup = PopupManager::instance()->Add<BaseConfirmPopup>(
        PopupType::mentorConfirm, AnyMap{{"title", title}, {"message", message}, {"payload", AnyMap{{"type", type}}}});
    popup->OnAccept.Add(this, &StartUpEventManager::MentorConfirmationPopup_AcceptHandler);
    popup->OnCancel.Add(this, &StartUpEventManager::MentorConfirmationPopup_CancelHandler);
}

void StartUpEventManager::MentorConfirmationPopup_AcceptHandler(const PopupArgs& args) {
    const auto type = args.payload["type"].GetOr<std::string>();
    if (type == "insert_email") {
        accountPopup = PopupManager::instance()->Add(PopupType::account);
        // The queue waits for this popup to close, unlike the club screen below, which leaves it
        // at rest.
        accountPopup->OnClosed.AddIfAbsent(this, &StartUpEventManager::AccountPopup_ClosedHandler);
    } else if (type == "invite_friends" || type == "collect_invitation_reward") {
        Navigator::instance()->Push(ScreenType::club,
                                    {.owner = RepairedClub(), .payload = AnyMap{{"selectedTab", inviteesTab}}});
    }
}

void StartUpEventManager::AccountPopup_ClosedHandler() {
    // Unsubscribes before moving on, so that one closing advances the queue by one key.
    accountPopup->OnClosed.Remove(this, &StartUpEventManager::AccountPopup_ClosedHandler);
    EventQueueMoveToNext();
}

void StartUpEventManager::RateUsSystem_CompleteHandler() {
    RateUsSystem::instance()->Complete.Remove(this, &StartUpEventManager::RateUsSystem_CompleteHandler);
    EventQueueMoveToNext();
}

} // namespace marnavo
