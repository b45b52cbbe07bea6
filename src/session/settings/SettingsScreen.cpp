/*
 * Runs the settings screen: it switches between the pages, opens web addresses and sends bug
 * reports. Links and reports share OpenPage, which falls back to the clipboard when the address
 * can't be opened. A report first packs and uploads the logs, then opens a web page with the
 * player's id, the language and the upload's outcome in the query. It still opens the page when
 * the packing fails or the upload returns a failure.
 */
#include "session/settings/SettingsScreen.h"

#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/diagnostics/LogCompressor.h"
#include "core/diagnostics/LogUploader.h"
#include "engine/widgets/Button.h"
#include "model/Player.h"
#include "platform/Platform.h"
#include "platform/SystemShell.h"
#include "session/RateUsSystem.h"
#include "ui/alerts/LogManager.h"
#include "ui/lists/ListUI.h"
#include "ui/localization/Localization.h"

namespace marnavo {
namespace {

// The web pages come in two languages.
std::string PageLanguage() {
    // Every locale except en_US gets "fa", so ru_RU does too.
    return Localization::locale() == Locales::en_US ? "en" : "fa";
}

// The result has "logUploadStatus" in each case, and "logKey" after a success alone. An exception
// from the upload itself isn't caught here but in BugReport.
Task<StringMap> UploadLogsForReport() {
    std::string bundle;
    try {
        bundle = LogCompressor::Compress();
    } catch (const std::exception& error) {
        Ulvlogger::LogWarning("The logs can't be packed for a bug report: " + Describe(error));
        co_return StringMap{{"logUploadStatus", "compressFailed"}};
    }
    const UploadResult result = co_await LogUploader::UploadAsync(bundle, LogUploadMetadataModel::OfCurrentPlayer());
    StringMap parameters;
    if (result.Status == UploadStatus::Success)
        parameters.Set("logKey", result.Key);
    parameters.Set("logUploadStatus", EnumName(result.Status));
    co_return parameters;
}

} // namespace

void SettingsScreen::OnCreated() {
    // The index is cast straight to Tabs, so the data set below must list the tabs in the order of
    // their values.
    tabsList->Change.Add(
        this, [this](const ListEvent::ListChangeEventArgs& args) { SetTab(static_cast<Tabs>(args.selectedIndex)); });
    tabsList->SetData(
        AnyList{static_cast<int>(Tabs::contact_us), static_cast<int>(Tabs::profile), static_cast<int>(Tabs::settings)});
    ShowBugReportWaiting(false);
}

void SettingsScreen::Open(const ScreenArgs* args) {
    BaseScreen::Open(args);
    // Returns to this tab at each opening, whichever was left open last.
    SetTab(Tabs::settings);
    ExitButton->SetActive(AppController::market() == Market::Kestrava);
}

void SettingsScreen::SetTab(Tabs tab) {
    const auto chosen = static_cast<std::size_t>(tab);
    for (std::size_t index = 0; index < screens.size(); ++index)
        screens[index]->SetActive(index == chosen);
    // Keeps the list in step when the tab is set from code, as in Open.
    tabsList->SetSelectedIndex(static_cast<int>(tab));
}

namespace {

void Tell(const std::string& key, const AnyList& parameters = {}) {
    LogManager::instance()->Alert(key, LogManager::Type::info, {}, LogManager::AlertPosition::middle, parameters);
}

// Where no browser answers, the player gets the address to take there.
bool OpenPage(const std::string& url) {
    SystemShell& shell = Platform::instance().shell();
    if (shell.OpenUrl(url))
        return true;
    shell.SetClipboard(url);
    Tell("settings_link_failed");
    return false;
}

} // namespace

// A failure has already been told by OpenPage, so the player gets one message either way.
void SettingsScreen::NavigateToURL(const std::string& url) {
    if (OpenPage(url))
        Tell("settings_link_opened");
}

void SettingsScreen::NavigateToConfigURLs(const std::string& key) {
    NavigateToURL(AppController::appConfig().GetURL(key));
}

// Taken by value because an edition may swap "website" for a key of its own. The language is
// appended as "?l=en" or "?l=fa", so the configured address must not have a query already.
void SettingsScreen::NavigateToConfigURLsWithLanguagePart(std::string key) {
    if (key == "website" && AppController::isZovaVersion())
        key = "zova_website";
    else if (key == "website" && AppController::isDorvanaVersion())
        key = "dorvana_website";
    NavigateToURL(AppController::appConfig().GetURL(key) + "?" +
                  Toolbox::ConvertDicToKeyValueString({{"l", PageLanguage()}}));
}

void SettingsScreen::OnSpecificItemClicked(const std::string& key) {
    NavigateToURL(AppController::appConfig().GetSpecificURL(key));
}

void SettingsScreen::OnRateClicked() {
    RateUsSystem::instance()->Rate();
}

Task<> SettingsScreen::BugReport() {
    // Switched on before the first wait, and off below after the catch, so that an exception
    // caught there also gives the button back.
    ShowBugReportWaiting(true);
    try {
        StringMap parameters = co_await UploadLogsForReport();
        parameters.Set("pid", ToString(_player()->id()));
        parameters.Set("l", PageLanguage());
        const std::string query = "?" + Toolbox::ConvertDicToKeyValueString(parameters);
        Ulvlogger::Log("Log upload result parametersString: " + query);
        // If the page doesn't open, OpenPage has given its own message and put the full address,
        // query included, on the clipboard. Otherwise the message depends on the upload:
        // "compressFailed", for one, counts as not sent.
        if (OpenPage(AppController::appConfig().GetBugReportURL() + query))
            Tell(parameters.GetOr("logUploadStatus") == "Success" ? "settings_logs_sent" : "settings_logs_not_sent");
    } catch (const std::exception& error) {
        Ulvlogger::LogException(error);
    }
    ShowBugReportWaiting(false);
}

void SettingsScreen::ShowBugReportWaiting(bool waiting) {
    // A disabled button keeps a second report from starting while one is under way.
    BugReportButton->SetInteractable(!waiting);
    BugReportButtonInsideTextObj->SetActive(!waiting);
    BugReportButtonWaitingImageObj->SetActive(waiting);
}

} // namespace marnavo
