/*
 * Forwards calls of the server's API to the functions registered through Serve, so that callers
 * need not depend on the code that sends. Serve has to run first: until then both ways of sending
 * throw. AddEvent goes another way, through the virtual AddEventAt of the ServerLink object.
 */
#include "core/net/ServerLink.h"

#include "core/time/TimeManagerCore.h"

namespace marnavo {
namespace {

// Set once, before main, by the library that serves.
ServerLink::Calls serving{};

} // namespace

void ServerLink::Serve(Calls calls) {
    serving = calls;
}

// Not a coroutine, so an unset handler throws at the call itself and not when the task is awaited.
Task<NetworkResult> ServerLink::SendAPIRequestAsync(ApiCall call) {
    if (!serving.sendAsync)
        throw std::logic_error("No one serves the calls of the server's API");
    return serving.sendAsync(std::move(call));
}

void ServerLink::SendAPIRequest(const Object* owner, ApiCall call, CallbackHandler callback,
                                CallbackHandler failureCallback) {
    if (!serving.send)
        throw std::logic_error("No one serves the calls of the server's API");
    serving.send(owner, std::move(call), std::move(callback), std::move(failureCallback));
}

Task<> ServerLink::AddEvent(std::string eventName, StringMap parameters, bool instant,
                            std::function<void()> sentCallback, std::function<void()> receivedCallback) {
    // The clock is read here, before AddEventAt can wait for anything.
    return AddEventAt(TimeManagerCore::UtcNowTimestamp(), std::move(eventName), std::move(parameters), instant,
                      std::move(sentCallback), std::move(receivedCallback));
}

} // namespace marnavo
