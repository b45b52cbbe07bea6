#pragma once

#include "base/Task.h"
#include "core/net/ApiCall.h"
#include "core/net/NetworkResult.h"

namespace marnavo {

struct HttpRequest;

// One try of one API request, with the session's cookies. Every failure comes back as a status.
class HttpRequestManager {
public:
    static Task<NetworkResult> SendRequest(ApiCall call, Seconds timeout, Guid gameSessionId);

    // Whether the current server has set a cookie.
    static bool HasCookies();
    // Gives a request that goes around the API, such as an upload to a service of the same host, the session's cookies.
    static void AddCookies(HttpRequest& request);
    static std::string DecompressGZip(std::string_view bytes);
};

} // namespace marnavo
