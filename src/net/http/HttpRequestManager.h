#pragma once

#include "base/Task.h"
#include "core/net/ApiCall.h"
#include "core/net/NetworkResult.h"

namespace marnavo {

// One try of one API request, with the session's cookies. Every failure comes back as a status.
class HttpRequestManager {
public:
    static Task<NetworkResult> SendRequest(ApiCall call, Seconds timeout, Guid gameSessionId);

    // Whether the current server has set a cookie.
    static bool HasCookies();
    // The session that the current server has given, which also opens its other services, such as the broker.
    static std::optional<std::string> SessionToken();
    static std::string DecompressGZip(std::string_view bytes);
};

} // namespace marnavo
