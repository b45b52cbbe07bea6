#pragma once

#include "base/OrderedMap.h"

namespace marnavo::sandbox {

struct Request {
    // Without the leading slash and the query: "event/fire".
    std::string path;
    std::string body;
    // The value of the Cookie header.
    std::string cookies;
    // "GET" and "HEAD" read; anything else is taken for a POST.
    std::string method = "POST";
    // What follows the "?", still escaped: "topic=unity%2Fmarnavo%2Ftribe%2F7".
    std::string query;

    // Takes the path and the query from what the request line names, "/api/v1/history/?topic=T", or from a whole
    // address, whose scheme may be left out. Neither is unescaped, and a fragment is dropped.
    void SetTarget(std::string_view target);
};

struct Response {
    std::string body;
    int code = 200;
    // The value of a Set-Cookie header, if not empty.
    std::string setCookie;
};

// Ends a request with an HTTP error, and undoes whatever it had stored.
class Refusal : public std::runtime_error {
public:
    Refusal(int code, const std::string& reason) : std::runtime_error(reason), code(code) {}

    int code;
};

// The named texts of a form or of a game event. A missing or malformed one is refused with 400.
class Parameters {
public:
    explicit Parameters(StringMap values) : values(std::move(values)) {}
    // Lenient, as clients write forms: a broken escape stands for itself, and the first of a repeated name wins, since
    // a client may copy a link's query unescaped into its form after its own fields.
    static Parameters FromForm(std::string_view body);
    // Strict, because a query names what is read: a broken escape, text that is no UTF-8 or holds a NUL, an empty
    // name or one given twice is refused with 400.
    static Parameters FromQuery(std::string_view query);

    bool Has(std::string_view name) const { return values.contains(name); }
    const std::string& Text(std::string_view name) const;
    std::string TextOr(std::string_view name, std::string fallback = {}) const;
    int Int(std::string_view name) const;
    std::int64_t Int64(std::string_view name) const;
    // A number that may be left out and is never negative.
    int Amount(std::string_view name) const;

private:
    StringMap values;
};

// Every byte but letters, digits and "-._~" as "%XX", so that the value can't end its part of a query or a form.
std::string EscapeValue(std::string_view text);

// The entry of `routes` for a request's path. A key is the path as it stands, or ends in "*", as "graphics/*", and then
// takes every path that begins with the rest; the path itself, then the longest such key wins. {"", {}} when none does.
template <class Handler>
std::pair<std::string_view, Handler> FindRoute(const OrderedMap<std::string, Handler>& routes, std::string_view path) {
    if (const Handler* handler = routes.Find(path))
        return {path, *handler};
    std::pair<std::string_view, Handler> found{};
    for (const auto& [key, handler] : routes)
        if (key.ends_with('*') && key.size() > found.first.size() &&
            path.starts_with(std::string_view(key).substr(0, key.size() - 1)))
            found = {key, handler};
    return found;
}

} // namespace marnavo::sandbox
