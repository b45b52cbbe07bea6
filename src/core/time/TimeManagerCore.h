#pragma once

#include "base/Clock.h"
#include "base/Task.h"

namespace marnavo {

// The one "now" of the game: the device's clock plus the offset to the server's. It also watches the device's clock,
// and restarts the game when that was tampered with.
class TimeManagerCore {
public:
    // These two may be read from any thread.
    static WallTime UtcNow();
    static int UtcNowTimestamp();

    // The first synchronisation of each start. False when the server could not be asked.
    static Task<bool> Initialize();
    // Whether the clock can be trusted for a new game event. After a pause it waits for the server's word.
    static Task<bool> ValidateTime();

    static void OnApplicationSuspend();
    static void OnApplicationResume();
};

} // namespace marnavo
