/*
 * Picks the server to use by timing a request to each one and keeping the best in process-wide
 * state. SelectBestServer starts RunRace, which waits for its turn, lets a Race collect the times,
 * has CalculateFinalScores rank them and hands the ranking to ChooseWinner. The choice changes
 * only when a reachable server leads the ranking, so a race without a winner leaves the former one
 * in place. Failed requests get a score too, high enough to rank behind every reachable server.
 */
#include "net/ServerSelector.h"

#include "base/ProcessState.h"
#include "base/SemaphoreQueue.h"
#include "base/Ulvlogger.h"
#include "core/analytics/Analytics.h"
#include "core/config/AppConfig.h"
#include "net/NetworkManager.h"

namespace marnavo {
namespace {

using Score = ServerSelector::Score;

constexpr Seconds maxWaitForFinishAfterFirstAnswer = 2s;
constexpr Seconds pollingInterval = 100ms;
constexpr int roundServerTimesByMilliseconds = 2000;
// Also the mark that IsServerReachable derives its limit from, so the two must change together.
constexpr std::int64_t failedScore = std::numeric_limits<int>::max();

struct Selection : Object {
    std::optional<ServerConnectionInfo> chosen;
    SemaphoreQueue oneRaceAtATime{1, 1};
};

// The requests of one race. Those that end after it find it gone, and count for nothing.
class Race : public Object {
public:
    // Ends when all have answered or failed, or two seconds after the first has.
    Task<std::vector<Score>> Run(std::vector<ServerConnectionInfo> servers) {
        // The tasks are not awaited, so the requests run side by side and report through results
        // and ended.
        for (const ServerConnectionInfo& server : servers)
            SendRequestAndGetElapsedTime(server);
        // No limit applies until a first result is in.
        Seconds deadline = Seconds::max();
        while (ended < servers.size() && Clock::Monotonic() < deadline) {
            // A failed request counts as a first result too. The minimum keeps the earliest
            // deadline: a result seen at 10.0 s sets 12.0, and the next poll's 12.1 does not move
            // it.
            if (!results.empty())
                deadline = std::min(deadline, Clock::Monotonic() + maxWaitForFinishAfterFirstAnswer);
            co_await Delay(pollingInterval);
        }
        co_return ServerSelector::CalculateFinalScores(servers, results);
    }

private:
    Task<> SendRequestAndGetElapsedTime(ServerConnectionInfo server) {
        const std::string url = server.url + AppConfig::current().serverVersion + AppConfig::DEF_SYNC_TIME;
        const Seconds start = Clock::Monotonic();
        NetworkResult result;
        bool answered = true;
        try {
            // A server that fails here is merely a loser of the race, so the failure must not
            // reach the game's error handling.
            result = co_await NetworkManager::SendAPIRequestAsync({.url = url, .reloadOnServerFailure = false});
        } catch (const NetworkRequestException& error) {
            result = error.networkResult;
            answered = false;
        }
        const std::int64_t elapsed = MillisecondsSince(start);
        const std::string code = HttpStatus::Name(result.response);
        Ulvlogger::LogInfoFormat(
            "ServerSelector: request to '{0}' finished ({1}) in {2} ms, with result {3} and status code {4}.", url,
            answered ? "SUCCESS" : "FAIL", elapsed, result.status, code);

        // Counted before the stale check, or Run would go on waiting for a request that leaves no
        // score.
        ++ended;
        if (result.stale())
            co_return;
        // An answer that refuses the request is not Ok, so it scores as failed. The S or F ending
        // of the event name tells such an answer from a request that threw.
        const bool reachable = result.status == NetworkResultStatus::Ok;
        results.push_back({server, reachable ? elapsed : failedScore});
        if (!reachable)
            Analytics::LogEvent(answered ? "ServerSelectorServerNotAvailableS" : "ServerSelectorServerNotAvailableF",
                                {{"Server", server.url}, {"Error", Format("F;{0};{1}", result.status, code)}});
    }

