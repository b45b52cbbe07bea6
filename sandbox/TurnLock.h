#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace marnavo::sandbox {

// A lock that is granted in the order in which it was asked for. A plain mutex lets the thread that has just
// released it take it again at once, so a loop that takes it for one short step at a time would keep out a waiting
// request until the loop ends; here the waiting request goes next.
class TurnLock {
public:
    void lock() {
        std::unique_lock guard(state);
        const std::uint64_t ticket = nextTicket++;
        turnChanged.wait(guard, [&] { return serving == ticket; });
    }

    void unlock() {
        {
            const std::scoped_lock guard(state);
            ++serving;
        }
        turnChanged.notify_all();
    }

    // How many threads wait for their turn just now.
    int waiting() {
        const std::scoped_lock guard(state);
        return static_cast<int>(nextTicket - serving) - (nextTicket > serving ? 1 : 0);
    }

private:
    std::mutex state;
    std::condition_variable turnChanged;
    std::uint64_t nextTicket = 0;
    std::uint64_t serving = 0;
};

} // namespace marnavo::sandbox
