/*
 * Checks what was typed in the current view, sends it, and turns the answer into a message, a new
 * view or a reload. Signing in, recovering a password, and registering a name or address go
 * through UserManager's events, with the handler subscribed before the call and failures gathered
 * in UserManager_OnFailure. Requesting a code and registering or verifying a phone are coroutines
 * that deal with their errors on the spot. The controls are locked while these requests run, so
 * each outcome that keeps the popup open must unlock them.
 */
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/GameManager.h"
#include "core/Toolbox.h"
#include "core/training/Training.h"
#include "engine/widgets/InputField.h"
#include "model/Player.h"
#include "net/thrift/EventRecords.h"
#include "session/SocialManager.h"
#include "session/UserManager.h"
#include "session/account/ModeratorPassword.h"
#include "session/account/UserPassPopup.h"
#include "ui/alerts/LogManager.h"
#include "ui/lists/ListUI.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

constexpr int longestName = 20;

// The server may answer with a status for which the catalog has no words.
std::string KeyForStatus(std::string_view pattern, int status, const std::string& fallback) {
    // For the pattern "response_{0}" and status 409 the key is response_409; if the catalog lacks
    // it, the fallback is shown.
    const std::string key = Format(pattern, status);
    return Localization::instance()->HasValueForKey(key) ? key : fallback;
}

} // namespace

void UserPassPopup::SignInWithPassword() {
    const std::string username = usernameInputField->text();
    const std::string password = passwordInputField->text();
    if (username.empty())
        return Result("must_enter_name");
    if (password.empty())
        return Result("invalid_password");

    const AppConfig& config = AppController::appConfig();
    // Decided on the device, without a request. Any other pair, including the moderator's name
    // with a different password, goes on to the server as a normal sign-in.
    if (username == config.moderator_user && MatchesModeratorPassword(password, config.moderator_pass)) {
        _appController()->moderatorMode = true;
        return Result("moderator_mode_enabled");
    }
    SetEnableButtons(false);
    // The subscription outlives a failed attempt, so a plain Add would make a second try reload
    // the game twice.
    _userManager()->OnLoadPlayerSuccess.AddIfAbsent(this, &UserPassPopup::UserManager_SignedIn);
    _userManager()->Load(password, username);
}

void UserPassPopup::SignInWithRestoreCode() {
    if (restoreInputField->text().empty())
        return Result("must_enter_code");
    SetEnableButtons(false);
    _userManager()->OnRestoreSuccess.AddIfAbsent(this, &UserPassPopup::UserManager_SignedIn);
    _userManager()->RestoreAccount(restoreInputField->text());
}

void UserPassPopup::SignInWithConfirmationCode() {
    const std::string code = confirmationCodeInputField->text();
    if (code.empty())
        return Result("must_enter_confirmation_code");
    // Typed in the emailOrPhone view, whose field is hidden by now but keeps its text. The state
    // tells which kind it was: in phoneConfirmationCode it goes out as the phone, and the e-mail
    // stays empty.
    const std::string contact = Trim(emailOrPhoneInputField->text());
    const bool byPhone = state == States::phoneConfirmationCode;
    SetEnableButtons(false);
    _userManager()->OnRestoreSuccess.AddIfAbsent(this, &UserPassPopup::UserManager_SignedIn);
    _userManager()->LoadAccountWithConfirmationCode(byPhone ? "" : contact, byPhone ? contact : "", code);
}

void UserPassPopup::UserManager_SignedIn() {
    UserManager::NoteSignIn();
    // Reloads into the player that has just been loaded, unlike the games account's way in, which
    // calls Reload.
    _gameManager()->ReloadToInGameLoadedPlayer();
}

void UserPassPopup::RecoverPassword() {
    if (!Toolbox::ValidateEmailAddress(recoveryEmailInputField->text()))
        return Result("invalid_email");
    SetEnableButtons(false);
    _userManager()->OnPasswordRecoveryInfo.AddIfAbsent(this, &UserPassPopup::UserManager_OnPasswordRecoveryInfo);
    _userManager()->RecoverPassword(recoveryEmailInputField->text());
}

void UserPassPopup::UserManager_OnPasswordRecoveryInfo() {
    Result("recovery_email_done", false);
}

