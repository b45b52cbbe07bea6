#pragma once

#include <functional>
#include <memory>

namespace marnavo {

namespace detail {
void AtEndOfProcessState(std::function<void()> end);
}

// The one T that outlives a restart of the game, made on first use. It ends with the World, so that a test which
// starts the game again in the same process finds what a new process would. Main thread only.
//
//     struct LinkState { bool alreadyInitialized = false; };
//     ProcessState<LinkState>().alreadyInitialized = true;
template <class T>
T& ProcessState() {
    [[clang::no_destroy]] static std::unique_ptr<T> state;
    if (!state) {
        state = std::make_unique<T>();
        detail::AtEndOfProcessState([] { state.reset(); });
    }
    return *state;
}

// Destroys them all, the newest first.
void EndProcessState();

} // namespace marnavo
