// The queue of game events: numbering them, keeping their recovery copy, and sending them in batches.

#include "core/input/TouchGate.h"
#include "net/NetworkManager.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/GameManager.h"
#include "core/PersistanceScript.h"
#include "core/UserPrefs.h"
#include "core/time/TimeManagerCore.h"
#include "model/Player.h"
#include "net/ObservableNetworkEvent.h"
#include "rules/ScriptEngine.h"

namespace marnavo {
namespace {

// Every event in the lists was made by AddEvent.
const ObservableNetworkEvent& Observable(const std::shared_ptr<NetworkEvent>& event) {
    return static_cast<const ObservableNetworkEvent&>(*event);
}

void Append(std::vector<std::shared_ptr<NetworkEvent>>& list, const std::vector<std::shared_ptr<NetworkEvent>>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// Must run while the caller holds waitingListSemaphore, so that numbers rise in the order the
// events are queued. The counter is a reference into PersistanceScript, so it moves on with each
// event: at 41, the next event gets 42.
std::shared_ptr<ObservableNetworkEvent> NumberAndStamp(const std::string& name, int time, StringMap parameters) {
    std::int64_t& counter = PersistanceScript::Instance().lastSequenceNumber;
    counter = WrappingAdd(counter, 1);
    Ulvlogger::Log("Last sequence number is: " + ToString(counter));

    // Has to come before the parameters are moved into the event below.
    parameters.Add("cct", ToString(time));
    const auto event = std::make_shared<ObservableNetworkEvent>();
    // Assigns only the NetworkEvent part. The instant flag and the callbacks keep their defaults
    // until AddEventAt fills them in.
    static_cast<NetworkEvent&>(*event) = NetworkEvent(name, time, std::move(parameters), counter);
    return event;
}

void OpenFlushErrorPopUp() {
    GameManager::instance()->OpenReloadGamePopUp("flush_batch_list_error_title", "flush_batch_list_error_message");
}

} // namespace

// The event keeps the time of its action through the waits, since the server dates by it what the action started.
// Only its number waits for its turn.
Task<> NetworkManager::AddEventAt(int time, std::string eventName, StringMap parameters, bool instant,
                                  std::function<void()> sentCallback, std::function<void()> receivedCallback) {
    Ulvlogger::Log("AddEvent called for '" + eventName + "'.");
    if (!AppController::isGameLoaded())
        co_return Ulvlogger::LogWarning("Add " + eventName + " failure. game not loaded completely.");
    // An event turned away here or above has not yet taken a number, so it leaves no gap in the
    // sequence.
    if (!co_await TimeManagerCore::ValidateTime())
        co_return Ulvlogger::LogWarning("Add " + eventName + " failure because of TimeManager violation.");

    // Held to the end of the method, so numbering and queuing are one step for AssembleBatch and
    // the methods that clear the lists, which wait for the same semaphore.
    const auto slot = co_await waitingListSemaphore.WaitAsync();
    try {
        const auto event = NumberAndStamp(eventName, time, std::move(parameters));
        event->instant = instant;
        event->sentCallback = std::move(sentCallback);
        event->receivedCallback = std::move(receivedCallback);
        Enqueue(event);
    } catch (const std::exception& error) {
        Ulvlogger::LogException(error);
    }
}

// Expects waitingListSemaphore to be held by the caller. For a frozen player the event is neither
// queued nor saved, yet EventAdded is still raised for it.
void NetworkManager::Enqueue(const std::shared_ptr<ObservableNetworkEvent>& event) {
    Ulvlogger::LogFormat("Adding Event to waiting list | SN: {0} | {1}", event->sequenceNumber, *event->type);
    if (AppController::freezePlayer()) {
        Ulvlogger::LogWarning("Player is freezed. Events will not be saved.");
    } else {
        waitingList.push_back(event);
        // Comes after the push, so that the recovery copy already holds the new event.
        SaveEvents();
    }
    EventAdded.RaiseGuarded(this, {event});

    // While input is locked SaveEvents writes nothing, so this step has no recovery copy. It
    // therefore asks for a flush without waiting for the threshold.
    const bool isTutorialStep = TouchGate::IsInputLocked() && event->type == "OnTrainingProceed";
    // The new event is already counted: with a threshold of 10, nine waiting events and this one
    // start a flush.
    if (event->instant || isTutorialStep || CountOf(waitingList) >= AppController::appConfig().network_batch_threshold)
        StartFlushingBatchList();
}

// Replaces the whole recovery copy with every event not yet acknowledged. The lists are joined
// oldest first, which keeps the numbers rising: 5 to 7 in the sent list and 8 to 9 waiting are
// saved as 5 to 9. With all lists empty an empty batch is written, and that is how acknowledged
// events leave the copy.
void NetworkManager::SaveEvents() const {
    if (TouchGate::IsInputLocked())
        return;
    EventList unacknowledged = refusedEvents;
    Append(unacknowledged, sentList->events);
    Append(unacknowledged, waitingList);
    UserPrefs::SetString(UserPrefs::prefKey::events, NetworkEventBatch(unacknowledged).Write(Protocol::json));
}

bool NetworkManager::allEventsAcknowledged() const {
    return waitingList.empty() && sentList->events.empty() && refusedEvents.empty();
}

// The slot of flushEventSemaphore is kept through assembling and sending, while AssembleBatch
// holds waitingListSemaphore only for itself. New events can thus be queued while a request is
// under way.
Task<> NetworkManager::FlushBatchList() {
    if (AppController::freezePlayer())
        co_return Ulvlogger::LogWarning("Player is freezed. FlushBatchList will return.");

    const auto slot = co_await flushEventSemaphore.WaitAsync();
    try {
        if (co_await AssembleBatch())
            co_await SendBatch();
    } catch (const WireError& error) {
        // If Decode in AcceptReply throws this, the sent list has already been emptied and saved,
        // so the batch counts as acknowledged and is not sent again.
        Ulvlogger::LogError("Failed to deserialized thrift data: " + Describe(error));
        OpenFlushErrorPopUp();
    } catch (const std::exception& error) {
        Ulvlogger::LogError("FlushBatchList failed: " + Describe(error));
    }
}

// The events of a batch whose request failed are still in the sent list, and go again ahead of the new ones.
Task<bool> NetworkManager::AssembleBatch() {
    const auto slot = co_await waitingListSemaphore.WaitAsync();
    if (IsPendingEventsBatchListEmpty()) {
        Ulvlogger::Log("FlushBatchList: no events present. will return.");
        co_return false;
    }
    // Once the server had taken a later number, it would pass over the refused events in the recovery batch.
    if (!refusedEvents.empty())
        co_return false;

    // A batch carries no more events than the server takes; the rest wait for the next one, which follows at once.
    const std::size_t room =
        NetworkEventBatch::mostEvents - std::min(sentList->events.size(), NetworkEventBatch::mostEvents);
    // Takes the tail that does not fit. If mostEvents were 100, with 30 events left from a failed
    // request and 90 waiting, room would be 70 and later would get the last 20. The inner minimum
    // keeps the iterator within the list when there is room to spare.
    EventList later(waitingList.begin() + static_cast<std::ptrdiff_t>(std::min(room, waitingList.size())),
                    waitingList.end());
    // From here until the exchange below, waitingList holds just the new events of this batch.
    waitingList.resize(waitingList.size() - later.size());

    // Taken afresh for each attempt, so a batch that goes again carries the pearls and money of
    // now.
    sentList->playerCurrentState = std::make_shared<PlayerState>(_player()->pearl(), _player()->money());
    Append(sentList->events, waitingList);
    EventsFlushBegin.RaiseGuarded(this, {sentList});
    // The first event reports how the previous request went. Reading front() relies on the empty
    // case having returned above.
    for (const auto& [key, value] : lastResponses)
        sentList->events.front()->parameters.Set(key, value);

    // Must precede the exchange, because it prints waitingList.
    LogEventBatch();
    // Puts the held-back events in waitingList before any callback runs. Only events new to the
    // sent list are walked here, so an event that is sent again does not get its sentCallback a
    // second time.
    for (const auto& event : std::exchange(waitingList, std::move(later)))
        if (Observable(event).sentCallback)
            Guarded(Observable(event).sentCallback);
    co_return true;
}

Task<> NetworkManager::SendBatch() {
    // Noted before the request, since AcceptReply empties the list.
    const bool full = sentList->events.size() == NetworkEventBatch::mostEvents;
    // Replaces the record of the previous request. If the request throws, no "response" entry is
    // added, and the next batch reports only the time and the last number.
    lastResponses = {{"sentAt", ToString(TimeManagerCore::UtcNowTimestamp())},
                     {"seqNum", ToString(sentList->events.back()->sequenceNumber)}};
    const NetworkResult result = co_await SendAPIRequestAsync(
        {.url = AppController::baseURL() + AppConfig::DEF_FIRE_EVENT, .content = sentList->Write()});
    // A stale answer leaves the lists as they are and adds no "response" entry.
    if (result.stale())
        co_return;

    // Recorded for refusals as well as for successes.
    lastResponses.Set("response", HttpStatus::Name(result.response));
    if (result.ok()) {
        AcceptReply(result);
        if (full && !waitingList.empty())
            StartFlushingBatchList();
    } else
        co_await AbandonRefusedBatch(result.response);
}

// The events leave the sent list first, then the recovery copy is rewritten without them, and only
// then do callbacks and handlers run. Saving before emptying the list would keep acknowledged
// events in the copy.
void NetworkManager::AcceptReply(const NetworkResult& result) {
    const EventList acknowledged = sentList->events;
    sentList->events = EventList();
    SaveEvents();
    for (const auto& event : acknowledged)
        if (Observable(event).receivedCallback)
            Guarded(Observable(event).receivedCallback);
    // Handlers get a null pointer when the reply has no data.
    EventsReceived.RaiseGuarded(this, {result.data.empty() ? nullptr : Decode<NetworkResultData>(result.data)});
}

// Moves the events to refusedEvents instead of dropping them. SaveEvents goes on including them in
// the recovery copy, and AssembleBatch builds no batch until ClearAndIgnoreBatchEventList empties
// that list.
Task<> NetworkManager::AbandonRefusedBatch(int response) {
    Ulvlogger::LogErrorFormat("Received logical error {0} on event/fire.", HttpStatus::Name(response));
    Ulvlogger::Log("Will clear all pending events and reload the game.");
    const auto slot = co_await waitingListSemaphore.WaitAsync();
    // Sent events go before waiting ones, to keep the order of their numbers.
    Append(refusedEvents, sentList->events);
    Append(refusedEvents, waitingList);
    ClearLists();
    OpenFlushErrorPopUp();
}

// Emptying refusedEvents too is what lets AssembleBatch build batches again. The recovery copy is
// not rewritten here. The method does not wait for flushEventSemaphore, so it can run during a
// request, whose reply then finds no events to acknowledge.
Task<> NetworkManager::ClearAndIgnoreBatchEventList() {
    const auto slot = co_await waitingListSemaphore.WaitAsync();
    refusedEvents.clear();
    ClearLists();
}

// Leaves refusedEvents alone, as AbandonRefusedBatch has just filled it. Both callers here hold
// waitingListSemaphore.
void NetworkManager::ClearLists() {
    Ulvlogger::Log("Clearing (ignoring) batch list...");
    waitingList.clear();
    sentList->events = EventList();
}

// Lists only waitingList, so events repeated after a failed request do not appear again.
void NetworkManager::LogEventBatch() const {
    std::string text = "Sent -> events: [\n";
    for (const auto& event : waitingList) {
        std::vector<std::string> parameters;
        for (const auto& [key, value] : event->parameters)
            parameters.push_back(key + ": " + value);
        text += Format("   type: {0}, \n   sequenceNumber: {1}, \n   timestamp: {2}, \n   params: [ {3} ]\n\n",
                       *event->type, event->sequenceNumber, event->timestamp, Join(parameters, ", "));
    }
    Ulvlogger::Log(text + "]");
}

// Cancels the old timer first, so calling it again changes the period and starts it from zero.
void NetworkManager::ScheduleFlush() {
    const AppConfig& config = AppController::appConfig();
    const Seconds period(agileFlushingEnabled() ? config.network_batch_agile_timeout : config.network_batch_timeout);
    flushTimer.Cancel();
    flushTimer = Every(period, [this] { StartFlushingBatchList(); });
}

Guid NetworkManager::RequestAgileFlushStart() {
    const Guid token = Guid::New();
    activeAgileFlushTokens.Add(token);
    UpdateAgileFlushStatus();
    return token;
}

// A token that is unknown or already given back changes nothing.
void NetworkManager::RequestAgileFlushStop(Guid token) {
    if (activeAgileFlushTokens.Remove(token))
        UpdateAgileFlushStatus();
    else
        Ulvlogger::LogWarningFormat("Agile flush token {0} was not found. Will ignore it.", token.ToString());
}

// The caller's token doubles as its flag: a set token means the hold is already in place, so
// repeated calls make one request. Without a manager it stays empty, and a later call can try
// again.
void NetworkManager::HoldAgileFlush(Guid& token) {
    if (token != Guid{})
        return;
    if (const Ref<NetworkManager> manager = instance())
        token = manager->RequestAgileFlushStart();
}

void NetworkManager::ReleaseAgileFlush(Guid& token) {
    if (token == Guid{})
        return;
    if (const Ref<NetworkManager> manager = instance())
        manager->RequestAgileFlushStop(token);
    // Cleared even when the manager is gone, so that the owner can hold again later.
    token = {};
}

void NetworkManager::UpdateAgileFlushStatus() {
    const bool enabled = agileFlushingEnabled();
    // Stores the new status and goes on only if it differs, so a request that leaves the mode
    // unchanged does not restart the timer.
    if (std::exchange(previousAgileFlushingStatus, enabled) == enabled)
        return;
    Ulvlogger::Log(std::string("Agile flushing ") + (enabled ? "enabled" : "disabled"));
    // With no timer running there is nothing to reschedule. ScheduleFlush reads the mode itself
    // when it is next called.
    if (!flushTimer.pending())
        return;
    ScheduleFlush();
    // Rescheduling begins a whole new period, so one flush is asked for straight away, whichever
    // way the mode changed.
    After(0s, [this] { StartFlushingBatchList(); });
}

Task<> NetworkManager::SendTestEventsPeriodicallyIfEnabled() {
    try {
        if (!_scriptEngine()->EvaluateFormula("event_stress_test_enabled").AsBool())
            co_return;
        // A constant that is not a number makes value() throw, which ends the test in the handler
        // below.
        const double interval = ParseDouble(_scriptEngine()->GetConstant("EVENT_STRESS_TEST_INTERVAL")).value();
        const int maxCount = ParseInt(_scriptEngine()->GetConstant("EVENT_STRESS_TEST_MAX_COUNT")).value();
        Ulvlogger::LogFormat("Event stress test is enabled with interval = {0} and maxCount = {1}", interval, maxCount);

        // The counter lives outside the rounds, so the numbers run on from one round to the next.
        // The loop has no end of its own.
        for (std::int64_t testEventCounter = 0;;) {
            co_await Delay(Seconds(Random::Value() * interval));
            for (int added = 0; added < Random::Range(1, maxCount); ++added)
                AddEvent("OnStressTest",
                         {{"RandomString", Guid::New().ToString()}, {"Number", ToString(testEventCounter++)}});
        }
    } catch (const std::exception& error) {
        Ulvlogger::Log("SendTestEventsPeriodically failed: " + Describe(error));
    }
}

} // namespace marnavo
