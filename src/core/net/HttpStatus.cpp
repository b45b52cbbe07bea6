/*
 * Turns an HTTP status code into its name by casting it to an enumeration that has the standard
 * codes as values.
 */
#include "core/net/HttpStatus.h"

#include "base/EnumNames.h"

namespace marnavo {
namespace {

// An entry without a number is one above its neighbour before it: Created is 201, Found 302,
// GatewayTimeout 504. Give an inserted code its own number, and keep those after it from shifting.
MARNAVO_ENUM(NamedStatus, Continue = 100, OK = 200, Created, Accepted, NoContent = 204, PartialContent = 206,
             MovedPermanently = 301, Found, SeeOther, NotModified, TemporaryRedirect = 307, PermanentRedirect,
             BadRequest = 400, Unauthorized, PaymentRequired, Forbidden, NotFound, MethodNotAllowed, NotAcceptable,
             RequestTimeout = 408, Conflict, Gone, PreconditionFailed = 412, RequestEntityTooLarge,
             TooManyRequests = 429, InternalServerError = 500, NotImplemented, BadGateway, ServiceUnavailable,
             GatewayTimeout);

} // namespace

std::string HttpStatus::Name(int code) {
    return EnumName(static_cast<NamedStatus>(code));
}

} // namespace marnavo
