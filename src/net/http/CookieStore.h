#pragma once

#include "base/Clock.h"
#include "net/http/Url.h"

#include <optional>
#include <vector>

namespace marnavo {

struct Cookie {
    std::string name;
    std::string value;
    std::string domain;
    std::string path;
    bool includesSubdomains = false;
    bool secure = false;
    std::optional<WallTime> expiry;
};

// The cookies that servers have set, in memory only.
class CookieStore {
public:
    // `header` is the value of a Set-Cookie that came from `origin`. One that is malformed, or meant for a domain
    // that the origin is not in, is ignored.
    void Set(const Url& origin, std::string_view header);
    // Those to be sent with a request to that address.
    std::vector<Cookie> For(const Url& url) const;
    void CopyCookies(const Url& source, const Url& destination);

private:
    void Store(Cookie cookie);

    std::vector<Cookie> cookies;
};

} // namespace marnavo
