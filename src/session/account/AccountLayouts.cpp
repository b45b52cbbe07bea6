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

using skin::Anchor;
using skin::Look;
using skin::Surface;
using skin::Tone;

constexpr float fieldWidth = 800;

// A row that shows a player's name as it is.
class SuggestionItemRenderer : public BaseButtonRenderer {
    void SetData(const Any& data) override { text->SetText(false, data.ToString()); }
};

void BuildSuggestion(Node& cell) {
    cell.Add<SuggestionItemRenderer>().text = skin::MakeButtonFace(cell, {}, Tone::turquoise);
}

void BuildInputs(Node& body, UserPassPopup& popup) {
    const auto input = [&](const std::string& name, std::string_view hint) {
        return skin::InputBox(body, name, hint).Width(fieldWidth);
    };
    popup.usernameInputField = input("username", "hint_city_name");
    popup.passwordInputField = input("password", "hint_password");
    popup.passwordInputField->contentType = InputField::ContentType::password;
    popup.restoreInputField = input("restoreCode", "hint_restore_code");
    popup.recoveryEmailInputField = input("email", "hint_email");
    popup.recoveryPhoneInputField = input("phone", "hint_phone");
    popup.emailOrPhoneInputField = input("emailOrPhone", "hint_email_or_phone");
    popup.confirmationCodeInputField = input("code", "hint_code");
    popup.stationNameInputField = input("cityName", "hint_city_name");
    popup.suggestionsList =
        skin::RowList(body, "suggestions", {.cellSize = {300, skin::touchSize}, .cell = BuildSuggestion});
}

void BuildOtherWays(Node& body, UserPassPopup& popup) {
    Node& resend = skin::Row(body, "resendRow").Height(skin::touchSize);
    popup.resendCodeContainer = resend;
    popup.resendCodeInSecondsText = skin::Label(resend, "countdown", {}, Look::small).Grow();

    const auto way = [](Node& row, const std::string& name, std::string_view key) {
        return skin::TextButton(row, name, key, Tone::lapis).Height(skin::touchSize);
    };
    popup.resendCodeButton = way(resend, "resend", "login_resend_code");
    Node& ways = skin::Row(body, "otherWays");
    popup.passwordRecoveryButton = way(ways, "forgotPassword", "login_forgot_password").Width(440);
    popup.usePasswordButton = way(ways, "usePassword", "login_use_password").Width(320);
    popup.useGameCenterButton = way(ways, "useGamesAccount", "login_use_games_account").Width(320);
    popup.restoreButton = way(ways, "useRestoreCode", "login_use_restore_code").Width(320);
}

void BuildUserPass(Node& root) {
    auto& popup = root.Add<UserPassPopup>();
    const skin::Dialog dialog =
        skin::PopupDialog(popup, {.title = "account_title", .width = 1160, .closeButton = false});
    popup.titleText = dialog.title;
    popup.messageText = skin::Paragraph(dialog.body, "message");
    BuildInputs(dialog.body, popup);
    BuildOtherWays(dialog.body, popup);

    // The line keeps its room, so that the buttons do not move under the finger.
    Node& status = skin::Area(dialog.body, "status").Size(1020, 56);
    popup.errorTextLocalization = skin::Label(status, "result").Fill().node().Add<FadingText>();
    popup.errorColor = skin::color::bad;
    popup.noticeColor = skin::color::good;
    popup.waitingImage = skin::Spinner(status, "waiting");

    Node& buttons = skin::Row(dialog.body, "buttons");
    popup.cancelButton = skin::RoundButton(buttons, "cancel", "skin-glyph-close", Tone::red);
    popup.cancelButtonCloseIcon = skin::IconOf(popup.cancelButton)->node();
    const char* backward = Localization::isRTL() ? "skin-glyph-right" : "skin-glyph-left";
    popup.cancelButtonBackIcon = skin::Icon(popup.cancelButton->node(), "back", backward, 56).At(Anchor::center);
    popup.acceptButton = skin::TextButton(buttons, "accept", "login_continue").Width(400);
}

skin::Widget<Button> ContactRow(Node& body, const std::string& name) {
    Node& row = skin::Row(body, name + "Row", {.padding = {28, 14}, .surface = Surface::card});
    skin::Label(row, "caption", "account_" + name, Look::body, Anchor::start).Grow();
    return skin::TextButton(row, name, {}, Tone::turquoise).Width(520);
}

void BuildAccount(Node& root) {
    auto& popup = root.Add<AccountPopup>();
    const skin::Dialog dialog = skin::PopupDialog(popup, {.title = "account_title", .width = 1100});
    skin::Paragraph(dialog.body, "message", "account_message");
    popup.emailButton = ContactRow(dialog.body, "email");
    popup.insideEmailText = skin::LabelOf(popup.emailButton);

    const auto phone = ContactRow(dialog.body, "phone");
    phone.node().Add<PhoneRegistryButton>().insideText = skin::LabelOf(&*phone);
    popup.phoneVerificationButton = phone.node().parent();
}

void BuildRestore(Node& root) {
    auto& popup = root.Add<RestorePopup>();
    const skin::Dialog dialog = skin::PopupDialog(popup, {.title = "restore_title"});
    skin::Paragraph(dialog.body, "message", "restore_message");

    const auto games = skin::PriceButton(dialog.body, "gamesAccount", "icon-games", {}, Tone::turquoise).Width(560);
    games->Clicked.Add(&popup, &RestorePopup::LoadByGamesAccount);
    popup.oauthText = skin::LabelOf(&*games);
    popup.oauthImage = skin::IconOf(&*games);
    popup.gpImage = popup.gcImage = ResourceManager::GetSprite("icon-games");
    const auto password = skin::TextButton(dialog.body, "usePassword", "login_use_password", Tone::lapis).Width(560);
    password->Clicked.Add(&popup, &RestorePopup::LoadByUsername);
}

SocialAccountLoginPopup::Side BuildCityCard(Node& cities, const std::string& name) {
    Node& card = skin::Column(cities, name, {.padding = {32, 28}, .surface = Surface::card}).Width(540);
    SocialAccountLoginPopup::Side side;
    skin::Label(card, "place", "account_switch_" + name, Look::small);
    side.name = skin::Label(card, "name", {}, Look::heading);
    Node& progress = skin::Row(card, "progress");
    side.level = skin::Label(skin::Icon(progress, "star", "xp", 110), "level", {}, Look::light).Fill(16, 16);
    side.xpIndicator = skin::Bar(progress, "xp", Tone::turquoise).Grow();
    side.button = skin::TextButton(card, "choose", "account_switch_choose").Width(400);
    return side;
}

void BuildSocialAccountLogin(Node& root) {
    auto& popup = root.Add<SocialAccountLoginPopup>();
    const skin::Dialog dialog = skin::PopupDialog(popup, {.title = "account_switch_title", .width = 1280});
    skin::Paragraph(dialog.body, "message", "account_switch_message");
    Node& cities = skin::Row(dialog.body, "cities");
    popup.currentUser = BuildCityCard(cities, "current");
    popup.cloudUser = BuildCityCard(cities, "cloud");
}

const Template userPass("popups", "userPass_Popup", BuildUserPass);
const Template account("popups", "account_Popup", BuildAccount);
const Template restore("popups", "restore_Popup", BuildRestore);
const Template socialAccountLogin("popups", "socialAccountLogin_Popup", BuildSocialAccountLogin);

} // namespace
} // namespace marnavo
