#pragma once

#include "core/events/ChatEvent.h"
#include "hud/indicators/Indicator.h"
#include "ui/screens/ScreenEvent.h"

namespace marnavo {

class Button;

// The HUD's way into the tribe screen, which tells the player the level it opens at until then.
class TribeButton : public LoadingStateHandler {
public:
    Ref<Button> button;
    int tribeUnlockLevel = 0;

protected:
    Task<> OnMapLoaded() override;

private:
    void OnLelvelUp_SetListenerHandler();
    void ClickListener_ShowLog();
    void ClickListener_ShowTribe();
};

// The count of tribe lines that the player has not seen, on the tribe button. It does not count while the tribe
// screen is open.
class TribeIndicator : public Indicator {
public:
    Ref<Node> notification;

    // The lines after the last one of `seenIds` that `chatIds` holds, or all of them when it holds none.
    static int UnreadCount(const std::vector<std::string>& seenIds, const std::vector<std::string>& chatIds);

protected:
    Task<> OnMapLoaded() override;
    void OnDestroyed() override;

private:
    void Listen(bool listening);
    void Navigator_OnPush(Navigator* sender, const ScreenEvent::Args& args);
    void Navigator_OnPop(Navigator* sender, const ScreenEvent::Args& args);
    void TribeChat_NotificationChanged(const ChatEvent::ChatNotificationArgs& args);
    void Count(const std::vector<std::string>& chatIds);
};

} // namespace marnavo
