#pragma once

#include <cstdint>
#include <limits>
#include <memory>

namespace marnavo {

namespace script {
struct Script;
}

// What a restart of the game keeps. It is no script; the name is the one the game has always had.
struct PersistanceScript {
    static PersistanceScript& Instance();

    // The last rules script that the server sent, for a load that brings none.
    std::shared_ptr<script::Script> scriptAST;
    // Another player's map has been loaded in this process.
    bool loadAfterMapVisit = false;
    // Of the last game event.
    std::int64_t lastSequenceNumber = std::numeric_limits<std::int64_t>::min();
};

} // namespace marnavo
