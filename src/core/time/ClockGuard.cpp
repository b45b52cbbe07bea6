/*
 * Measures how far the server's clock leads the device's, then checks that the device's clock runs
 * evenly. A start asks the server, stores the offset and begins a stopwatch that pairs the
 * device's time with the monotonic clock; a timer compares the two every 30 seconds. A pause makes
 * validation pending, and the resume asks the server again and settles it with a verdict. A
 * violation, or a server that gives no usable time, ends in ReloadGame, which acts once per guard.
 */
#include "core/time/ClockGuard.h"

#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/GameManager.h"
#include "core/analytics/Analytics.h"
#include "core/net/ServerLink.h"
#include "core/time/TimeManagerCore.h"
#include "net/ServerSelector.h"
#include "net/thrift/EventRecords.h"
#include "ui/popups/BaseConfirmPopup.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

constexpr Seconds maxAcceptableTimeDifference = 5s;
constexpr Seconds periodicValidationPeriod = 30s;
// How far the offset may move across a pause. Each offset also carries the delay of its own reply,
// up to 8 s, so two correct measurements can differ.
constexpr Seconds maxAcceptableTimeRefreshDelta = 10s;
constexpr Seconds maximumAcceptedTimesyncDelay = 8s;
constexpr Seconds delayBetweenTimesyncRequestRetries = 4s;
constexpr int maximumTimesyncRequestTriesCount = 4;
constexpr int maximumTimesyncRequestTriesCountOnLoad = 8;

// Held as a plain count of seconds so that it fits an atomic; negative when the device runs ahead
// of the server.
std::atomic<double> serverLead = 0;

int Milliseconds(Seconds span) {
    return Truncate(span / 1ms);
}

std::string TimeText(WallTime time) {
    return FormatUtcTime(time, "%F %T");
}

