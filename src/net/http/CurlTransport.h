#pragma once

#include "net/http/HttpTransport.h"

namespace marnavo {

// HTTP and HTTPS over real sockets, on a thread of its own. Connections are kept and used again.
class CurlTransport final : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;

    Task<HttpResponse> Send(HttpRequest request) override;

private:
    class Worker;
    struct Waiters;

    std::shared_ptr<Waiters> waiters;
    std::unique_ptr<Worker> worker;
};

} // namespace marnavo
