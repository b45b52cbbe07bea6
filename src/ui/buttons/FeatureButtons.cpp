/*
 * Ties buttons to their actions through FeatureButton, whose OnStart subscribes to the click and
 * whose subclasses supply OnClick. Some just open a screen or popup, or reload the game.
 * LikeButton and PhoneRegistryButton also display state: they draw it once at start and again
 * through Refresh when the player or the account reports a change. vkSocialButton stands apart and
 * takes no click here.
 */
#include "ui/buttons/FeatureButtons.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "core/AppController.h"
#include "core/GameManager.h"
#include "core/Toolbox.h"
#include "core/account/Account.h"
#include "core/resources/SoundManager.h"
#include "engine/tween/Animator.h"
#include "engine/widgets/Button.h"
#include "model/Player.h"
#include "net/NetworkManager.h"
#include "net/thrift/LoadRecords.h"
#include "ui/GUIUtils.h"
#include "ui/localization/Localization.h"
#include "ui/popups/BaseConfirmPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void FeatureButton::OnStart() {
    button().Clicked.Add(this, [this] { OnClick(); });
}

Button& FeatureButton::button() const {
    return *node().Get<Button>();
}

void BackToHomeButton::OnClick() {
    _gameManager()->Reload(false);
}

void EnterCodeButton::OnClick() {
    _popupManager()->Add(PopupType::insertInvitation);
}

void InvitationButton::OnClick() {
    _navigator()->Push(ScreenType::club);
}

void RecoveryButton::OnClick() {
    _popupManager()->Add(PopupType::userPass,
                         AnyMap{{"message", "recovery_enter_userpass"}, {"state", "emailOrPhone"}});
}

// The visit's interface may start before the host's city has been read.
void LikeButton::OnStart() {
    // The base version binds the click; without this call the button would do nothing.
    FeatureButton::OnStart();
    Refresh();
    _player()->LoadComplete.Add(this, &LikeButton::Refresh);
}

void LikeButton::OnClick() {
    Player& host = *_player();
    // `liked` is the new state, so the total moves with it: from 10 to 11 on a like, and back to
    // 10 when it is withdrawn.
    const bool liked = !host.didILikeThisCity;
    host.SetLikesReceivedTotal(host.likesReceivedTotal() + (liked ? 1 : -1));
    host.didILikeThisCity = liked;
    Refresh();
    _soundManager()->Play(liked ? "like" : "unlike", AudioType::others, 0.8f, true);

    // The form sends the state now wanted, 1 or 0, rather than a bare request to flip it.
    const StringMap form{{AppConfig::DEF_TARGET_PLAYER_ID, ToString(host.id())}, {"toggle", liked ? "1" : "0"}};
    NetworkManager::SendAPIRequest(this, {.url = AppController::baseURL() + AppConfig::DEF_LIKE_URL,
                                          .content = Toolbox::ConvertDicToKeyValueString(form)});
}

void LikeButton::Refresh() {
    animator->SetFloat("Liked", _player()->didILikeThisCity ? 1 : 0);
    likeText->SetText(false, Localization::GetIntegralNumber(_player()->likesReceivedTotal()));
}

void PhoneRegistryButton::OnStart() {
    FeatureButton::OnStart();
    Refresh();
    Account::instance()->OnPhoneVerified.Add(this, &PhoneRegistryButton::Refresh);
}

void PhoneRegistryButton::OnClick() {
    const AnyMap bundle{{"state", "insertPhone"}, {"overlayEnabled", true}};
    _popupManager()
        ->Add<BaseConfirmPopup>(PopupType::userPass, bundle)
        ->OnAccept.Add(this, &PhoneRegistryButton::Refresh);
}

void PhoneRegistryButton::Refresh() {
    const LoadData& loaded = *Account::instance()->loadedData();
    const std::string registered = Trim(Account::instance()->registeredPhone());
    // Either a registered number or the verified flag of the loaded data is enough. The button
    // then goes dead and shows the masked number, the registered one by preference and the loaded
    // one if that is blank after trimming.
    const bool known = !registered.empty() || loaded.phoneVerified;
    button().SetInteractable(!known);
    if (known)
        insideText->SetText(false,
                            GUIUtils::MaskPhone(registered.empty() ? std::string(loaded.phoneNumber) : registered));
    else
        insideText->SetText(true, "settings_button_phone_registry");
}

void vkSocialButton::OnCreated() {
    LoadingStateHandler::OnCreated();
    node().SetActive(AppController::isDorvanaVersion());
}

} // namespace marnavo
