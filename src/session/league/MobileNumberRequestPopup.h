#pragma once

#include "ui/popups/BaseConfirmPopup.h"

namespace marnavo {

class InputField;
class TextLocalization;

// Asks for a mobile number. Its bundle: "title", "message", "emptyError" and "invalidError". The opener finds the
// answer in the device's preferences, under `numberKey`.
class MobileNumberRequestPopup : public BaseConfirmPopup {
public:
    static constexpr char numberKey[] = "PlayerMobileNumber";

    Ref<TextLocalization> titleText;
    Ref<TextLocalization> messageText;
    Ref<TextLocalization> errorTextLocalization;
    Ref<InputField> mobileNumberInputField;

    void Open(const Any& data) override;
    void AcceptButton_clicked() override;

private:
    std::string titleString;
    std::string messageString;
    std::string errorMessageEmptyString;
    std::string errorMessageInvalidString;
};

} // namespace marnavo
