#pragma once

#include "base/Ref.h"
#include "base/Task.h"

#include <string>

namespace marnavo {

class WaitingPopup;

// Fetches and installs the update on the markets that have no store to do it. It outlives restarts.
class SelfhostUpdater : public Object {
public:
    static SelfhostUpdater& instance();

    // The package is on disk and has the published digest.
    bool DownloadFinished() const { return downloadFinished; }
    double DownloadedFraction() const { return downloadedFraction; }

    // Only the first call does anything.
    void InitializeSelfhostUpdater(bool showPopup);
    Task<> InstallSelfhostedUpdate();
    // The player may have been to the system's settings to allow the installation.
    void ResumeAfterPermissionPage();
    void ForgetStatusPopup() { statusPopup = nullptr; }

private:
    Task<> StartDownloadSelfhostedUpdate(std::string downloadUrl);
    void ShowProgress(double fraction);
    void GiveUp();
    Task<> FollowInstallation();
    void ShowInstallFailure(int status, const std::string& message);
    void RequestForInstallPermission();
    Ref<WaitingPopup> GetStatusPopup();
    void CloseStatusPopup();

    Ref<WaitingPopup> statusPopup;
    bool selfhostUpdaterInitialized = false;
    bool showDownloadingPopup = false;
    bool waitingForPermission = false;
    bool gaveUp = false;
    bool downloadFinished = false;
    double downloadedFraction = 0;
};

} // namespace marnavo