// "00.03:00:15", without a sign.
std::string OffsetText(Seconds offset) {
    // The sign and the fraction are dropped: -10815.7 becomes 10815, which is 0 days, 10815 / 3600
    // % 24 = 3 hours, 0 minutes and 15 seconds.
    const auto seconds = Truncate<std::int64_t>(std::abs(offset.count()));
    return Format("{0:00}.{1:00}:{2:00}:{3:00}", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

// A reply without a time and one that cannot be decoded both come back empty, so the caller treats
// them alike as a failed attempt.
std::optional<WallTime> ReadServerTime(const std::string& body) {
    try {
        const auto reply = Decode<NetworkResultData>(body);
        if (reply->serverTime.IsSet())
            return FromUnixSeconds(reply->serverTime);
        Ulvlogger::LogWarning("Timesync returned no time.");
    } catch (const WireError& error) {
        Ulvlogger::LogWarning("Timesync returned an unreadable reply: " + Describe(error));
    }
    return std::nullopt;
}

} // namespace

Seconds ClockGuard::timeDifference() {
    return Seconds(serverLead.load());
}

void ClockGuard::SetTimeDifference(Seconds difference) {
    serverLead = difference.count();
}

Task<bool> ClockGuard::Initialize() {
    const auto serverTime = co_await GetServerUtcTime(maximumTimesyncRequestTriesCountOnLoad);
    // No offset is stored and no timer starts here; the false result also keeps TimeManager from
    // starting its pulse.
    if (!serverTime) {
        Analytics::LogEvent("TimeManagerCoreServerNotAvailableOnLoad");
        Ulvlogger::LogError("TimeDifferenceViolation: Server not available on load. Will reload.");
        ReloadGame();
        co_return false;
    }
    SetTimeDifference(*serverTime - Clock::Now());
    StartValidationStopwatch();
    Ulvlogger::LogInfoFormat("TimeManager.Initialize(): Server time is {0}, time difference with client is {1}",
                             TimeText(*serverTime), timeDifference());
    // Settled from the start, so ValidateTime goes straight on to the stopwatch until a pause puts
    // a pending source in its place.
    validationTcs.emplace().SetResult(true);
    periodicValidationTimer = Every(periodicValidationPeriod, [this] { PeriodicValidationTimer_Tick(); });
    co_return true;
}

Task<bool> ClockGuard::ValidateTime() {
    // This comes first because ReloadGame clears the source, and the next test would take its
    // absence for a clock that was not yet synchronised.
    if (isGameAlreadyReloading)
        co_return false;
    if (!validationTcs)
        co_return true;
    if (!co_await validationTcs->task()) {
        Ulvlogger::LogError("TimeDifferenceViolation: Server validation did not pass.");
        co_return false;
    }
    // The stopwatch is read only after the verdict. AdoptOffset restarts it on resume, so the time
    // spent paused is not measured here.
    co_return !timeValidationStopwatch || CheckStopwatch();
}

void ClockGuard::Suspend() {
    gameSuspended = true;
    // Lets a refresh that is still waiting for the server notice that another pause has come
    // since.
    ++pauseCount;
    // A source still pending from an earlier pause is kept, because callers may already wait on
    // it; only a settled or absent one is replaced.
    if (!validationTcs || validationTcs->done())
        validationTcs.emplace();
}

void ClockGuard::Resume() {
    gameSuspended = false;
    RefreshTimeDelta();
}

Task<std::optional<WallTime>> ClockGuard::GetServerUtcTime(int triesCount) {
    for (int attempt = 0; attempt < triesCount; ++attempt)
        if (const auto serverTime = co_await AskServerOnce())
            co_return serverTime;
    co_return std::nullopt;
}

Task<std::optional<WallTime>> ClockGuard::AskServerOnce() {
    // The monotonic clock times the request, so a change of the device's clock meanwhile cannot
    // distort the delay.
    const Seconds start = Clock::Monotonic();
    Ulvlogger::LogInfo("Sending timesync request...");
    NetworkResult result;
    try {
        // One try and no reload on failure, because GetServerUtcTime does the repeating and its
        // callers decide about the reload.
        result = co_await ServerLink::SendAPIRequestAsync({.url = AppController::baseURL() + AppConfig::DEF_SYNC_TIME,
                                                           .reloadOnServerFailure = false,
                                                           .maximumTryCount = 1});
    } catch (const NetworkRequestException& error) {
        Ulvlogger::LogWarning("Timesync request failed: " + Describe(error));
        result = error.networkResult;
    }

    const Seconds took = Clock::Monotonic() - start;
    if (result.status != NetworkResultStatus::Ok) {
        Ulvlogger::LogWarningFormat("Timesync returned with result {0}.", result.status);
    } else if (took > maximumAcceptedTimesyncDelay) {
        Ulvlogger::LogWarningFormat("Timesync maximum delay exceeded(was {0} ms which is more than {1} ms).",
                                    Milliseconds(took), Milliseconds(maximumAcceptedTimesyncDelay));
        // A late reply is dropped, since its time would be stale by an unknown part of the delay.
        // It skips the wait below, as more than 8 s have already passed.
        co_return std::nullopt;
    } else if (const auto serverTime = ReadServerTime(result.data)) {
        co_return serverTime;
    }
    // Reached after a failed request or an unusable reply. Four such failures add 16 s of waiting,
    // and the eight allowed on load add 32 s.
    co_await Delay(delayBetweenTimesyncRequestRetries);
    co_return std::nullopt;
}

Task<> ClockGuard::RefreshTimeDelta() {
    const int pausesAtStart = pauseCount;
    const auto serverTime = co_await GetServerUtcTime(maximumTimesyncRequestTriesCount);
    if (!serverTime) {
        Analytics::LogEvent("TimeManagerCoreServerNotAvailable");
        Ulvlogger::LogError("TimeDifferenceViolation: Server not available. Will reload.");
        // Waiters must be answered before ReloadGame, which clears the source they wait on.
        SetVerdict(false);
        ReloadGame();
        co_return;
    }
    const Seconds offset = *serverTime - Clock::Now();
    Ulvlogger::LogInfoFormat(
        "Application resumed, new time diff is {0} and previous time diff was {1}. Server time is {2}.", offset,
        timeDifference(), TimeText(*serverTime));
    // If the game paused again during the request, this offset is left unused and the verdict
    // stays pending for the refresh of the next resume.
    if (pauseCount == pausesAtStart)
        AdoptOffset(offset);
}

void ClockGuard::AdoptOffset(Seconds offset) {
    // Read before the new offset overwrites it. With a previous offset of 2 s, a new one of 5 s
    // moves by 3 s and passes; a device clock put forward an hour gives -3598 s, a move of 3600 s,
    // and fails.
    const Seconds previous = timeDifference();
    const Seconds delta = std::chrono::abs(offset - previous);
    SetTimeDifference(offset);
    // The offset and the stopwatch must be in place before the verdict, because a waiter may go on
    // at once and check the stopwatch.
    StartValidationStopwatch();
    if (delta <= maxAcceptableTimeRefreshDelta) {
        SetVerdict(true);
        return;
    }
    Analytics::LogEvent("TimeManagerCoreTimeDifferenceViolation",
                        {{"Reason", "TimeDiffDeltaViolation"},
                         {"PrevTimeDiff", OffsetText(previous)},
                         {"NewTimeDiff", OffsetText(offset)},
                         {"TimeDiffDelta", ToString(RoundToInt(delta.count()))}});
    Ulvlogger::LogError("TimeDifferenceViolation: after app resume");
    SetVerdict(false);
    ReloadGame();
}

Task<> ClockGuard::PeriodicValidationTimer_Tick() {
    // A tick during a pause does nothing and leaves the timer running. A failed check goes with a
    // reload, so there is nothing left to watch.
    if (!gameSuspended && !co_await ValidateTime())
        periodicValidationTimer.Cancel();
}

void ClockGuard::StartValidationStopwatch() {
    timeValidationStopwatch = Stopwatch{Clock::Now(), Clock::Monotonic()};
}

// Compares how far each clock has moved since the last start of the stopwatch. If the monotonic
// clock moved 30 s and the device's 93 s, the drift is 63 s and the check fails; exactly 5 s still
// passes.
bool ClockGuard::CheckStopwatch() {
    const Seconds byDevice = Clock::Now() - timeValidationStopwatch->deviceTime;
    const Seconds drift = std::chrono::abs(byDevice - (Clock::Monotonic() - timeValidationStopwatch->monotonic));
    if (drift <= maxAcceptableTimeDifference) {
        // Starting afresh after each passed check means the limit applies to one interval, and
        // small drifts do not add up.
        StartValidationStopwatch();
        Ulvlogger::LogInfoFormat("Current time is {0}.", TimeText(TimeManagerCore::UtcNow()));
        return true;
    }
    Analytics::LogEvent(
        "TimeManagerCoreTimeDifferenceViolation",
        {{"Reason", "StopwatchViolation"}, {"StopwatchTimeDifferenceSecs", ToString(RoundToInt(drift.count()))}});
    const int limit = Milliseconds(maxAcceptableTimeDifference);
    Ulvlogger::LogWarningFormat("time difference is {0} ms which is greater than {1} ms.", drift / 1ms, limit);
    Ulvlogger::LogErrorFormat("TimeDifferenceViolation: Time difference exceeded {0} ms.", limit);
    ReloadGame();
    return false;
}

void ClockGuard::SetVerdict(bool trusted) {
    // A copy, because a waiter that goes on from here may clear the member.
    if (const auto pending = validationTcs)
        pending->SetResult(trusted);
}

void ClockGuard::ReloadGame() {
    // The flag is not cleared again in this guard, so several failures together show one popup.
    if (std::exchange(isGameAlreadyReloading, true)) {
        Ulvlogger::LogInfo("TimeManager: Reload game request received and ignored as the game is already reloading.");
        return;
    }
    validationTcs.reset();
    Analytics::LogEvent("Reload:TimeManagerViolation");
    const AnyMap bundle{{"title", "time_violation_title"},
                        {"message", "time_violation_message"},
                        {"buttons", AnyList{"time_violation_button"}}};
    const auto popup = PopupManager::instance()->Add<BaseConfirmPopup>(PopupType::confirmList, bundle);
    popup->OnAccept.AddIfAbsent(this, &ClockGuard::ViolationPopup_SelectHandler);
    popup->OnCancel.AddIfAbsent(this, &ClockGuard::ViolationPopup_SelectHandler);
    // The back key closes it without an answer.
    popup->OnClosed.AddIfAbsent(this, &ClockGuard::ViolationPopup_SelectHandler);
    ServerSelector::SelectBestServer();
}

void ClockGuard::ViolationPopup_SelectHandler() {
    Ulvlogger::LogInfo("TimeManager: Reloading the game...");
    GameManager::instance()->Reload(true);
}

} // namespace marnavo
