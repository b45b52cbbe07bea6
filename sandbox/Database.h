#pragma once

#include "base/Any.h"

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

    // All that `work` stores is on disk when this returns, and none of it if `work` throws.
    void Transact(const std::function<void()>& work);

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace marnavo::sandbox
