#pragma once

#include "base/Any.h"

#include <functional>

namespace marnavo {

// The way from any thread to the main one, where game objects may be touched.
class Loom {
public:
    static bool CheckIfMainThread();

    // On the main thread the call runs at once; from another it runs at the start of the next frame, in the order
    // of posting. In safe mode its failure is logged as a warning.
    static void DispatchToMainThread(std::function<void()> dispatchCall, bool waitForExecution = false,
                                     bool safeMode = true);

    // Waits for the call's result, which is null if the application became inactive first.
    static Any DispatchToMainThreadReturn(std::function<Any()> dispatchCall, bool safeMode = true);

    // Runs `work` on a thread of the dispatcher's pool; calls start in the order of posting, several at a time. The
    // work may touch no game object: it hands what it makes to the main thread with DispatchToMainThread. A failure
    // is logged as a warning.
    static void RunInPool(std::function<void()> work);

    // An application that is paused, unfocused or quitting keeps no thread waiting.
    static void SetApplicationActive(bool active);

    static void Drain();
    static void Discard();
};

} // namespace marnavo
