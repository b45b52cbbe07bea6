#pragma once

#include "sandbox/Http.h"

#include <functional>
#include <memory>

namespace marnavo::sandbox {

// The sandbox's socket on this machine's loopback. Each connection has a thread of its own, and one that is silent, or
// sends a request or takes its answer too slowly, is dropped within seconds, so that idle and slow clients hold up
// nobody else.
class HttpServer {
public:
    // Quiet this long, a connection is dropped: before its first request, between two, or in the middle of one.
    static constexpr int silentSeconds = 2;
    // The longest that a request may take to arrive, and its answer to leave.
    static constexpr int requestSeconds = 5;
    static constexpr int answerSeconds = 20;

    // Binds at once; 0 takes a free port. Throws when the port is taken.
    explicit HttpServer(int port);
    ~HttpServer();

    int port() const { return boundPort; }
    // Answers every request with `answer` until Stop is called, from as many threads as there are connections. A body
    // longer than `largestBody` allows for the request, which has no body yet, is refused with 413 before it is read.
    void Listen(std::function<Response(Request)> answer, std::function<std::size_t(const Request&)> largestBody);
    void Stop();

private:
    class Server;

    std::unique_ptr<Server> server;
    int boundPort = 0;
};

} // namespace marnavo::sandbox
