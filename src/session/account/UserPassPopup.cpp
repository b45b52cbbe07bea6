/*
 * Runs the popup as a state machine. SetCurrentState stores the state, takes its texts and back
 * link from ViewOf, and shows the controls that belong to it. Open picks the first state, empties
 * the fields and subscribes to failures, suggestions and the second pulse, which Closed undoes.
 * Accept starts the request of the current state, whose outcome returns through Result, a new
 * state or an event; cancel follows the back link or closes the popup.
 */
#include "session/account/UserPassPopup.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/time/TimeManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "rules/ScriptEngine.h"
#include "session/UserManager.h"
#include "ui/lists/ListUI.h"
#include "ui/text/FadingText.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

using States = UserPassPopup::States;
using enum UserPassPopup::States;

struct View {
    const char* title;
    // Null keeps the message of the view before.
    const char* message;
    // Where the back button leads. Without one it closes the popup.
    std::optional<States> back;
};

// Back links can chain: from recoverPass the first press leads to userPass, the second to
// emailOrPhone, and the third closes the popup.
View ViewOf(States state) {
    switch (state) {
    case userPass: return {"restore_title", "recovery_enter_userpass", emailOrPhone};
    case restoreKey: return {"restore_title", "restore_key_message", userPass};
    case recoverPass: return {"restore_title", "recover_pass_message", userPass};
    case selectName: return {"account_name_title", "enter_station_name"};
    case insertEmail: return {"account_title", "popup_insert_email_message"};
    case emailOrPhone: return {"restore_title", "email_or_phone_text"};
    case phoneConfirmationCode:
    case emailConfirmationCode: return {"restore_title", "confirmation_code_text", emailOrPhone};
    case insertPhone: return {"account_title", "popup_insert_phone"};
    // The one view without a message of its own, so the text of the view before stays. There is no
    // default case, which lets the compiler warn when a new state is forgotten here.
    case insertPhoneConfirmation: break;
    }
    return {"account_title", nullptr};
}

} // namespace

void UserPassPopup::SetUpButtons() {
    BaseConfirmPopup::SetUpButtons();
    WhenClicked(usePasswordButton, [this] { SetCurrentState(userPass); });
    WhenClicked(passwordRecoveryButton, [this] { SetCurrentState(recoverPass); });
    WhenClicked(restoreButton, [this] { SetCurrentState(restoreKey); });
    WhenClicked(useGameCenterButton, [this] { SignInWithGameCenter_Click(); });
    WhenClicked(resendCodeButton, [this] { ResendCode(); });
}

void UserPassPopup::Open(const Any& data) {
    BaseConfirmPopup::Open(data);
    std::string firstView;
    ReadText("state", firstView);
    // A name that matches no state keeps the state from last time, which is userPass when the
    // popup has not been used yet.
    SetCurrentState(ParseEnum<States>(firstView).value_or(state));
    if (bundle.Has("item"))
        item = bundle["item"];
    // Hidden fields are emptied too, because later views read text that was typed in earlier ones.
    for (const Ref<InputField>& field : inputFields())
        field->SetText("");
    // The popup may have been closed while a request still held its controls locked.
    SetEnableButtons(true);
    ReadResendDelay();

    _userManager()->OnFailure.AddIfAbsent(this, &UserPassPopup::UserManager_OnFailure);
    suggestionsList->Change.Add(this, &UserPassPopup::SuggestionsList_Change);
    _timeManager()->SecondPulse.Add(this, &UserPassPopup::ShowResendCountdown);
}

// The subscriptions to a success stay: a sign-in that succeeds after the popup has closed must still reload the game.
void UserPassPopup::Closed() {
    BaseConfirmPopup::Closed();
    _userManager()->OnFailure.RemoveAll(this);
    suggestionsList->Change.RemoveAll(this);
    _timeManager()->SecondPulse.RemoveAll(this);
}

void UserPassPopup::SetCurrentState(States value) {
    state = value;
    if (state == selectName)
        suggestionsList->Invalidate(true);
    const View view = ViewOf(state);
    titleText->SetText(true, view.title);
    if (view.message)
        messageText->SetText(true, view.message);
    // An old error goes away with its view, so a message for the new view has to be shown after
    // this call.
    errorTextLocalization->node().SetActive(false);
    ShowControlsOfState();
    // Drawn at once, since the next pulse may be up to a second away.
    ShowResendCountdown();
}

