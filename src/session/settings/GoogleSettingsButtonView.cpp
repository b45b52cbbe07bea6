/*
 * Shows on a button whether the platform's games account is connected, and runs the sign-in. A
 * click locks the button, starts a timer and subscribes to the result before it calls
 * Authenticate. The result or the timer, whichever comes first, leads back to ShowAppearance,
 * which stops the timer and redraws.
 */
#include "session/settings/GoogleSettingsButtonView.h"

#include "core/GameManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "platform/Platform.h"
#include "session/SocialManager.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

constexpr Seconds longestWait = 4s;

const char* ServiceNameKey() {
    switch (Platform::instance().device().kind) {
    case PlatformKind::android: return "settings_button_google";
    case PlatformKind::ios: return "settings_button_game_center";
    case PlatformKind::desktop: break;
    }
    return "settings_button_windows";
}

} // namespace

void GoogleSettingsButtonView::OnStart() {
    connectionBtn->Clicked.Add(this, &GoogleSettingsButtonView::ToggleGPlusConnect);
    ShowAppearance();
}

void GoogleSettingsButtonView::ShowAppearance() {
    watchdog.Cancel();
    // Once true it stays true for this view, even if SocialManager later says otherwise.
    authenticated = authenticated || SocialManager::authenticated();
    outsideText->SetText(true, ServiceNameKey());
    insideText->SetText(true, authenticated ? "settings_button_connected" : "settings_button_disconnected");
    buttonImage->SetColor(authenticated ? connectColor : diconnectColor);
    connectionBtn->SetInteractable(!authenticated);
    waitingImg->SetActive(false);
}

void GoogleSettingsButtonView::ToggleGPlusConnect() {
    connectionBtn->SetInteractable(false);
    waitingImg->SetActive(true);
    // Without an answer in 4 seconds the button is given back. The subscription stays, so a late
    // result is still handled.
    watchdog = After(longestWait, [this] { ShowAppearance(); });
    // After a timeout the old subscription may still be there; a second one would handle the
    // result twice.
    SocialManager::AuthenticationFinished.AddIfAbsent(this,
                                                      &GoogleSettingsButtonView::SocialManager_AuthenticationFinished);
    _socialManager()->Authenticate(true, false);
}

void GoogleSettingsButtonView::SocialManager_AuthenticationFinished(const Events::SocialEventArgs& args) {
    SocialManager::AuthenticationFinished.RemoveAll(this);
    SocialManager::TellIfFailed(args);
    if (args.resultType == SocialManager::ResultType::duplicatedAccount)
        authenticated = true;
    else if (args.resultType == SocialManager::ResultType::loadExistUserAccepted)
        _gameManager()->Reload(false);
    ShowAppearance();
}

} // namespace marnavo
