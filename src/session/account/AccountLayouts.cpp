/*
 * Builds the node trees of the account popups and gives each popup the parts that it works with.
 * Each main builder adds the popup component to the root first, since the dialog is made from it,
 * then fills the dialog's body and stores the widgets in the popup's fields. The Template
 * constants at the end tie the builders to the names of the popups. Behaviour stays mostly in the
 * popup classes; only the restore popup has its clicks connected here. Labels made with an empty
 * key get their text later.
 */
#include "core/resources/ResourceManager.h"
#include "engine/scene/Template.h"
#include "engine/widgets/InputField.h"
#include "session/account/AccountPopup.h"
#include "session/account/RestorePopup.h"
#include "session/account/SocialAccountLoginPopup.h"
#include "session/account/UserPassPopup.h"
#include "ui/buttons/FeatureButtons.h"
#include "ui/localization/Localization.h"
#include "ui/renderers/BaseButtonRenderer.h"
#include "ui/skin/Skin.h"
#include "ui/text/FadingText.h"

namespace marnavo {
namespace {

using namespace skin;

// Shared by the inputs of the login popup, whose dialog is 1160 wide.
constexpr float fieldWidth = 800;

// A row that shows a player's name as it is.
class SuggestionItemRenderer : public BaseButtonRenderer {
    // The false marks the string as plain text instead of a localization key, so a name that looks
    // like a key is not translated.
    void SetData(const Any& data) override { text->SetText(false, data.ToString()); }
};

// The renderer writes into the label of the button face made here, so a cell needs both.
void BuildSuggestion(Node& cell) {
    cell.Add<SuggestionItemRenderer>().text = MakeButtonFace(cell, {}, Tone::turquoise);
}

// Creates the inputs for all the ways to log in, in one body. None is hidden here, so choosing
// which ones to show is left to the popup.
void BuildInputs(Node& body, UserPassPopup& popup) {
    const auto input = [&](const std::string& name, std::string_view hint) {
        return InputBox(body, name, hint).Width(fieldWidth);
    };
    popup.usernameInputField = input("username", "hint_city_name");
    popup.passwordInputField = input("password", "hint_password");
    // Set on the password alone; the codes below keep the default content type.
    popup.passwordInputField->contentType = InputField::ContentType::password;
    popup.restoreInputField = input("restoreCode", "hint_restore_code");
    popup.recoveryEmailInputField = input("email", "hint_email");
    popup.recoveryPhoneInputField = input("phone", "hint_phone");
    popup.emailOrPhoneInputField = input("emailOrPhone", "hint_email_or_phone");
    popup.confirmationCodeInputField = input("code", "hint_code");
    // Has the same hint as the username input, so only the node name and the field tell the two
    // apart.
    popup.stationNameInputField = input("cityName", "hint_city_name");
    popup.suggestionsList = RowList(body, "suggestions", {.cellSize = {300, touchSize}, .cell = BuildSuggestion});
}

void BuildOtherWays(Node& body, UserPassPopup& popup) {
    Node& resend = Row(body, "resendRow").Height(touchSize);
    // The popup gets the whole row, so that the countdown and the resend button can be shown or
    // hidden together.
    popup.resendCodeContainer = resend;
    popup.resendCodeInSecondsText = Label(resend, "countdown", {}, Look::small).Grow();

    // Gives these buttons one look and a height fit for touch; widths are set per button, as the
    // captions differ in length.
    const auto way = [](Node& row, const std::string& name, std::string_view key) {
        return TextButton(row, name, key, Tone::lapis).Height(touchSize);
    };
    popup.resendCodeButton = way(resend, "resend", "login_resend_code");
    Node& ways = Row(body, "otherWays");
    popup.passwordRecoveryButton = way(ways, "forgotPassword", "login_forgot_password").Width(440);
    popup.usePasswordButton = way(ways, "usePassword", "login_use_password").Width(320);
    popup.useGameCenterButton = way(ways, "useGamesAccount", "login_use_games_account").Width(320);
    popup.restoreButton = way(ways, "useRestoreCode", "login_use_restore_code").Width(320);
}

void BuildUserPass(Node& root) {
    auto& popup = root.Add<UserPassPopup>();
    // The dialog's own close button is left out because the cancel button below takes its place,
    // with one icon for closing and one for going back.
    const Dialog dialog = PopupDialog(popup, {.title = "account_title", .width = 1160, .closeButton = false});
    popup.titleText = dialog.title;
    popup.messageText = Paragraph(dialog.body, "message");
    BuildInputs(dialog.body, popup);
    BuildOtherWays(dialog.body, popup);

    // The line keeps its room, so that the buttons do not move under the finger.
    Node& status = Area(dialog.body, "status").Size(1020, 56);
    // One line serves both errors and notices, which differ by the two colours set below.
    popup.errorTextLocalization = Label(status, "result").Fill().node().Add<FadingText>();
    popup.errorColor = color::bad;
    popup.noticeColor = color::good;
    // Shares the status area with the result text, so waiting takes no extra room.
    popup.waitingImage = Spinner(status, "waiting").Hidden();

    Node& buttons = Row(dialog.body, "buttons");
    popup.cancelButton = RoundButton(buttons, "cancel", "skin-glyph-close", Tone::red);
    popup.cancelButtonCloseIcon = IconOf(popup.cancelButton)->node();
    // Back points against the reading direction, which is to the right in a right-to-left
    // language.
    const char* backward = Localization::isRTL() ? "skin-glyph-right" : "skin-glyph-left";
    // Lies on the same button as the close icon. The popup holds both nodes, so it can show the
    // one that fits.
    popup.cancelButtonBackIcon = Icon(popup.cancelButton->node(), "back", backward, 56).At(Anchor::center);
    popup.acceptButton = TextButton(buttons, "accept", "login_continue").Width(400);
}

// The name also forms the node name and the caption's key: "email" gives the row "emailRow" and
// the key "account_email". Changing it therefore needs a matching localization entry. The button
// starts without text.
Widget<Button> ContactRow(Node& body, const std::string& name) {
    Node& row = Row(body, name + "Row", {.padding = {28, 14}, .surface = Surface::card});
    Label(row, "caption", "account_" + name, Look::body, Anchor::start).Grow();
    return TextButton(row, name, {}, Tone::turquoise).Width(520);
}

void BuildAccount(Node& root) {
    auto& popup = root.Add<AccountPopup>();
    const Dialog dialog = PopupDialog(popup, {.title = "account_title", .width = 1100});
    Paragraph(dialog.body, "message", "account_message");
    popup.emailButton = ContactRow(dialog.body, "email");
    popup.insideEmailText = LabelOf(popup.emailButton);
    // Hidden until AccountPopup::SetButtonAppearance finds a verified address.
    popup.emailConfirmedText = Paragraph(dialog.body, "emailConfirmed", "account_email_confirmed").Hidden().node();

    const auto phone = ContactRow(dialog.body, "phone");
    phone.node().Add<PhoneRegistryButton>().insideText = LabelOf(&*phone);
    // This is the button's parent, the whole row, so that AccountPopup::OnCreated hides the
    // caption along with the button.
    popup.phoneVerificationButton = phone.node().parent();
}

void BuildRestore(Node& root) {
    auto& popup = root.Add<RestorePopup>();
    const Dialog dialog = PopupDialog(popup, {.title = "restore_title"});
    Paragraph(dialog.body, "message", "restore_message");

    const auto games = PriceButton(dialog.body, "gamesAccount", "icon-games", {}, Tone::turquoise).Width(560);
    // The popup is passed as the owner of the handler, and its method does the loading.
    games->Clicked.Add(&popup, &RestorePopup::LoadByGamesAccount);
    popup.oauthText = LabelOf(&*games);
    popup.oauthImage = IconOf(&*games);
    // Both image fields get the same sprite, so the icon is the same whichever of them the popup
    // uses.
    popup.gpImage = popup.gcImage = ResourceManager::GetSprite("icon-games");
    const auto password = TextButton(dialog.body, "usePassword", "login_use_password", Tone::lapis).Width(560);
    password->Clicked.Add(&popup, &RestorePopup::LoadByUsername);
}

// Builds one side of the choice between two cities and returns its widgets for the popup to fill.
// The name picks the caption: "cloud" gives the key "account_switch_cloud".
SocialAccountLoginPopup::Side BuildCityCard(Node& cities, const std::string& name) {
    Node& card = Column(cities, name, {.padding = {32, 28}, .surface = Surface::card}).Width(540);
    SocialAccountLoginPopup::Side side;
    Label(card, "place", "account_switch_" + name, Look::small);
    side.name = Label(card, "name", {}, Look::heading);
    Node& progress = Row(card, "progress");
    // The label is a child of the star icon, so the level is drawn on the star, while the bar
    // takes the rest of the row.
    side.level = Label(Icon(progress, "star", "xp", 110), "level", {}, Look::light).Fill(16, 16);
    side.xpIndicator = Bar(progress, "xp", Tone::turquoise).Grow();
    side.button = TextButton(card, "choose", "account_switch_choose").Width(400);
    return side;
}

void BuildSocialAccountLogin(Node& root) {
    auto& popup = root.Add<SocialAccountLoginPopup>();
    const Dialog dialog = PopupDialog(popup, {.title = "account_switch_title", .width = 1280});
    Paragraph(dialog.body, "message", "account_switch_message");
    Node& cities = Row(dialog.body, "cities");
    popup.currentUser = BuildCityCard(cities, "current");
    popup.cloudUser = BuildCityCard(cities, "cloud");
}

// Nothing refers to these constants; constructing them is what registers the builders, so they
// must stay. The strings have to match the names by which the popups are requested.
const Template userPass("popups", "userPass_Popup", BuildUserPass);
const Template account("popups", "account_Popup", BuildAccount);
const Template restore("popups", "restore_Popup", BuildRestore);
const Template socialAccountLogin("popups", "socialAccountLogin_Popup", BuildSocialAccountLogin);

} // namespace
} // namespace marnavo
