/*
 * Lets the player describe what is wrong and sends it to the server as a fraud report. Accepting
 * checks the length, sends the form, records the report with the player, shows an alert and then
 * goes on to the base class's accept. Success means here that the request was handed over without
 * an exception; the server's answer reaches only the log, through the callback.
 */
#include "ui/popups/notices/FraudReportConfirmPopup.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/analytics/Analytics.h"
#include "engine/widgets/InputField.h"
#include "jshost/JsonWriter.h"
#include "model/Player.h"
#include "net/NetworkManager.h"
#include "ui/alerts/LogManager.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

constexpr int shortestDescription = 5;

void FraudReportRequest_Callback(const NetworkResult& result) {
    if (result.response == HttpStatus::OK)
        Ulvlogger::Log("Fraud report has been sent!.");
    else
        Ulvlogger::LogWarningFormat("Failed to send fraud report to server response is {0} status is: {1}",
                                    HttpStatus::Name(result.response), result.status);
}

void BuildFraudReport(Node& root) {
    using namespace skin;
    auto& popup = root.Add<FraudReportConfirmPopup>();
    const Dialog dialog = PopupDialog(popup, {.title = "fraud_report_popup_title", .width = 1200});
    Paragraph(dialog.body, "message", "fraud_report_popup_message");
    popup.reportDescriptionInputField = InputBox(dialog.body, "description");
    popup.errorTextLocalization = Label(dialog.body, "error", {}, Look::small);
    popup.errorTextLocalization->text().SetColor(color::bad);
    Node& buttons = Row(dialog.body, "buttons", {.gap = 40});
    popup.acceptButton = TextButton(buttons, "accept", "ok");
    popup.cancelButton = TextButton(buttons, "cancel", "cancel", Tone::red);
}

const Template fraudReport("popups", "fraudReportConfirm_Popup", BuildFraudReport);

} // namespace

void FraudReportConfirmPopup::Open(const Any& data) {
    BaseConfirmPopup::Open(data);
    // The instance is kept between openings, so the last description and error would show again if
    // they were not emptied.
    reportDescriptionInputField->SetText("");
    errorTextLocalization->SetText(false, "");
}

void FraudReportConfirmPopup::AcceptButton_clicked() {
    // Four UTF-16 units are refused and five pass. A character that takes two units, as most emoji
    // do, counts twice, so three of them are enough.
    if (Utf16Length(reportDescriptionInputField->text()) < shortestDescription)
        return errorTextLocalization->SetText(true, "fraud_report_short_text_error");
    const auto reportType = bundle["reportType"].GetOr<std::string>();
    // After a failed send the popup stays open with its text and nothing is recorded, so the
    // player can try again.
    if (!SendReport(reportType))
        return;
    // Only now, because it bars a second report of the same thing.
    _player()->SaveReportData(reportType, bundle["data"]["id"].ToString());
    LogManager::instance()->Alert("fraud_report_sent", LogManager::Type::info, {}, LogManager::AlertPosition::top);
    BaseConfirmPopup::AcceptButton_clicked();
}

// The try block spans the whole body, so a failure while writing the JSON or building the form
// also gives false instead of an exception.
bool FraudReportConfirmPopup::SendReport(const std::string& reportType) const try {
    // When the bundle's "data" is no map, the field is still sent, with an empty text.
    const StringMap form{{"reportType", reportType},
                         {"data", bundle["data"].map() ? WriteJson(bundle["data"]) : ""},
                         {"description", reportDescriptionInputField->text()}};
    NetworkManager::SendAPIRequest(nullptr,
                                   {.url = AppController::baseURL() + AppConfig::DEF_REPORT_FRAUD,
                                    .content = Toolbox::ConvertDicToKeyValueStringWithEscape(form)},
                                   FraudReportRequest_Callback);
    return true;
} catch (const std::exception& failure) {
    Analytics::LogEvent("Send fraud report failed");
    Ulvlogger::LogException(failure);
    return false;
}

} // namespace marnavo
