/*
 * HTTP status codes as plain int constants, so that they compare directly with a response code
 * such as NetworkResult::response. That field can also hold numbers without a constant here, among
 * them 0 when no answer arrived.
 */
#pragma once

#include <string>

namespace marnavo {

struct HttpStatus {
    static constexpr int OK = 200;
    static constexpr int BadRequest = 400;
    static constexpr int Unauthorized = 401;
    static constexpr int Forbidden = 403;
    static constexpr int NotFound = 404;
    static constexpr int MethodNotAllowed = 405;
    static constexpr int NotAcceptable = 406;
    static constexpr int RequestTimeout = 408;
    static constexpr int Conflict = 409;
    static constexpr int Gone = 410;
    static constexpr int PreconditionFailed = 412;
    static constexpr int TooManyRequests = 429;
    static constexpr int InternalServerError = 500;
    static constexpr int ServiceUnavailable = 503;

    // "NotFound"; the number for a code without a name.
    static std::string Name(int code);
};

} // namespace marnavo
