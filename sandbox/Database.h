#pragma once

#include "base/Any.h"

#include <span>

struct sqlite3;

namespace marnavo::sandbox {

// One SQLite file. Every failure throws.
class Database {
public:
    // Each column is null, a 64-bit integer or a string of bytes.
    using Row = AnyList;

    // An empty path keeps everything in memory.
    explicit Database(const std::string& path);

    // One statement. Values reach it only through its "?" places: integers, strings (as bytes) and null.
    std::vector<Row> Run(const char* sql, const AnyList& values = {});
    // The first column of the first row, or null.
    Any Value(const char* sql, const AnyList& values = {});

    // All that `work` stores is in the file when this returns, and none of it if `work` throws. It outlives a crash of
    // the sandbox, though the last commits may not outlive one of the machine.
    void Transact(const std::function<void()>& work);

    // Runs, in one transaction, those statements of `steps` that the file has not run yet, and counts them in the
    // file. So a step that has been released never changes: a new table or column is one more step at the end. A
    // file that counts more steps comes from a newer sandbox and is refused.
    void Migrate(std::span<const char* const> steps);

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace marnavo::sandbox
