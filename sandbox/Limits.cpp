/*
 * Keeps a sliding window of one hour per kind and subject: rows that have left it are deleted
 * first, so a plain count of the rest is what stands against the limit.
 */
#include "sandbox/Limits.h"

#include "sandbox/Sandbox.h"

namespace marnavo::sandbox {

constexpr int hour = 3600;

// Its table is one of the schema's steps.
Limits::Limits(Database& database) : database(database) {}

bool Limits::Allow(Kind kind, const std::string& subject) {
    const int now = Now();
    database.Run("DELETE FROM tries WHERE kind = ? AND subject = ? AND time <= ?", {kind, subject, now - hour});
    const auto count = database.Value("SELECT count(*) FROM tries WHERE kind = ? AND subject = ?", {kind, subject});
    // At a limit of 5, a try that finds 4 rows passes and one that finds 5 doesn't.
    if (count.As<std::int64_t>() >= PerHour(kind))
        return false;
    database.Run("INSERT INTO tries VALUES (?, ?, ?)", {kind, subject, now});
    return true;
}

int Limits::PerHour(Kind kind) {
    switch (kind) {
    case Kind::codeSent: return 5;
    case Kind::signInTry: return 20;
    case Kind::upload: return 10;
    case Kind::report: return 10;
    }
    return 0;
}

} // namespace marnavo::sandbox
