/*
 * Takes a player through phone registration in steps: one popup sends the number, the next sends
 * the verification code with a first and last name, and a last one congratulates and leads to the
 * ranking screen. Both forms go through Submit, which sends the fields, locks the accept button
 * meanwhile and turns some refusals into an error line. The phone passes from the first form to
 * the second through UserPrefs, so it has to be stored before the second popup opens.
 */
#include "session/league/FendaroPopups.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/GameManager.h"
#include "core/Toolbox.h"
#include "core/UserPrefs.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "model/ListRecords.h"
#include "net/NetworkManager.h"
#include "net/thrift/LoadRecords.h"
#include "session/UserManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

constexpr auto phoneKey = UserPrefs::prefKey::fendaroregisterphone;
// Both limits are inclusive and count UTF-16 units: 10 and 15 pass, 9 and 16 are refused.
constexpr int shortestPhone = 10;
constexpr int longestPhone = 15;

RankingTab::Types TabOf(const std::string& eventName) {
    if (eventName == "fendaro_free")
        return RankingTab::Types::fendaro_free;
    return eventName == "fendaro_paid" ? RankingTab::Types::fendaro_paid : RankingTab::Types::none;
}

} // namespace

void FendaroFormPopup::Open(const Any& data) {
    BaseConfirmPopup::Open(data);
    // Hides what an earlier opening may have left; ShowError turns the line on again.
    errorText->node().SetActive(false);
}

void FendaroFormPopup::ShowError(const std::string& key) {
    errorText->node().SetActive(true);
    errorText->SetText(true, key);
}

// The parameters are taken by value, so the coroutine owns them while it is suspended.
Task<bool> FendaroFormPopup::Submit(std::string path, StringMap form, std::string invalidKey) {
    errorText->node().SetActive(false);
    // Locked before the wait, so that a second click can't send the form twice.
    acceptButton->SetInteractable(false);
    // Stays 0 if the request throws. That matches no code below, so the result is false without an
    // error line here.
    int status = 0;
    try {
        const ApiCall call{.url = AppController::baseURL() + path,
                           .content = Toolbox::ConvertDicToKeyValueStringWithEscape(form)};
        status = (co_await NetworkManager::SendAPIRequestAsync(call)).response;
    } catch (const NetworkRequestException& error) {
        // The request has told the player.
        Ulvlogger::LogWarning(path + ": " + error.what());
    }
    acceptButton->SetInteractable(true);
    // A 400 shows the caller's key, a 406 shows "response_406". Other codes only make the result
    // false.
    if (status == HttpStatus::BadRequest)
        ShowError(invalidKey);
    else if (status == HttpStatus::NotAcceptable)
        ShowError(Format("response_{0}", status));
    co_return status == HttpStatus::OK;
}

Task<> FendaroRegisterPhonePopup::RegisterPhone() {
    const std::string phone = input->text();
    if (phone.empty())
        co_return ShowError("fendaro_register_phone_is_empty");
    if (Utf16Length(phone) < shortestPhone || Utf16Length(phone) > longestPhone)
        co_return ShowError("fendaro_register_phone_is_invalid");
    if (!co_await Submit("fendaro/registerPhone", {{"phone", phone}}, "fendaro_register_phone_is_invalid"))
        co_return;

    // Held back until the server has taken the number; after a refusal the player can correct it
    // and try again.
    BaseConfirmPopup::AcceptButton_clicked();
    // Must come before Add: the next popup reads the number in Open for its message, and sends it
    // again with the code.
    UserPrefs::SetString(phoneKey, phone);
    _popupManager()->Add(PopupType::fendarocompleteregistration);
}

void FendaroCompleteRegistrationPopup::SetUpButtons() {
    FendaroFormPopup::SetUpButtons();
    WhenClicked(retryButton, [this] {
        Close();
        _popupManager()->Add(PopupType::fendaroregisterphone);
    });
}

void FendaroCompleteRegistrationPopup::Open(const Any& data) {
    FendaroFormPopup::Open(data);
    // A code or name typed at an earlier opening must not be sent with a new number.
    for (const Ref<InputField>& field : {verifyInput, firstnameInput, lastnameInput})
        field->SetText("");
    verificationText->SetText(true, "fendaro_insert_verification_code", UserPrefs::GetString(phoneKey));
}

Task<> FendaroCompleteRegistrationPopup::CompleteRegistration() {
    if (verifyInput->text().empty() || firstnameInput->text().empty() || lastnameInput->text().empty())
        co_return ShowError("fendaro_completion_some_fields_is_empty");
    const StringMap form{{"phone", UserPrefs::GetString(phoneKey)},
                         {"verifyCode", verifyInput->text()},
                         {"firstName", firstnameInput->text()},
                         {"lastName", lastnameInput->text()}};
    if (!co_await Submit("fendaro/completeRegistration", form, "fendaro_completion_data_is_invalid"))
        co_return;

    BaseConfirmPopup::AcceptButton_clicked();
    _gameManager()->OpenReloadGamePopUp("fendaro_reload_title", "fendaro_need_to_reload_game", "ok_button");
}

void FendaroAfterRegistrationPopup::Open(const Any& data) {
    BaseConfirmPopup::Open(data);
    congrats->SetText(true, "fendaro_congratulation_message");
    info->SetText(true, "fendaro_register_message");
}

void FendaroAfterRegistrationPopup::AcceptButton_clicked() {
    BaseConfirmPopup::AcceptButton_clicked();
    // An event name other than the two known ones selects `none`.
    const RankingTab::Types tab = TabOf(_userManager()->loadedData()->currentEventName);
    _navigator()->Push(ScreenType::allrankings, {.payload = AnyMap{{"selectedTab", tab}}});
}

} // namespace marnavo
