#pragma once

#include "base/Random.h"
#include "core/net/HttpStatus.h"
#include "core/net/NetworkResultStatus.h"

#include <stdexcept>

namespace marnavo {

// How a call of the server's API ended.
struct NetworkResult {
    using NetworkResultStatus = marnavo::NetworkResultStatus;

    // The HTTP status: 408 when a try timed out, and 0 when no answer arrived.
    int response = 0;
    NetworkResultStatus status = NetworkResultStatus::Unknown;
    Guid requestSessionId;
    // The body, unpacked.
    std::string data;

    // Answered with 200, in this session. A stale result keeps its code and body, so the code alone says too little.
    bool ok() const { return status == NetworkResultStatus::Ok && response == HttpStatus::OK; }
    bool stale() const { return status == NetworkResultStatus::GameSessionInvalidated; }
};

// A request was answered with 429, or has used all its tries.
class NetworkRequestException : public std::runtime_error {
public:
    explicit NetworkRequestException(NetworkResult result)
        : std::runtime_error("The request failed: " + EnumName(result.status) + ", " +
                             HttpStatus::Name(result.response)),
          networkResult(std::move(result)) {}

    NetworkResult networkResult;
};

} // namespace marnavo
