#pragma once

#include "core/QovrelObject.h"
#include "core/diagnostics/LogUploader.h"

namespace marnavo {

// Keeps a line in the preferences for as long as the game runs in the foreground. A start that finds the line knows
// that the run before it crashed, and reports that with the logs once the game has loaded.
class CrashMonitoringManager : public QovrelObject {
public:
    static constexpr Seconds StatusResaveRateSeconds = 3s;

    static Task<UploadResult> UploadLogs();

protected:
    void OnCreated() override;
    void OnApplicationPause(bool paused) override { SetInForeground(!paused); }
    void OnApplicationFocus(bool focused) override { SetInForeground(focused); }
    void OnApplicationQuit() override { GracefulPauseOrExit(); }

private:
    void SetInForeground(bool inForeground);
    void StartPeriodicMonitoring();
    void GracefulPauseOrExit();

    Timer periodicSave;
};

} // namespace marnavo
