#pragma once

#include "base/Clock.h"
#include "base/Task.h"

#include <optional>

namespace marnavo {

// Learns the server's time for one start of the game, and watches that the device's clock keeps step with it.
class ClockGuard : public Object {
public:
    // The server's time minus the device's. It outlasts a guard, and may be read from any thread.
    static Seconds timeDifference();
    static void SetTimeDifference(Seconds difference);

    ~ClockGuard() override { Expire(); }

    Task<bool> Initialize();
    Task<bool> ValidateTime();
    void Suspend();
    void Resume();

private:
    struct Stopwatch {
        WallTime deviceTime;
        Seconds monotonic;
    };

    Task<std::optional<WallTime>> GetServerUtcTime(int triesCount);
    Task<std::optional<WallTime>> AskServerOnce();
    Task<> RefreshTimeDelta();
    void AdoptOffset(Seconds offset);
    Task<> PeriodicValidationTimer_Tick();
    void StartValidationStopwatch();
    bool CheckStopwatch();
    void SetVerdict(bool trusted);
    void ReloadGame();
    void ViolationPopup_SelectHandler();

    // Absent before the first synchronisation, and pending from a pause until the server has answered again.
    std::optional<TaskSource<bool>> validationTcs;
    std::optional<Stopwatch> timeValidationStopwatch;
    Timer periodicValidationTimer;
    int pauseCount = 0;
    bool gameSuspended = false;
    bool isGameAlreadyReloading = false;
};

} // namespace marnavo
