/*
 * Builds the node trees of four popups and pairs each builder with a template name. A builder adds
 * the popup component to the root, takes a dialog from the skin and stores the widgets it makes in
 * the popup's public Refs. The popups use those Refs unchecked when they open or are accepted, so
 * a widget left out here fails there.
 */
#include "engine/scene/Template.h"
#include "engine/widgets/InputField.h"
#include "session/league/FendaroPopups.h"
#include "session/league/MobileNumberRequestPopup.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

Ref<InputField> Input(Node& body, const std::string& name, std::string_view hint) {
    return skin::InputBox(body, name, hint).Width(760);
}

// Starts without text. The two registration forms hide its node until there is an error; the
// mobile number popup leaves it on and empties the text.
Ref<TextLocalization> ErrorLine(Node& body) {
    const auto line = skin::Label(body, "error");
    line->text().SetColor(skin::color::bad);
    return line;
}

Ref<Button> AcceptButton(Node& parent) {
    return skin::TextButton(parent, "accept", "login_continue").Width(380);
}

void BuildRegisterPhone(Node& root) {
    auto& popup = root.Add<FendaroRegisterPhonePopup>();
    Node& body = skin::PopupDialog(popup, {.title = "fendaro_title"}).body;
    skin::Paragraph(body, "message", "fendaro_register_phone_message");
    popup.input = Input(body, "phone", "hint_phone");
    popup.errorText = ErrorLine(body);
    popup.acceptButton = AcceptButton(body);
}

void BuildCompleteRegistration(Node& root) {
    auto& popup = root.Add<FendaroCompleteRegistrationPopup>();
    Node& body = skin::PopupDialog(popup, {.title = "fendaro_title"}).body;
    // Gets no key here, because Open writes the text with the stored phone number in it.
    popup.verificationText = skin::Paragraph(body, "message");
    popup.verifyInput = Input(body, "code", "hint_code");
    popup.firstnameInput = Input(body, "firstName", "hint_first_name");
    popup.lastnameInput = Input(body, "lastName", "hint_last_name");
    popup.errorText = ErrorLine(body);
    Node& buttons = skin::Row(body, "buttons");
    // Two buttons of 380 take 760 together, the width of an input field, before any spacing in the
    // row.
    popup.retryButton = skin::TextButton(buttons, "retry", "fendaro_change_phone", skin::Tone::lapis).Width(380);
    popup.acceptButton = AcceptButton(buttons);
}

void BuildAfterRegistration(Node& root) {
    auto& popup = root.Add<FendaroAfterRegistrationPopup>();
    Node& body = skin::PopupDialog(popup, {.title = "fendaro_title"}).body;
    skin::Icon(body, "cup", "leaguePoint", 160);
    // Open sets the texts of both this heading and the paragraph below.
    popup.congrats = skin::Label(body, "congrats", {}, skin::Look::heading);
    popup.info = skin::Paragraph(body, "info");
    popup.acceptButton = AcceptButton(body);
}

void BuildMobileNumberRequest(Node& root) {
    auto& popup = root.Add<MobileNumberRequestPopup>();
    // The whole dialog is kept, not just its body, since the popup replaces the title with one
    // from its bundle.
    const skin::Dialog dialog = skin::PopupDialog(popup, {.title = "account_phone"});
    popup.titleText = dialog.title;
    popup.messageText = skin::Paragraph(dialog.body, "message");
    popup.mobileNumberInputField = Input(dialog.body, "phone", "hint_phone");
    popup.errorTextLocalization = ErrorLine(dialog.body);
    popup.acceptButton = AcceptButton(dialog.body);
}

// The second argument is the name the popup's template goes by, so a change here must be matched
// wherever it is asked for.
const Template registerPhone("popups", "fendaroregisterphone_Popup", BuildRegisterPhone);
const Template completeRegistration("popups", "fendarocompleteregistration_Popup", BuildCompleteRegistration);
const Template afterRegistration("popups", "fendaroafterregistration_Popup", BuildAfterRegistration);
const Template mobileNumberRequest("popups", "mobileNumberRequest_Popup", BuildMobileNumberRequest);

} // namespace
} // namespace marnavo
