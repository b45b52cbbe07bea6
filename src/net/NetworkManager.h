#pragma once

#include "base/ConcurrentHashSet.h"
#include "base/OrderedMap.h"
#include "base/SemaphoreQueue.h"
#include "core/net/ServerLink.h"

namespace marnavo {

// The way to the server: calls of its API, the cool-down after too many of them, and the queue of game events.
class NetworkManager : public ServerLink, public Singleton<NetworkManager> {
public:
    using Singleton<NetworkManager>::instance;

    // Calls of the API

    // Ends with the answer, a refusal included. Fails with NetworkRequestException after a 429 or the last try.
    static Task<NetworkResult> SendAPIRequestAsync(ApiCall call);
    // The same with callbacks, of which neither runs once `owner` is gone. A null owner never goes.
    static void SendAPIRequest(const Object* owner, ApiCall call, CallbackHandler callback = {},
                               CallbackHandler failureCallback = {});
    // "LessThan250", "moreThan1500"
    static std::string FindResponseTimeInterval(int elapsedMilliseconds);

    // The cool-down, which outlasts the process

    static bool isApiRateLimited() { return rateLimitRemainingTime() > 0; }
    static int rateLimitRemainingTime();
    static void ApplyRateLimitForAPIRequests();

    // Game events

    NetworkManager();

    using ServerLink::AddEvent;
    Task<> AddEventAt(int time, std::string eventName, StringMap parameters, bool instant = false,
                      std::function<void()> sentCallback = {}, std::function<void()> receivedCallback = {}) override;
    Task<> FlushBatchList() override;
    Task<> ClearAndIgnoreBatchEventList() override;
    bool IsPendingEventsBatchListEmpty() const { return waitingList.empty(); }
    // Nothing is waiting and nothing is on its way.
    bool allEventsAcknowledged() const;
    void SaveEvents() const;

    // While any token is held, the queue is flushed more often.
    Guid RequestAgileFlushStart();
    void RequestAgileFlushStop(Guid token);
    // For what keeps its token in `token`, empty while it holds none: takes one unless it holds one already, which a
    // screen pushed again before it was told that it closed does; and gives it back.
    static void HoldAgileFlush(Guid& token);
    static void ReleaseAgileFlush(Guid& token);
    bool agileFlushingEnabled() const { return activeAgileFlushTokens.Count() > 0; }

protected:
    void OnCreated() override;
    Task<> OnLoaderKilled() override;

private:
    using EventList = std::vector<std::shared_ptr<NetworkEvent>>;

    void OpenRateLimitPopup();
    void RateLimitPopup_SelectHandler();
    Task<> GetApiRateLimitSettingsAndSaveInUserPrefs();

    void Enqueue(const std::shared_ptr<ObservableNetworkEvent>& event);
    Task<bool> AssembleBatch();
    Task<> SendBatch();
    void AcceptReply(const NetworkResult& result);
    Task<> AbandonRefusedBatch(int response);
    void ClearLists();
    void LogEventBatch() const;
    void ScheduleFlush();
    void UpdateAgileFlushStatus();
    Task<> SendTestEventsPeriodicallyIfEnabled();

    // Handed to a batch and not yet acknowledged.
    std::shared_ptr<NetworkEventBatch> sentList;
    EventList waitingList;
    // Refused by the server. They stay in the recovery copy until the restart hands that in.
    EventList refusedEvents;
    // Facts about the previous batch, which travel in the first event of the next.
    StringMap lastResponses;
    // A flush takes them in this order.
    SemaphoreQueue flushEventSemaphore{1, 1};
    SemaphoreQueue waitingListSemaphore{1, 1};

    ConcurrentHashSet<Guid> activeAgileFlushTokens;
    std::optional<bool> previousAgileFlushingStatus;
    Timer flushTimer;
    bool rateLimitPopupOpen = false;
};

} // namespace marnavo
