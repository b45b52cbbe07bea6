/*
 * Keeps cookies from Set-Cookie headers and picks those that fit a request. Set parses a header
 * into a Cookie, starting from defaults taken from the origin, and For filters the list by host,
 * path, scheme and expiry. Additions go through Store, which keeps one cookie for each name,
 * domain and path.
 */
#include "net/http/CookieStore.h"

#include "base/Strings.h"

#include <curl/curl.h>

namespace marnavo {
namespace {

// Splits at the first equals sign, so "a=b=c" gives "a" and "b=c". Without one, the whole piece is
// the name and the value is empty.
std::pair<std::string, std::string> NameAndValue(std::string_view piece) {
    const std::size_t equals = piece.find('=');
    return {Trim(piece.substr(0, equals)), equals == std::string_view::npos ? "" : Trim(piece.substr(equals + 1))};
}

// "/a/b" gives "/a", while "/a" and a path without a slash give "/".
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

// The added dot keeps the match to whole labels: "b.c" covers "a.b.c" but not "xb.c".
bool CoversHost(const Cookie& cookie, const std::string& host) {
    return host == cookie.domain || (cookie.includesSubdomains && host.ends_with("." + cookie.domain));
}

// "/a" covers "/a" and "/a/x" but not "/ab".
bool CoversPath(const Cookie& cookie, const std::string& path) {
    return path == cookie.path || path.starts_with(cookie.path.ends_with('/') ? cookie.path : cookie.path + "/");
}

// Expects the name in lower case. Max-Age wins over Expires in either order, as it overwrites an
// expiry while Expires only fills an empty one. Unknown attributes are ignored.
void ApplyAttribute(Cookie& cookie, const std::string& name, const std::string& value) {
    if (name == "secure") {
        cookie.secure = true;
    } else if (name == "path" && value.starts_with('/')) {
        cookie.path = value;
    } else if (name == "domain" && !value.empty()) {
        cookie.domain = ToLower(value.substr(value.starts_with('.') ? 1 : 0));
        cookie.includesSubdomains = true;
    } else if (name == "max-age") {
        if (const auto seconds = ParseInt(value))
            cookie.expiry = FromUnixSeconds(Clock::UnixSeconds() + *seconds);
    } else if (name == "expires" && !cookie.expiry) {
        if (const std::time_t date = curl_getdate(value.c_str(), nullptr); date != -1)
            cookie.expiry = FromUnixSeconds(date);
    }
}

} // namespace

void CookieStore::Set(const Url& origin, std::string_view header) {
    const auto pieces = Split(header, ";");
    const auto [name, value] = NameAndValue(pieces.front());
    Cookie cookie{.name = name, .value = value, .domain = origin.host, .path = FolderOf(origin.path)};
    for (const std::string& piece : std::span(pieces).subspan(1)) {
        const auto [attribute, setting] = NameAndValue(piece);
        ApplyAttribute(cookie, ToLower(attribute), setting);
    }
    // Checked after the attributes, as Domain may have replaced the host. Looking for the equals
    // sign tells "a=", an empty value, from a bare "a".
    if (!name.empty() && Contains(pieces.front(), "=") && CoversHost(cookie, origin.host))
        Store(std::move(cookie));
}

// Expired cookies are passed over but stay in the list.
std::vector<Cookie> CookieStore::For(const Url& url) const {
    std::vector<Cookie> matching;
    for (const Cookie& cookie : cookies)
        if (CoversHost(cookie, url.host) && CoversPath(cookie, url.path) && (!cookie.secure || url.scheme == "https") &&
            (!cookie.expiry || Clock::Now() < *cookie.expiry))
            matching.push_back(cookie);
    return matching;
}

void CookieStore::CopyCookies(const Url& source, const Url& destination) {
    // For returns copies, so Store can change the list during the loop. Path, secure flag and
    // expiry carry over, but the copy is bound to the destination host alone.
    for (Cookie& cookie : For(source)) {
        cookie.domain = destination.host;
        cookie.includesSubdomains = false;
        Store(std::move(cookie));
    }
}

// A cookie set again with a past expiry replaces the live one, which is how a server deletes it.
void CookieStore::Store(Cookie cookie) {
    std::erase_if(cookies, [&](const Cookie& known) {
        return known.name == cookie.name && known.domain == cookie.domain && known.path == cookie.path;
    });
    cookies.push_back(std::move(cookie));
}

} // namespace marnavo
