#pragma once

#include "core/LoadingStateHandler.h"

namespace marnavo {

// Compares the client's version with the thresholds of the rules script, and asks the player to update.
class UpdateManager : public LoadingStateHandler, public Singleton<UpdateManager> {
public:
    // These keep their values across restarts.
    static bool IsUpdateAvailable() { return status().available; }
    static bool IsUpdateForced() { return status().forced; }
    static bool DownloadFinished() { return status().downloadFinished; }
    static double DownloadedFraction() { return status().downloadedFraction; }

    // Whether this market's client fetches its own updates.
    static bool SelfhostUpdateSupported();

    // False when start-up must stop. Fails when a version is malformed.
    Task<bool> CheckClientVersion();
    // However the player answers, the game quits.
    Task<> ShowForceUpdatePopup();
    // True when the player chose to update.
    Task<bool> ShowNoticeUpdatePopup(bool onSplash);
    void UpdateButtonClicked();

private:
    struct Status {
        bool available = false;
        bool forced = false;
        bool downloadFinished = false;
        double downloadedFraction = 0;
    };

    static Status& status();
    static std::string LocalPath();
    static void ClearCache();

    void InitializeSelfhostUpdater(bool showDownloadingPopup);
    void InstallSelfhostedUpdate();
};

} // namespace marnavo
