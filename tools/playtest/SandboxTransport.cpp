/*
 * Carries the client's HTTP requests and its broker connection to a sandbox by plain calls,
 * without a network. Send records each request, lets the playtest delay, answer or pass it on, and
 * then holds the answer back for the latency. Forward does the translation between the client's
 * and the sandbox's types.
 */
#include "tools/playtest/SandboxTransport.h"

#include "base/Strings.h"

namespace marnavo {

Task<HttpResponse> SandboxTransport::Send(HttpRequest request) {
    requests.push_back(request);
    if (const Seconds way = travel ? travel(request) : 0s; way > 0s)
        co_await Delay(way);
    std::optional<HttpResponse> response = intercept ? intercept(request) : std::nullopt;
    if (!response)
        response = Forward(request);
    // The sandbox has already handled the request by now, so its effects stay though the client
    // hears nothing. With a latency of 15 s and a timeout of 10 s, the client waits 10 s and gets
    // a timeout. The time of `travel` does not count here.
    if (latency >= request.timeout)
        response = {.outcome = HttpResponse::Outcome::timedOut};
    co_await Delay(response->outcome == HttpResponse::Outcome::timedOut ? request.timeout : latency);
    co_return *response;
}

HttpResponse SandboxTransport::Forward(const HttpRequest& request) {
    // The sandbox takes a single cookie string, so several Cookie headers are joined into one.
    sandbox::Request forwarded{
        .body = request.body, .cookies = Join(HeaderValues(request.headers, "Cookie"), "; "), .method = request.method};
    forwarded.SetTarget(request.url);
    const auto reply = server.Handle(forwarded);
    HttpResponse response{.code = reply.code, .body = reply.body};
    if (!reply.setCookie.empty())
        response.headers.push_back({"Set-Cookie", reply.setCookie});
    return response;
}

int SandboxTransport::CountRequests(std::string_view path) const {
    return static_cast<int>(std::ranges::count(requests, path, PathOf));
}

std::string SandboxTransport::PathOf(const HttpRequest& request) {
    sandbox::Request parsed;
    parsed.SetTarget(request.url);
    return parsed.path;
}

Task<std::vector<std::string>> SandboxBrokerTransport::Resolve(std::string host) {
    co_return std::vector{std::move(host)};
}

// The broker of the process asks for no login: it serves the tests of what a player sees, not of whom it lets in.
std::shared_ptr<MqttSession> SandboxBrokerTransport::Open(const std::string&, const MqttConnectionOptions&,
                                                          const std::string& clientId, const MqttLogin&) {
    return server.broker().Connect(clientId);
}

} // namespace marnavo
