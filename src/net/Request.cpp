/*
 * Carries one API call through its tries and reports the end either as a returned result or as a
 * NetworkRequestException. SendRequestAsync waits out a cool-down, then Run sends through
 * HttpRequestManager until an answer comes or the tries are used up. The session noted at the
 * start of Run is compared again at the end, so that a result from an earlier game session is
 * marked as such.
 */
#include "net/Request.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/GameManager.h"
#include "core/config/AppConfig.h"
#include "net/NetworkManager.h"
#include "net/http/HttpRequestManager.h"

namespace marnavo {
namespace {

constexpr Seconds pauseBetweenTries = 0.5s;

} // namespace

Task<NetworkResult> Request::SendRequestAsync(ApiCall call) {
    Request request(std::move(call));
    if (NetworkManager::isApiRateLimited() && !Contains(request.call.url, "timesync")) {
        co_await Delay(Seconds(NetworkManager::rateLimitRemainingTime()));
    }
    co_return co_await request.Run();
}

Request::Request(ApiCall apiCall) : call(std::move(apiCall)) {
    const AppConfig& config = AppConfig::current();
    // At least one try is made even if the call or the configuration asks for zero or fewer.
    maxTryCount = std::max(1, call.maximumTryCount.value_or(config.network_retry_count));
    stepDelayTimeoutProvider.initialDelay = Seconds(config.http_request_timeout_initial);
    stepDelayTimeoutProvider.maxDelay = Seconds(config.http_request_timeout_max);
    stepDelayTimeoutProvider.delayMultiplier = config.http_request_timeout_multiplier;
    stepDelayTimeoutProvider.timeToResetDelay = 60s;
}

Task<NetworkResult> Request::Run() {
    // Read after any cool-down, so a session change during that wait does not invalidate the call.
    gameSessionId = GameManager::CurrentSessionGuid();
    NetworkResult result;
    for (; retryCounter < maxTryCount; ++retryCounter) {
        result =
            co_await HttpRequestManager::SendRequest(call, stepDelayTimeoutProvider.GetRetryDelay(), gameSessionId);
        // Relies on the order of the enum: statuses up to LogicalError are final answers, and
        // those after it are tried again.
        if (result.status <= NetworkResultStatus::LogicalError) {
            if (isSessionOver()) {
                Ulvlogger::LogWarning("Request to " + call.url + " succeded, but game session is invalidated.");
                result.status = NetworkResultStatus::GameSessionInvalidated;
            }
            co_return result;
        }
        Ulvlogger::LogFormat("Request to {0} failed with server error {1}; retryCounter is {2}.", call.url,
                             HttpStatus::Name(result.response), retryCounter);
        // A 429 ends the call at once, whatever tries are left.
        if (result.response == HttpStatus::TooManyRequests)
            FailForRateLimit(result);
        // The pause follows the last try too: three failed tries wait 1.5 seconds in all.
        co_await Delay(pauseBetweenTries);
    }
    FailAfterLastTry(result);
}

bool Request::isSessionOver() const {
    return gameSessionId != GameManager::CurrentSessionGuid();
}

void Request::FailForRateLimit(NetworkResult result) const {
    Ulvlogger::LogFormat(
        "Request to {0} failed with server error {1}; so will invoke API cooldown to prevent rate limit.", call.url,
        HttpStatus::Name(result.response));
    // The cool-down is set before the throw, so it is in place when the caller learns of the
    // failure.
    Guarded(NetworkManager::ApplyRateLimitForAPIRequests);
    throw NetworkRequestException(std::move(result));
}

// Reached when the loop has run out, so retryCounter equals the number of tries made.
void Request::FailAfterLastTry(NetworkResult result) const {
    if (isSessionOver())
        result.status = NetworkResultStatus::GameSessionInvalidated;
    Ulvlogger::LogErrorFormat("Request failed (Server error: {0}) after {1} retries for url '{2}'.",
                              HttpStatus::Name(result.response), retryCounter, call.url);
    // A stale result is kept from the GameManager, as the failure belongs to a session that is
    // over.
    if (call.reloadOnServerFailure && !result.stale() && GameManager::instance())
        Guarded([&] { GameManager::instance()->HandleServerErrorCode(result.response, result.status); });
    throw NetworkRequestException(std::move(result));
}

} // namespace marnavo
