#pragma once

#include "base/SteppedDelayProvider.h"
#include "core/net/ApiCall.h"
#include "core/net/NetworkResult.h"

namespace marnavo {

// One call of the API with its retries. Each try gets more time than the one before.
class Request {
public:
    using RequestType = marnavo::RequestType;

    // Ends with the answer, a refusal included. Fails with NetworkRequestException after a 429 or the last try.
    // During a cool-down it first waits that out, unless it asks for the time.
    static Task<NetworkResult> SendRequestAsync(ApiCall call);

private:
    explicit Request(ApiCall call);

    Task<NetworkResult> Run();
    bool isSessionOver() const;
    [[noreturn]] void FailForRateLimit(NetworkResult result) const;
    [[noreturn]] void FailAfterLastTry(NetworkResult result) const;

    ApiCall call;
    int retryCounter = 0;
    int maxTryCount;
    SteppedDelayProvider stepDelayTimeoutProvider;
    Guid gameSessionId;
};

} // namespace marnavo
