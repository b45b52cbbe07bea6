/*
 * Declares a popup whose methods fall into two groups: those that show the view of the current
 * state, and those that send what was typed and handle the answers. Both work on the same state,
 * which decides what accept and cancel do. The input fields keep their text when the view changes,
 * and some requests rely on this to read what was typed a view earlier.
 */
#pragma once

#include "base/Clock.h"
#include "core/events/Events.h"
#include "session/UserFailure.h"
#include "ui/lists/ListEvent.h"
#include "ui/popups/BaseConfirmPopup.h"

namespace marnavo {

class FadingText;
class InputField;
class TextLocalization;
struct NetworkResult;

// Every dialogue about the account, as ten views of one popup. Its bundle: "state", the name of the first view, and
// "item", which comes back with the accept of an e-mail address.
class UserPassPopup : public BaseConfirmPopup {
public:
    // Open looks these names up from the bundle's text, so renaming one breaks the callers that
    // pass it.
    MARNAVO_NESTED_ENUM(States, userPass, restoreKey, recoverPass, selectName, insertEmail, emailOrPhone,
                        phoneConfirmationCode, emailConfirmationCode, insertPhone, insertPhoneConfirmation);

    Ref<TextLocalization> titleText;
    Ref<TextLocalization> messageText;
    Ref<FadingText> errorTextLocalization;
    Color errorColor{1, 0, 0, 1};
    // For messages that are not errors, such as the notice that a recovery mail is on its way.
    Color noticeColor;
    Ref<Node> waitingImage;
    Ref<Node> cancelButtonCloseIcon;
    Ref<Node> cancelButtonBackIcon;

    Ref<InputField> usernameInputField;
    Ref<InputField> passwordInputField;
    Ref<InputField> restoreInputField;
    // Shared by recoverPass and insertEmail.
    Ref<InputField> recoveryEmailInputField;
    // Read again by VerifyPhone after its own view has gone.
    Ref<InputField> recoveryPhoneInputField;
    // Keeps the address or number that a code was sent to, which the sign-in with that code reads
    // again.
    Ref<InputField> emailOrPhoneInputField;
    Ref<InputField> confirmationCodeInputField;
    Ref<InputField> stationNameInputField;
    Ref<ListUI> suggestionsList;

    Ref<Button> restoreButton;
    Ref<Button> passwordRecoveryButton;
    Ref<Button> useGameCenterButton;
    Ref<Button> usePasswordButton;
    // Shown in the three views that ask for a code; either the button or the countdown is visible
    // in it.
    Ref<Node> resendCodeContainer;
    Ref<Button> resendCodeButton;
    Ref<TextLocalization> resendCodeInSecondsText;

    States currentState() const { return state; }
    void SetCurrentState(States value);

    void Open(const Any& data) override;
    void Closed() override;
    void AcceptButton_clicked() override;
    void CancelButton_clicked() override;

protected:
    void SetUpButtons() override;

private:
    // UserPassPopup.cpp: what is shown
    std::vector<Ref<InputField>> inputFields() const;
    void ShowControlsOfState();
    void ReadResendDelay();
    void ShowResendCountdown();
    void Result(const std::string& key, bool isError = true);
    void SetEnableButtons(bool isInteractable);
    void SuggestionsList_Change(const ListEvent::ListChangeEventArgs& args);

    // UserPassPopupRequests.cpp: what is sent, and what comes of it
    void SignInWithPassword();
    void SignInWithRestoreCode();
    void SignInWithConfirmationCode();
    void RecoverPassword();
    void SelectName();
    void RegisterEmail();
    Task<> SendConfirmationCode();
    Task<> RegisterPhone();
    Task<> VerifyPhone();
    void ResendCode();
    void SignInWithGameCenter_Click();

    // Handles both OnLoadPlayerSuccess and OnRestoreSuccess.
    void UserManager_SignedIn();
    void UserManager_OnSendPlayerInfo();
    void UserManager_OnPasswordRecoveryInfo();
    void UserManager_OnEmailRegistered();
    // `result` is null when no answer came, and is then treated as status 500.
    void UserManager_OnFailure(UserFailure type, const NetworkResult* result);
    void ShowSuggestions(const std::string& reply);
    void SocialManager_AuthenticationFinished(const Events::SocialEventArgs& args);

    States state = States::userPass;
    Any item;
    // The name that the server was last asked for.
    std::string requestedName;
    // Set when a code has gone to a phone, not for one sent by e-mail.
    WallTime lastPhoneConfirmationSentDate;
    // Holds until Open reads the script's constant.
    Seconds timeDiffBetweenPhoneConfirmations = 120s;
};

} // namespace marnavo
