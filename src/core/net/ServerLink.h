#pragma once

#include "base/OrderedMap.h"
#include "core/LoadingStateHandler.h"
#include "core/events/NetEvent.h"
#include "core/net/ApiCall.h"
#include "core/net/NetworkResult.h"

namespace marnavo {

// The way to the server as every folder sees it: calls of its API and the queue of game events. The network manager
// implements it, and serves the calls from before the game starts.
class ServerLink : public LoadingStateHandler, public Singleton<ServerLink> {
public:
    using CallbackHandler = std::function<void(const NetworkResult&)>;

    // Ends with the answer, a refusal included. Fails with NetworkRequestException after a 429 or the last try.
    static Task<NetworkResult> SendAPIRequestAsync(ApiCall call);
    // The same with callbacks, of which neither runs once `owner` is gone. A null owner never goes.
    static void SendAPIRequest(const Object* owner, ApiCall call, CallbackHandler callback = {},
                               CallbackHandler failureCallback = {});

    NetEvent::NetworkEventAddedHandler EventAdded;
    // A batch has been put together and is about to go.
    NetEvent::NetworkEventsSentHandler EventsFlushBegin;
    // A batch has been accepted.
    NetEvent::NetworkReceivedEventHandler EventsReceived;

    // Numbers the event, stores it and queues it. Refused before the game is loaded or with an untrusted clock.
    // `sentCallback` runs when it joins a batch, and `receivedCallback` when the server has accepted that.
    // It is dated now, when it is added, however long the queue then waits for the clock's check or its turn.
    Task<> AddEvent(std::string eventName, StringMap parameters, bool instant = false,
                    std::function<void()> sentCallback = {}, std::function<void()> receivedCallback = {});
    // The same, dated `time`. The server dates what an event starts by the event, so an action that starts a timer
    // reads the clock once, for the timer and for its event: two readings may fall on either side of a second.
    virtual Task<> AddEventAt(int time, std::string eventName, StringMap parameters, bool instant = false,
                              std::function<void()> sentCallback = {}, std::function<void()> receivedCallback = {}) = 0;
    void StartFlushingBatchList() { FlushBatchList(); }
    virtual Task<> FlushBatchList() = 0;
    // Forgets the queued events. Their recovery copy stays.
    virtual Task<> ClearAndIgnoreBatchEventList() = 0;

    struct Calls {
        Task<NetworkResult> (*sendAsync)(ApiCall call);
        void (*send)(const Object* owner, ApiCall call, CallbackHandler callback, CallbackHandler failureCallback);
    };
    static void Serve(Calls calls);
};

} // namespace marnavo