void UserPassPopup::SelectName() {
    // Kept because the success event carries no name; UserManager_OnSendPlayerInfo gives this one
    // to the player.
    requestedName = stationNameInputField->text();
    // Without a server there is no answer to wait for, so the success handler is called directly.
    if (AppController::connection() == Connection::serverLess) {
        UserManager_OnSendPlayerInfo();
        return Training::instance()->OnStepFinished("signup");
    }
    if (requestedName.empty())
        return Result("must_enter_name");
    // Counted in UTF-16 units, so a character outside the basic plane, such as most emoji, counts
    // as two. A name of 20 units passes and one of 21 does not.
    if (Utf16Length(requestedName) > longestName)
        return Result("name_too_long");
    SetEnableButtons(false);
    _userManager()->OnSendPlayerInfo.AddIfAbsent(this, &UserPassPopup::UserManager_OnSendPlayerInfo);
    _userManager()->SelectName(requestedName);
}

void UserPassPopup::UserManager_OnSendPlayerInfo() {
    _player()->SetPlayerName(requestedName);
    SetEnableButtons(true);
    // The base version must be named here: this class's own override would see selectName and send
    // the name again.
    BaseConfirmPopup::AcceptButton_clicked();
}

void UserPassPopup::RegisterEmail() {
    const std::string email = Trim(recoveryEmailInputField->text());
    if (!Toolbox::ValidateEmailAddress(email))
        return Result("invalid_email");
    SetEnableButtons(false);
    CallAcceptEvent(item);
    _userManager()->OnEmailRegistered.AddIfAbsent(this, &UserPassPopup::UserManager_OnEmailRegistered);
    _userManager()->RegisterEmail(email);
}

void UserPassPopup::UserManager_OnEmailRegistered() {
    SetEnableButtons(true);
    // As with the name, the base version; the override would register the address a second time.
    BaseConfirmPopup::AcceptButton_clicked();
    _popupManager()->Add(PopupType::confirmList, AnyMap{{"title", "email_received_notice_title"},
                                                        {"message", "email_received_notice_message"},
                                                        {"buttons", AnyList{"email_received_notice_button"}}});
}

Task<> UserPassPopup::SendConfirmationCode() {
    const std::string contact = Trim(emailOrPhoneInputField->text());
    // The address test comes first, and whatever fails it must pass as a phone number. The result
    // also decides which field is sent and which code view follows.
    const bool isEmail = Toolbox::ValidateEmailAddress(contact);
    if (!isEmail && !Toolbox::IsValidPhoneNumber(contact))
        co_return Result("invalid_email_or_phone");

    Ulvlogger::LogDebug(isEmail ? "email" : "PhoneNumber");
    SetEnableButtons(false);
    try {
        const Task<bool> request = isEmail ? _userManager()->RequestConfirmationCode(contact, std::nullopt)
                                           : _userManager()->RequestConfirmationCode(std::nullopt, contact);
        // A refusal is thrown so that it shares the log line and the message of a failed request.
        if (!co_await request)
            throw std::runtime_error("The server sent no code");
    } catch (const std::exception& error) {
        Ulvlogger::LogErrorFormat("SendEmailConfirmationCode threw exception: {0}", Describe(error));
        co_return Result("email_phone_code_send_failed");
    }
    // Must come before SetCurrentState, which draws the countdown from this date. Set afterwards,
    // the resend button would show until the next pulse.
    if (!isEmail)
        lastPhoneConfirmationSentDate = Clock::Now();
    SetCurrentState(isEmail ? States::emailConfirmationCode : States::phoneConfirmationCode);
    SetEnableButtons(true);
}

Task<> UserPassPopup::RegisterPhone() {
    const std::string phone = Trim(recoveryPhoneInputField->text());
    if (!Toolbox::IsValidPhoneNumber(phone))
        co_return Result("invalid_phone_number");
    SetEnableButtons(false);
    try {
        const int status = co_await _userManager()->RegisterPhone(phone);
        // Status 409, for instance, looks for insert_phone_failed_409 and falls back to
        // insert_phone_error.
        if (status != HttpStatus::OK)
            co_return Result(KeyForStatus("insert_phone_failed_{0}", status, "insert_phone_error"));
        // Set before the change of view for the same reason as in SendConfirmationCode: the
        // countdown is drawn there.
        lastPhoneConfirmationSentDate = Clock::Now();
        SetCurrentState(States::insertPhoneConfirmation);
        SetEnableButtons(true);
    } catch (const std::exception& error) {
        Result("insert_phone_error");
        Ulvlogger::LogError(Describe(error));
    }
}

