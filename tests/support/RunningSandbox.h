#pragma once

#include "base/Strings.h"
#include "sandbox/Database.h"

#include <chrono>
#include <ctime>
#include <map>
#include <thread>

namespace marnavo {

// A statement on the database of a sandbox that runs as a program of its own, tried again while it holds the lock.
inline std::vector<sandbox::Database::Row> QueryRunningSandbox(const std::string& path, const char* sql,
                                                               const AnyList& values = {}) {
    for (int attempt = 0;; ++attempt)
        try {
            return sandbox::Database(path).Run(sql, values);
        } catch (const std::exception&) {
            if (attempt == 200)
                throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
}

// The next phase of the tribe's ship event comes now, as the sandbox's clock would bring it: the stored time of the
// phase that ends, the enrolment or the running event, and the sandbox's plan of it are moved to this moment.
inline void BringCoopPhaseNow(const std::string& path, std::int64_t tribe, bool eventRuns) {
    const auto now = static_cast<std::int64_t>(std::time(nullptr));
    QueryRunningSandbox(path,
                        eventRuns ? "UPDATE coops SET closeAt = ? WHERE tribe = ?"
                                  : "UPDATE coops SET startAt = ? WHERE tribe = ?",
                        {now, tribe});
    QueryRunningSandbox(path, "UPDATE plans SET time = ? WHERE reaction = ? AND subject = ?",
                        {now, std::string("coopPhase"), tribe});
}

// The number and the name of each event that a sandbox's log says it has applied: "Player 1001 applied 3:OnSow
// 4:OnHarvest".
inline std::multimap<std::int64_t, std::string> AppliedEvents(const std::string& log) {
    std::multimap<std::int64_t, std::string> applied;
    for (const std::string& line : Split(log, "\n"))
        if (line.starts_with("Player ") && Contains(line, " applied "))
            for (const std::string& word : Split(Split(line, " applied ").back(), " "))
                if (const auto parts = Split(word, ":"); parts.size() == 2)
                    applied.emplace(ParseInt(parts[0]).value(), parts[1]);
    return applied;
}

} // namespace marnavo
