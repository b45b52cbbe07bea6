#pragma once

#include "base/Clock.h"
#include "hud/indicators/Indicator.h"

namespace marnavo {

class Button;
class IAdsService;

// The HUD's offer of gems for a rewarded video. It shows only in its level window, with a video loaded, within the
// device's daily count and while the server still pays for videos today. It hides its own object, and its checks
// go on while it is hidden.
class GiftIndicator : public Indicator {
public:
    Ref<Button> button;

    // How many gems the last finished video paid.
    int gemCount = 0;

    void checkButtonAvailability();
    // The server's count of the videos that it still pays for today.
    Task<int> CheckLimitAds();

protected:
    Task<> OnLoaderKilled() override;
    void Indicator_OnLevelupCheck() override;

private:
    Task<> CheckAvailability();
    int GetGemRewardCountFromScript();
    void ClickListener_ShowVideo();
    void OnAdResultListener(bool isCompleted);
    Task<> PayReward();
    void SendRewardToServer();
    void OnRewardVideoBecomeAvailable(IAdsService* sender);

    // The button may not be offered before this time.
    WallTime minButtonAvailableTime{};
    Task<> checking;
};

} // namespace marnavo
