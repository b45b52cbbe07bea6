#pragma once

#include "ui/lists/ListEvent.h"
#include "ui/screens/BaseScreen.h"

namespace marnavo {

class Button;

// The three tabs behind the settings button.
class SettingsScreen : public BaseScreen {
public:
    MARNAVO_NESTED_ENUM(Tabs, contact_us, profile, settings);

    // In the order of the tabs.
    std::vector<Ref<Node>> screens;
    Ref<ListUI> tabsList;
    Ref<Button> BugReportButton;
    Ref<Node> BugReportButtonInsideTextObj;
    Ref<Node> BugReportButtonWaitingImageObj;
    Ref<Node> ExitButton;

    void Open(const ScreenArgs* args) override;
    void SetTab(Tabs tab);

    // A key names a link of the configuration.
    // Tells the player where the page opens, or that it does not, since on a desktop it opens in another window.
    static void NavigateToURL(const std::string& url);
    static void NavigateToConfigURLs(const std::string& key);
    static void NavigateToConfigURLsWithLanguagePart(std::string key);
    static void OnSpecificItemClicked(const std::string& key);
    static void OnRateClicked();
    // Uploads the logs, and opens the page for a report with the outcome in its query.
    Task<> BugReport();

protected:
    void OnCreated() override;

private:
    void ShowBugReportWaiting(bool waiting);
};

} // namespace marnavo
