/*
 * Lets the player go on to a name and password popup or sign in with the platform's games account.
 * For the latter it subscribes to SocialManager's shared event, starts the authentication and
 * waits for the handler to be called. The game is reloaded from that handler, and only when the
 * player accepted an existing user.
 */
#include "session/account/RestorePopup.h"

#include "core/GameManager.h"
#include "engine/widgets/Image.h"
#include "platform/Platform.h"
#include "session/SocialManager.h"
#include "session/UserManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void RestorePopup::OnStart() {
    const bool android = Platform::instance().device().kind == PlatformKind::android;
    oauthText->SetText(false, android ? "Google Play" : "Game Center");
    oauthImage->SetSprite(android ? gpImage : gcImage);
}

void RestorePopup::LoadByUsername() {
    _popupManager()->Add(PopupType::userPass);
}

void RestorePopup::LoadByGamesAccount() {
    // An earlier tap may still be waiting for its answer; without this, one answer would run two
    // handlers.
    SocialManager::AuthenticationFinished.RemoveAll(this);
    SocialManager::AuthenticationFinished.Add(this, [this](const Events::SocialEventArgs& args) {
        SocialManager::AuthenticationFinished.RemoveAll(this);
        SocialManager::TellIfFailed(args);
        // Other outcomes leave the popup and the running game as they are.
        if (args.resultType == SocialManager::ResultType::loadExistUserAccepted) {
            UserManager::NoteSignIn();
            _gameManager()->Reload(false);
        }
    });
    _socialManager()->Authenticate(true, true);
}

} // namespace marnavo
