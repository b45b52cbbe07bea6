#pragma once

#include "ui/popups/BaseConfirmPopup.h"

// The three steps into the league for players who register a phone number with their name.
namespace marnavo {

class InputField;
class TextLocalization;
struct NetworkResult;

// What the two forms share: a line for errors, and one request at a time.
class FendaroFormPopup : public BaseConfirmPopup {
public:
    Ref<TextLocalization> errorText;

    void Open(const Any& data) override;

protected:
    void ShowError(const std::string& key);
    // True for an answer of 200. A refusal is shown, with `invalidKey` for a 400.
    Task<bool> Submit(std::string path, StringMap form, std::string invalidKey);
};

class FendaroRegisterPhonePopup : public FendaroFormPopup {
public:
    Ref<InputField> input;

    void AcceptButton_clicked() override { RegisterPhone(); }

private:
    Task<> RegisterPhone();
};

class FendaroCompleteRegistrationPopup : public FendaroFormPopup {
public:
    Ref<Button> retryButton;
    Ref<InputField> verifyInput;
    Ref<InputField> firstnameInput;
    Ref<InputField> lastnameInput;
    Ref<TextLocalization> verificationText;

    void Open(const Any& data) override;
    void AcceptButton_clicked() override { CompleteRegistration(); }

protected:
    void SetUpButtons() override;

private:
    Task<> CompleteRegistration();
};

class FendaroAfterRegistrationPopup : public BaseConfirmPopup {
public:
    Ref<TextLocalization> congrats;
    Ref<TextLocalization> info;

    void Open(const Any& data) override;
    void AcceptButton_clicked() override;
};

} // namespace marnavo
