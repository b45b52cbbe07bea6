#pragma once

#include "platform/storage/FileStore.h"

#include <string>

namespace marnavo {

// One copy of the game's local data: its folder, its two stores and its identifier.
struct Installation {
    // Creates the folder when it is missing. Throws when it cannot be written to.
    explicit Installation(const std::string& dataFolder);

    const std::string folder;
    const std::string id;
    FileStore preferences;
    FileStore protectedStore;
};

} // namespace marnavo
