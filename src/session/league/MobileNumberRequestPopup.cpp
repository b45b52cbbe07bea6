/*
 * Accepts a mobile number in one form, eleven characters beginning with 09, and stores it on the
 * device. Opening fills the field with the number stored before; accepting completes the input,
 * checks it and stores it.
 */
#include "session/league/MobileNumberRequestPopup.h"

#include "base/Strings.h"
#include "engine/widgets/InputField.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

constexpr int numberLength = 11;

} // namespace

void MobileNumberRequestPopup::Open(const Any& data) {
    BaseConfirmPopup::Open(data);
    ReadText("title", titleString);
    ReadText("message", messageString);
    ReadText("emptyError", errorMessageEmptyString);
    ReadText("invalidError", errorMessageInvalidString);
    titleText->SetText(true, titleString);
    messageText->SetText(true, messageString);
    errorTextLocalization->SetText(false, "");
    mobileNumberInputField->SetText(Platform::instance().preferences().GetString(numberKey));
}

void MobileNumberRequestPopup::AcceptButton_clicked() {
    std::string number = mobileNumberInputField->text();
    // Adds a leading zero that was left out: 9120000000, ten long, becomes 09120000000. An empty
    // field passes through unchanged to the next test.
    if (number.starts_with('9') && Utf16Length(number) == numberLength - 1)
        number.insert(0, "0");
    if (number.empty())
        return errorTextLocalization->SetText(true, errorMessageEmptyString);
    if (!number.starts_with("09") || Utf16Length(number) != numberLength)
        return errorTextLocalization->SetText(true, errorMessageInvalidString);

    // Stored ahead of the base handling, so that whatever it sets off finds the new number.
    Platform::instance().preferences().SetString(numberKey, number);
    BaseConfirmPopup::AcceptButton_clicked();
}

} // namespace marnavo
