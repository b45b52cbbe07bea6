#pragma once

#include "jshost/interpreter/JsContext.h"

#include <list>

namespace marnavo {

// Our objects and functions as a script holds them.
class HostPeers {
public:
    struct Peer {
        JsContext& context;
        // An Exposed object, or else a function.
        Any object;
        Interpreter::HostFunction function;
        // The collector may say so from another thread, so it is the main thread that frees the peer, later.
        std::atomic<bool> collected = false;
    };

    explicit HostPeers(JsContext& context) : context(context) {}

    JSObjectRef Wrap(const Any& exposedObject);
    JSObjectRef Wrap(Interpreter::HostFunction function);
    // Empty for an object of the script's own.
    std::optional<Any> Unwrap(JSObjectRef object) const;

private:
    Peer& NewPeer();

    JsContext& context;
    std::list<Peer> peers;
    std::size_t nextSweepAt = 0;
};

} // namespace marnavo
