/*
 * Shows the masked email address of the account and, until it is verified, lets the player enter
 * one through the userPass popup. Open draws what is known at once and starts CheckVerifiedEmail;
 * the two account events then redraw the button through SetButtonAppearance.
 */
#include "session/account/AccountPopup.h"

#include "base/Strings.h"
#include "core/AppController.h"
#include "engine/widgets/Button.h"
#include "net/thrift/LoadRecords.h"
#include "session/UserManager.h"
#include "ui/GUIUtils.h"
#include "ui/popups/BaseConfirmPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

bool MarketOffersPhoneVerification() {
    return !AppController::isDorvanaVersion() && !AppController::isZovaVersion() &&
           AppController::market() != Market::GooglePlay;
}

// A verified address wins, then the loaded record's, then the one registered since the last
// restart. Trimming makes a record of mere spaces count as empty.
std::string KnownAddress(const UserManager& account) {
    if (account.isEmailVerified())
        return account.registeredEmailVerified();
    const std::string loaded = Trim(account.loadedData()->emailAddress);
    return loaded.empty() ? Trim(account.registeredEmail()) : loaded;
}

} // namespace

void AccountPopup::OnCreated() {
    phoneVerificationButton->SetActive(MarketOffersPhoneVerification());
}

void AccountPopup::OnStart() {
    emailButton->Clicked.Add(this, &AccountPopup::EmailButton_Clicked);
    _userManager()->OnEmailRegistered.Add(this, &AccountPopup::SetButtonAppearance);
    _userManager()->OnVerifiedEmail.Add(this, &AccountPopup::SetButtonAppearance);
}

void AccountPopup::Open(const Any& data) {
    BasePopup::Open(data);
    EnableOverlay();
    SetButtonAppearance();
    _userManager()->CheckVerifiedEmail();
}

void AccountPopup::SetButtonAppearance() {
    const std::string address = KnownAddress(*_userManager());
    // A verified address can't be changed from here.
    emailButton->SetInteractable(!_userManager()->isEmailVerified());
    emailConfirmedText->SetActive(_userManager()->isEmailVerified());
    // The first argument says whether the second is a localization key, so an address is shown as
    // plain text.
    insideEmailText->SetText(address.empty(),
                             address.empty() ? "settings_button_email_registery" : GUIUtils::MaskEmail(address));
}

void AccountPopup::EmailButton_Clicked() {
    const AnyMap request{{"message", "popup_insert_email_message"}, {"state", "insertEmail"}};
    _popupManager()->Add<BaseConfirmPopup>(PopupType::userPass, request)->OnAccept.Add(this, [this] {
        SetButtonAppearance();
        Close();
    });
}

} // namespace marnavo
