#pragma once

#include "base/Event.h"

#include <string>

namespace marnavo {

class StreamingAssetLoader;

struct StreamingAssetLoadEventArgs {
    using StreamingAssetLoadEvent = Event<StreamingAssetLoader*, const StreamingAssetLoadEventArgs&>;

    std::string result;
    std::string error;
};

// Reads a raw file that ships with the game.
class StreamingAssetLoader {
public:
    StreamingAssetLoadEventArgs::StreamingAssetLoadEvent Complete;
    StreamingAssetLoadEventArgs::StreamingAssetLoadEvent Error;

    // Raises one of the two events before it returns. `file` is a path in the assets folder.
    void LoadFile(const std::string& file);
};

} // namespace marnavo