Task<> UserPassPopup::VerifyPhone() {
    const std::string code = Trim(confirmationCodeInputField->text());
    if (code.empty())
        co_return Result("must_enter_confirmation_code");
    SetEnableButtons(false);
    try {
        // The number comes from the field of the view before, which keeps its text while hidden.
        const int status = co_await _userManager()->VerifyPhone(Trim(recoveryPhoneInputField->text()), code);
        if (status != HttpStatus::OK)
            co_return Result(KeyForStatus("confirmation_code_failed_{0}", status, "confirmation_code_error"));
        SetEnableButtons(true);
        Close();
    } catch (const std::exception& error) {
        Result("confirmation_code_error");
        Ulvlogger::LogError(Describe(error));
    }
}

// Repeats the request that led to the current view, with the contact still held in its field.
// insertPhoneConfirmation belongs to linking a phone, the other two code views to signing in. On
// success the same view is entered again, and for a phone the countdown starts anew.
void UserPassPopup::ResendCode() {
    if (state == States::insertPhoneConfirmation)
        RegisterPhone();
    else
        SendConfirmationCode();
}

void UserPassPopup::UserManager_OnFailure(UserFailure type, const NetworkResult* result) {
    // A missing result counts as 500, so the branch for Conflict below, which reads result->data,
    // is reached only with a real result.
    const int status = result ? result->response : HttpStatus::InternalServerError;
    // Gives response_404_recoverPassword or response_404_confirmationCode. There is no fallback
    // here, so the catalog must hold both keys.
    if (status == HttpStatus::NotFound &&
        (type == UserFailure::recoverPassword || type == UserFailure::confirmationCode))
        return Result(Format("response_{0}_{1}", status, EnumName(type)));
    if (status == HttpStatus::NotAcceptable && type == UserFailure::registerEmail)
        return Result("invalid_email");
    // No return here: the suggestions appear, and the message for the status is still shown below,
    // which also unlocks the controls.
    if (status == HttpStatus::Conflict && type == UserFailure::selectName)
        ShowSuggestions(result->data);
    Result(KeyForStatus("response_{0}", status, "response_500"));
}

void UserPassPopup::ShowSuggestions(const std::string& reply) {
    try {
        const std::vector<std::string> names = Decode<NetworkResultData>(reply)->suggestions;
        // An empty list of names hides the control instead of showing it blank.
        suggestionsList->node().SetActive(!names.empty());
        suggestionsList->SetData(names);
    } catch (const WireError& error) {
        // A reply that can't be decoded costs the player the suggestions, not the error message,
        // which the caller shows afterwards.
        Ulvlogger::LogWarning("The suggested names can't be read: " + Describe(error));
    }
}

void UserPassPopup::SignInWithGameCenter_Click() {
    // Repeated taps before an answer still leave one subscription, and the handler removes it when
    // the answer comes.
    SocialManager::AuthenticationFinished.AddIfAbsent(this, &UserPassPopup::SocialManager_AuthenticationFinished);
    _socialManager()->Authenticate(true, true);
}

void UserPassPopup::SocialManager_AuthenticationFinished(const Events::SocialEventArgs& args) {
    SocialManager::AuthenticationFinished.RemoveAll(this);
    SocialManager::TellIfFailed(args);
    // A duplicated account is answered with a notice and an accepted existing user with a reload.
    // Any other outcome leaves the popup open in its view, so the player can try another way in.
    if (args.resultType == SocialManager::ResultType::duplicatedAccount)
        LogManager::instance()->Alert("gamecenter_login_same_user", LogManager::Type::info, {},
                                      LogManager::AlertPosition::top);
    else if (args.resultType == SocialManager::ResultType::loadExistUserAccepted) {
        UserManager::NoteSignIn();
        _gameManager()->Reload(false);
    }
}

} // namespace marnavo
