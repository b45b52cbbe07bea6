#pragma once

#include "base/Newest.h"
#include "base/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace marnavo {

struct HttpHeader {
    std::string name;
    std::string value;
};

// The values of the headers of that name, whatever its letter case.
std::vector<std::string> HeaderValues(const std::vector<HttpHeader>& headers, std::string_view name);

struct HttpRequest {
    // "GET", "POST" or "HEAD".
    std::string method = "GET";
    std::string url;
    std::vector<HttpHeader> headers;
    std::string body;
    // For the whole exchange.
    Seconds timeout = 30s;
    bool followRedirects = false;
};

struct HttpResponse {
    enum class Outcome { answered, timedOut, connectionFailed, failed };

    Outcome outcome = Outcome::answered;
    // 0 unless it was answered.
    int code = 0;
    std::vector<HttpHeader> headers;
    // As it came: nothing is unpacked.
    std::string body;
    // Why there is no answer.
    std::string error;

    bool succeeded() const { return outcome == Outcome::answered && code >= 200 && code < 300; }
};

// The Cookie header of what the game's servers have set for `url`, if they have. An exchange that goes around the API,
// such as an upload to a service of the same host, adds it itself.
std::optional<HttpHeader> SessionCookieHeader(const std::string& url);

// Carries one HTTP exchange, without cookies or retries. Whoever starts the game creates one, and it is `instance()`
// until it is destroyed.
class HttpTransport : public Newest<HttpTransport> {
public:
    static HttpTransport& instance() { return newest("No HTTP transport has been created"); }

    virtual ~HttpTransport() = default;

    // Never blocks and never fails: what went wrong is in the response. It ends on the main thread.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

} // namespace marnavo
