#pragma once

#include "core/LoadingStateHandler.h"

namespace marnavo {

// Compares the client's version with the thresholds of the rules script, and asks the player to update.
class UpdateManager : public LoadingStateHandler, public Singleton<UpdateManager> {
public:
    // These keep their values across restarts.
    static bool IsUpdateAvailable() { return status().available; }
    static bool IsUpdateForced() { return status().forced; }
    static bool DownloadFinished();
    static double DownloadedFraction();

    // Whether this market's client fetches its own updates.
    static bool SelfhostUpdateSupported();

    // False when start-up must stop. Fails when a version is malformed.
    Task<bool> CheckClientVersion();
    // However the player answers, the game quits.
    Task<> ShowForceUpdatePopup();
    // True when the player chose to update.
    Task<bool> ShowNoticeUpdatePopup(bool onSplash);
    void UpdateButtonClicked();

protected:
    Task<> OnLoaderKilled() override;
    void OnApplicationPause(bool paused) override;

private:
    struct Status {
        bool available = false;
        bool forced = false;
    };

    static Status& status();
};

} // namespace marnavo
