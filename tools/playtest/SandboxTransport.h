#pragma once

#include "net/http/HttpTransport.h"
#include "net/mqtt/MqttTransport.h"
#include "sandbox/Sandbox.h"

namespace marnavo {

// Hands the client's requests to a sandbox in the same process, and answers in the next frame.
class SandboxTransport : public HttpTransport, public Object {
public:
    explicit SandboxTransport(sandbox::Sandbox& server) : server(server) {}

    // Sees each request first. What it returns is the answer, and the sandbox is not asked; to lose or garble the
    // sandbox's own answer, call Forward from it.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> intercept;
    Seconds latency = 0s;
    // How long a request takes to reach the sandbox, which then answers: requests that leave together may arrive in
    // another order, as they can at a real server.
    std::function<Seconds(const HttpRequest&)> travel;
    // Everything sent so far.
    std::vector<HttpRequest> requests;

    Task<HttpResponse> Send(HttpRequest request) override;
    HttpResponse Forward(const HttpRequest& request);
    int CountRequests(std::string_view path) const;

    // "event/fire"
    static std::string PathOf(const HttpRequest& request);

private:
    sandbox::Sandbox& server;
};

} // namespace marnavo

namespace marnavo {

// Connects the client to the broker of a sandbox in the same process, whatever the address.
class SandboxBrokerTransport : public MqttTransport {
public:
    explicit SandboxBrokerTransport(sandbox::Sandbox& server) : server(server) {}

    Task<std::vector<std::string>> Resolve(std::string host) override;
    std::shared_ptr<MqttSession> Open(const std::string& address, const MqttConnectionOptions& options,
                                      const std::string& clientId, const MqttLogin& login) override;

private:
    sandbox::Sandbox& server;
};

} // namespace marnavo
