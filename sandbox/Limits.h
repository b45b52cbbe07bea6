#pragma once

#include "sandbox/Database.h"

namespace marnavo::sandbox {

// How often something may be done for one address or player within an hour.
class Limits {
public:
    // Stored by number: only append.
    enum class Kind { codeSent, signInTry, upload, report };

    explicit Limits(Database& database);

    // Counts a try and says whether it is within the limit. A try beyond it is not counted, and one that a refusal
    // undoes is not counted either, so the caller answers a failed try rather than refusing it.
    bool Allow(Kind kind, const std::string& subject);

    static int PerHour(Kind kind);

private:
    Database& database;
};

} // namespace marnavo::sandbox
