#pragma once

#include "base/OrderedMap.h"

namespace marnavo::sandbox {

struct Request {
    // Without the leading slash and the query: "event/fire".
    std::string path;
    std::string body;
    // The value of the Cookie header.
    std::string cookies;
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
    static Parameters FromForm(std::string_view body);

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

} // namespace marnavo::sandbox