void UserPassPopup::ShowControlsOfState() {
    // True when the current state is one of those listed.
    const auto in = [this](auto... states) { return ((state == states) || ...); };
    const bool asksForCode = in(phoneConfirmationCode, emailConfirmationCode, insertPhoneConfirmation);

    usernameInputField->node().SetActive(in(userPass));
    passwordInputField->node().SetActive(in(userPass));
    passwordRecoveryButton->node().SetActive(in(userPass));
    restoreInputField->node().SetActive(in(restoreKey));
    recoveryEmailInputField->node().SetActive(in(recoverPass, insertEmail));
    recoveryPhoneInputField->node().SetActive(in(insertPhone));
    stationNameInputField->node().SetActive(in(selectName));
    // Hidden in every view, selectName included; ShowSuggestions reveals it when the server has
    // names to offer.
    suggestionsList->node().SetActive(false);
    confirmationCodeInputField->node().SetActive(asksForCode);
    resendCodeContainer->SetActive(asksForCode);

    emailOrPhoneInputField->node().SetActive(in(emailOrPhone));
    usePasswordButton->node().SetActive(in(emailOrPhone));
    useGameCenterButton->node().SetActive(in(emailOrPhone));
    // Signing in with a restore key is offered in development mode alone.
    restoreButton->node().SetActive(in(emailOrPhone) && AppController::developmentMode());

    // The choice of a name has no cancel button.
    cancelButton->node().SetActive(!in(selectName));
    cancelButtonCloseIcon->SetActive(in(emailOrPhone));
    cancelButtonBackIcon->SetActive(!in(emailOrPhone));
}

// Does not call the base version. The handlers for a chosen name and a registered address call
// that one themselves, once the server has agreed.
void UserPassPopup::AcceptButton_clicked() {
    switch (state) {
    case userPass: SignInWithPassword(); break;
    case restoreKey: SignInWithRestoreCode(); break;
    case recoverPass: RecoverPassword(); break;
    case selectName: SelectName(); break;
    case insertEmail: RegisterEmail(); break;
    case emailOrPhone: SendConfirmationCode(); break;
    case phoneConfirmationCode:
    case emailConfirmationCode: SignInWithConfirmationCode(); break;
    case insertPhone: RegisterPhone(); break;
    case insertPhoneConfirmation: VerifyPhone(); break;
    }
}

void UserPassPopup::CancelButton_clicked() {
    if (const std::optional<States> back = ViewOf(state).back)
        SetCurrentState(*back);
    else
        BaseConfirmPopup::CancelButton_clicked();
}

// Open empties these fields and SetEnableButtons locks them. A new field must be added here, or it
// would keep its old text and stay editable during a request.
std::vector<Ref<InputField>> UserPassPopup::inputFields() const {
    return {usernameInputField,      passwordInputField,     restoreInputField,          recoveryEmailInputField,
            recoveryPhoneInputField, emailOrPhoneInputField, confirmationCodeInputField, stationNameInputField};
}

void UserPassPopup::ReadResendDelay() {
    const std::string constant = _scriptEngine()->GetConstant("SMS_RESEND_MIN_DELAY");
    // If the constant is no number, the delay in use stays, 120 seconds to begin with.
    if (const std::optional<double> seconds = ParseDouble(constant))
        timeDiffBetweenPhoneConfirmations = Seconds(*seconds);
    else
        Ulvlogger::LogWarningFormat("Couldn't read SMS_RESEND_MIN_DELAY from script: {0}", constant);
}

// Only a code sent to a phone has to be waited for.
void UserPassPopup::ShowResendCountdown() {
    // With a delay of 120 seconds and a code sent 45 seconds ago, 75 are left. The cast below
    // drops fractions, so the last second reads 0 before the button returns.
    const Seconds left = timeDiffBetweenPhoneConfirmations - (Clock::Now() - lastPhoneConfirmationSentDate);
    const bool waiting = (state == phoneConfirmationCode || state == insertPhoneConfirmation) && left >= 0s;
    // The button is hidden rather than disabled, because SetEnableButtons switches its
    // interactable flag independently of the countdown.
    resendCodeButton->node().SetActive(!waiting);
    resendCodeInSecondsText->node().SetActive(waiting);
    if (waiting)
        resendCodeInSecondsText->SetText(true, "resend_confirmation_code_in_seconds", static_cast<int>(left.count()));
}

// Also ends a request: it unlocks the controls, so a method that locked them can simply return
// through here.
void UserPassPopup::Result(const std::string& key, bool isError) {
    errorTextLocalization->node().SetActive(true);
    TextLocalization& line = *errorTextLocalization->node().Get<TextLocalization>();
    line.text().SetColor(isError ? errorColor : noticeColor);
    line.SetText(true, key);
    errorTextLocalization->StartFading();
    SetEnableButtons(true);
}

// Locking keeps a second tap on accept from sending the same request again while the first is out.
void UserPassPopup::SetEnableButtons(bool isInteractable) {
    for (const Ref<Button>& button :
         {acceptButton, cancelButton, restoreButton, usePasswordButton, resendCodeButton, passwordRecoveryButton})
        button->SetInteractable(isInteractable);
    for (const Ref<InputField>& field : inputFields())
        field->SetInteractable(isInteractable);
    waitingImage->SetActive(!isInteractable);
}

void UserPassPopup::SuggestionsList_Change(const ListEvent::ListChangeEventArgs& args) {
    // Only fills the field; the player still has to accept the name, which sends it like a typed
    // one.
    stationNameInputField->SetText(args.selectedItem.ToString());
}

} // namespace marnavo