    std::vector<Score> results;
    std::size_t ended = 0;
};

// Scores have been rounded down and had a list position added, so a failed one no longer equals
// failedScore. 2147483647 rounds down to 2147482000, and a failed server at position 1 scores
// 2147482001, which is not below that limit. A server without a score counts as unreachable.
bool IsServerReachable(const ServerConnectionInfo& server, const std::vector<Score>& scores) {
    const auto score = std::ranges::find(scores, server, &Score::server);
    return score != scores.end() && score->value < failedScore - failedScore % roundServerTimesByMilliseconds;
}

void LogScores(const std::vector<Score>& scores) {
    std::string text = "ServerSelector.SelectBestServer() finished. Results are (best-first):";
    for (const auto& [server, value] : scores)
        text += Format("\n{0} -> {1}", server.ToString(), value);
    Ulvlogger::LogInfo(text);
}

void ChooseWinner(Selection& selection, const std::vector<Score>& scores) {
    // Happens when no request left a score, for example because all results were stale.
    if (scores.empty())
        return Analytics::LogEvent("ServerSelectorNoServerAvailableA");
    const ServerConnectionInfo& best = scores.front().server;
    // The scores are sorted, so if the first is unreachable, the others are as well.
    if (!IsServerReachable(best, scores))
        return Analytics::LogEvent("ServerSelectorNoServerAvailableB");

    // Must be read before chosen is set, since currentServerBaseUrl returns chosen.
    const ServerConnectionInfo previous = ServerSelector::currentServerBaseUrl();
    selection.chosen = best;
    // The choice is stored even when it confirms the default server, which makes IsEverInitialized
    // true, but no update is announced.
    if (best == previous)
        return;
    Ulvlogger::LogWarningFormat("ServerSelector: CurrentServerBaseUrl has been set to {0}. (was previously {1})",
                                best.ToString(), previous.ToString());
    ServerSelector::PreferredServerUpdated.RaiseGuarded(
        {.PreviousServer = previous,
         .WasPreviousServerReachable = IsServerReachable(previous, scores),
         .NewServer = best,
         .IsNewServerReachable = true});
    Analytics::LogEvent("ServerSelectorPreferredServerUpdated", {{"Server", best.ToString()}});
}

// Handles its own exceptions, because SelectBestServer does not await it.
Task<> RunRace() {
    Selection& selection = ProcessState<Selection>();
    const auto slot = co_await selection.oneRaceAtATime.WaitAsync();
    try {
        Race race;
        const auto scores = co_await race.Run(AppConfig::current().servers());
        LogScores(scores);
        ChooseWinner(selection, scores);
    } catch (const std::exception& error) {
        Ulvlogger::LogException(error);
        Analytics::LogEvent("ServerSelectorException", {{"Exception", Describe(error)}});
    }
}

} // namespace

ServerConnectionInfo ServerSelector::currentServerBaseUrl() {
    const auto& chosen = ProcessState<Selection>().chosen;
    // Before the first winner this needs at least one configured server, as at(0) throws on an
    // empty list.
    return chosen ? *chosen : AppConfig::current().servers().at(0);
}

bool ServerSelector::IsEverInitialized() {
    return ProcessState<Selection>().chosen.has_value();
}

void ServerSelector::SelectBestServer() {
    RunRace();
}

std::vector<Score> ServerSelector::CalculateFinalScores(const std::vector<ServerConnectionInfo>& servers,
                                                        const std::vector<Score>& results) {
    std::vector<Score> scores;
    for (const auto& [server, value] : results) {
        // For a server at position 0 with 1900 ms the score is 0, and for one at position 1 with
        // 300 ms it is 1, so the first wins. At 2100 ms the first would score 2000 and lose.
        const auto position = std::ranges::find(servers, server) - servers.begin();
        // A later result for the same server replaces the earlier one.
        std::erase_if(scores, [&](const Score& earlier) { return earlier.server == server; });
        scores.push_back({server, value - value % roundServerTimesByMilliseconds + position});
    }
    std::ranges::stable_sort(scores, {}, &Score::value);
    return scores;
}

} // namespace marnavo
