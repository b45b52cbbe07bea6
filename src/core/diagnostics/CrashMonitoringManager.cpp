#include "core/diagnostics/CrashMonitoringManager.h"

#include "base/ProcessState.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/UserPrefs.h"
#include "core/diagnostics/LogCompressor.h"
#include "core/net/ServerLink.h"
#include "platform/Platform.h"

namespace marnavo {
namespace {

constexpr auto stateKey = UserPrefs::prefKey::crash_monitor_state_info;

// What the monitors of one process share. A restart destroys the monitor, and must not end the check.
struct MonitoredRun : Object {
    Task<> CheckForCrashOnPreviousRun();

    bool isInitialized = false;
    WallTime appStartTime = Clock::Now();
};

std::string DateText(WallTime time) {
    return FormatUtcTime(time, "%m/%d/%Y %H:%M:%S");
}

void UpdateRunningStateLog() {
    const WallTime now = Clock::Now();
    const WallTime start = ProcessState<MonitoredRun>().appStartTime;
    UserPrefs::SetString(
        stateKey,
        Format("Status:Ok,CurrentTime:{0},AppStartTime:{1},ElapsedTimeSinceStart:{2},DeviceModel:{3},OS:{4},Market:{5}",
               DateText(now), DateText(start), FormatSpan(now - start), Platform::instance().device().model,
               Toolbox::GetDeviceOSVersion(),
               AppController::isCreated() ? EnumName(AppController::market()) : "unknown"));
}

Task<> MonitoredRun::CheckForCrashOnPreviousRun() {
    Ulvlogger::LogInfo("CrashMonitoringManager: Checking for crashes on previous run...");
    const std::string previous = UserPrefs::GetString(stateKey);
    if (Trim(previous).empty())
        co_return;
    Ulvlogger::LogInfo("CrashMonitoringManager: crash_monitor_state_info is not empty. it contains: '" + previous +
                       "'");
    Ulvlogger::LogWarning("CrashMonitoringManager: It seems that we had a crash on previous run (Dirty "
                          "crash_monitor_state_info). Will send logs and an crash report event after game is loaded.");

    while (!AppController::isGameLoaded())
        co_await Delay(1s);
    Ulvlogger::LogInfo("CrashMonitoringManager: Saving and sending app log...");
    const UploadResult result = co_await CrashMonitoringManager::UploadLogs();

    // The game may have restarted during the upload, and accepts no event until it has loaded again.
    while (!AppController::isGameLoaded())
        co_await Delay(1s);
    ServerLink::instance()->AddEvent(
        "OnCrashReportReceived",
        {{"lastAvailableStatus", previous}, {"logKey", result.Key}, {"logUploadStatus", EnumName(result.Status)}},
        true);
}

} // namespace

Task<UploadResult> CrashMonitoringManager::UploadLogs() {
    std::string bundle;
    try {
        bundle = LogCompressor::Compress();
    } catch (const std::exception& error) {
        Ulvlogger::LogWarningFormat("CrashMonitoringManager: Compress failed. Will ignore. ({0})", Describe(error));
        co_return UploadResult{UploadStatus::Disabled, "CompressFailed"};
    }

    const UploadResult result = co_await LogUploader::UploadAsync(bundle, LogUploadMetadataModel::OfCurrentPlayer());
    if (result.Status != UploadStatus::Success)
        Ulvlogger::LogWarning("CrashMonitoringManager: Upload failed.");
    co_return result;
}

void CrashMonitoringManager::OnCreated() {
    if (MonitoredRun& run = ProcessState<MonitoredRun>(); !std::exchange(run.isInitialized, true))
        run.CheckForCrashOnPreviousRun();
    StartPeriodicMonitoring();
}

void CrashMonitoringManager::SetInForeground(bool inForeground) {
    if (inForeground)
        StartPeriodicMonitoring();
    else
        GracefulPauseOrExit();
}

void CrashMonitoringManager::StartPeriodicMonitoring() {
    periodicSave.Cancel();
    periodicSave = Every(StatusResaveRateSeconds, 0s, UpdateRunningStateLog);
    Ulvlogger::LogInfo("CrashMonitoringManager: StartPeriodicMonitoring() completed.");
}

void CrashMonitoringManager::GracefulPauseOrExit() {
    periodicSave.Cancel();
    UserPrefs::DeleteKey(stateKey);
    Ulvlogger::LogInfo("CrashMonitoringManager: GracefulPauseOrExit() completed.");
}

} // namespace marnavo
