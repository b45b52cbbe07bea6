#include "sandbox/Database.h"

#include "base/Format.h"

#include <sqlite3.h>

namespace marnavo::sandbox {
namespace {

int Bind(sqlite3_stmt* statement, int place, const Any& value) {
    if (value.isNull())
        return sqlite3_bind_null(statement, place);
    if (const auto number = value.Get<std::int64_t>())
        return sqlite3_bind_int64(statement, place, *number);
    const auto bytes = value.As<std::string>();
    return sqlite3_bind_blob64(statement, place, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
}

Any ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    default:
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
}

} // namespace

Database::Database(const std::string& path) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &opened);
    connection.reset(opened);
    Check(status);
    Run("PRAGMA journal_mode = WAL");
    // A commit then waits for no flush to the disk, which under a loaded machine took most of a second at times while
    // every player waited. What is committed still outlives a crash or a kill of the sandbox; only the last commits
    // before a crash of the machine itself may be lost, and the file stays whole.
    Run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::Run(const char* sql, const AnyList& values) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalising(statement, sqlite3_finalize);
    for (int index = 0; index < CountOf(values); ++index)
        Check(Bind(statement, index + 1, values[index]));

    std::vector<Row> rows;
    for (int status; (status = sqlite3_step(statement)) != SQLITE_DONE;) {
        Check(status);
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(ReadColumn(statement, column));
    }
    return rows;
}

Any Database::Value(const char* sql, const AnyList& values) {
    const auto rows = Run(sql, values);
    return rows.empty() ? Any() : rows.front().front();
}

void Database::Transact(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Migrate(std::span<const char* const> steps) {
    Transact([&] {
        const std::int64_t done = Value("PRAGMA user_version").As<std::int64_t>();
        if (done > CountOf(steps))
            throw std::runtime_error(
                Format("Database: the file has {0} schema steps, this sandbox knows only {1}", done, steps.size()));
        for (const char* step : steps.subspan(static_cast<std::size_t>(done)))
            Run(step);
        // A pragma takes no parameter.
        Run(Format("PRAGMA user_version = {0}", steps.size()).c_str());
    });
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_ROW)
        throw std::runtime_error(std::string("Database: ") + sqlite3_errmsg(connection.get()));
}

} // namespace marnavo::sandbox
