/*
 * Builds the settings screen and the language popup, and pairs each builder with a template name.
 * BuildSettings makes the dialog and its tabs, then has three builders fill the pages; along the
 * way widgets are stored in the public Refs of the components that use them. Two things tie this
 * code to others: SettingsScreen picks a page by its place in the list, and the games account row
 * finds its caption by node name.
 */
#include "core/AppController.h"
#include "core/GameManager.h"
#include "engine/scene/Template.h"
#include "engine/widgets/layout/GridLayout.h"
#include "session/settings/GoogleSettingsButtonView.h"
#include "session/settings/SelectLanguagePopup.h"
#include "session/settings/SettingsModalSettingTab.h"
#include "session/settings/SettingsScreen.h"
#include "ui/buttons/ButtonListener.h"
#include "ui/buttons/FeatureButtons.h"
#include "ui/buttons/ToggleButton.h"
#include "ui/localization/Localization.h"
#include "ui/renderers/SmallRenderers.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

using namespace skin;

// Shared by the row buttons, the exit button and the apply button, so that they match.
constexpr float controlWidth = 440;

// A card with an icon and a caption, to which the caller adds the control.
Node& SettingRow(Node& page, const std::string& name, const std::string& icon, std::string_view key) {
    // The suffix keeps the row's name apart from the control's: "music" makes "musicRow", which
    // then holds a switch named "music".
    Node& row = Row(page, name + "Row", {.padding = {28, 14}, .surface = Surface::card}).Height(132);
    Icon(row, "icon", icon, 84);
    // BuildGamesAccountRow looks this node up as "caption", so the name must stay the same in both
    // places.
    Label(row, "caption", key, Look::body, Anchor::start).Grow();
    return row;
}

Node& BuildSettingsPage(Node& pages) {
    Node& page = Column(pages, "settingsPage").Fill(24, 24);
    // One component on the page serves all three rows. The switches get no state here, since its
    // OnStart loads it.
    auto& tab = page.Add<SettingsModalSettingTab>();
    tab.musicButton = Switch(SettingRow(page, "music", "icon-music", "settings_music"), "music");
    tab.sfxButton = Switch(SettingRow(page, "sfx", "icon-sound", "settings_sfx"), "sfx");
    Node& language = SettingRow(page, "language", "icon-language", "settings_language_name");
    tab.languageButton = TextButton(language, "language", "settings_language", Tone::turquoise).Width(controlWidth);
    // The tab needs the label as well as the button, to add an English word to it in other
    // languages.
    tab.languageButtonText = LabelOf(tab.languageButton);
    Label(page, "version", {}, Look::small)
        ->SetText(true, "settings_version", Localization::GetNumbers(AppController::bundleVersion()));
    return page;
}

void BuildGamesAccountRow(Node& page) {
    // The caption is left empty because the view fills in the service's name, which depends on the
    // platform.
    Node& row = SettingRow(page, "gamesAccount", "icon-games", {});
    auto& view = row.Add<GoogleSettingsButtonView>();
    view.outsideText = row.Find("caption")->Get<TextLocalization>();
    view.waitingImg = Spinner(row, "waiting").Hidden();
    view.buttonImage = Icon(row, "light", "skin-circle", 36);
    // These replace the view's default colours and must be set before its OnStart, which already
    // draws with them.
    view.connectColor = color::good;
    view.diconnectColor = color::bad;
    view.connectionBtn = TextButton(row, "gamesAccount", {}, Tone::turquoise).Width(controlWidth);
    view.insideText = LabelOf(view.connectionBtn);
}

Node& BuildProfilePage(Node& pages) {
    Node& page = Column(pages, "profilePage").Fill(24, 24);
    Node& account = SettingRow(page, "account", "icon-lock", "settings_account");
    Node& link = TextButton(account, "account", "settings_account_button").Width(controlWidth);
    link.Add<ButtonListener>().popupType = PopupType::account;
    Node& recovery = SettingRow(page, "recovery", "icon-home", "settings_recovery");
    Node& signIn = TextButton(recovery, "recovery", "settings_recovery_button", Tone::turquoise).Width(controlWidth);
    signIn.Add<RecoveryButton>();
    BuildGamesAccountRow(page);
    return page;
}

// Takes the screen because the click handlers are added under it and the bug report widgets are
// stored in it.
Node& BuildContactPage(Node& pages, SettingsScreen& screen) {
    Node& page = Column(pages, "contactPage").Fill(24, 24);
    Node& grid = Grid(page, "links", {500, buttonHeight}, 2);
    // The name serves twice: "rate" names the node and gives the text key "settings_rate".
    // Capturing by reference works because `link` is called only while this function runs; the
    // actions outlive it and must not refer to its locals.
    const auto link = [&](const std::string& name, Tone tone, std::function<void()> action) {
        const auto button = TextButton(grid, name, "settings_" + name, tone);
        button->Clicked.Add(&screen, std::move(action));
        return button;
    };
    // Copies the name into the action, which runs long after the argument is gone. The same word
    // is also the key of the address, as with "terms".
    const auto editionLink = [&](const std::string& name) {
        return link(name, Tone::lapis, [name] { SettingsScreen::OnSpecificItemClicked(name); });
    };

    // The reference is to the component on the root, not to a local, so it still holds when the
    // button is clicked.
    screen.BugReportButton = link("bug_report", Tone::green, [&screen] { screen.BugReport(); });
    // The screen hides this label and shows the spinner in its place while a report is being
    // prepared.
    screen.BugReportButtonInsideTextObj = LabelOf(screen.BugReportButton)->node();
    screen.BugReportButtonWaitingImageObj =
        Spinner(screen.BugReportButton->node(), "waiting").At(Anchor::center).Hidden();
    link("rate", Tone::gold, SettingsScreen::OnRateClicked);
    link("website", Tone::lapis, [] { SettingsScreen::NavigateToConfigURLsWithLanguagePart("website"); });
    editionLink("terms");
    editionLink("telegram");
    editionLink("instagram");
    editionLink("vk").node().Add<vkSocialButton>();
    link("credits", Tone::lapis, [] { SettingsScreen::NavigateToConfigURLs("credits"); });
    return page;
}

// Handed to TabbedPages, which needs a way to build a tab's cell.
void BuildTab(Node& cell) {
    TabFace(cell.Add<SettingsTabButtonItemRenderer>());
}

void BuildSettings(Node& root) {
    auto& screen = root.Add<SettingsScreen>();
    const Dialog dialog = ScreenDialog(screen, {.title = "settings", .width = 1280});
    const TabBook book = TabbedPages(dialog.body, BuildTab, 340, 550);
    screen.tabsList = book.tabs;
    // The screen opens on its last tab, which belongs where reading starts.
    using Corner = GridLayout::Corner;
    // The tabs are listed as contact, profile, settings. Laid in a row from the right, settings
    // ends up leftmost for English; laid from the left, it ends up rightmost for a right-to-left
    // language.
    screen.tabsList->node().Get<GridLayout>()->startCorner =
        Localization::isRTL() ? Corner::upperLeft : Corner::upperRight;
    Node& pages = book.pages;
    // The order must be that of the Tabs values, since SetTab uses them as indexes into this list.
    // The braces also fix the order in which the pages are built, from left to right.
    screen.screens = {BuildContactPage(pages, screen), BuildProfilePage(pages), BuildSettingsPage(pages)};

    // Built for every market; the screen's Open decides whether it is shown.
    const auto exit = TextButton(dialog.body, "exit", "settings_exit", Tone::red).Width(controlWidth);
    exit->Clicked.Add(&screen, [] { GameManager::instance()->ForceExit(); });
    screen.ExitButton = exit;
}

void BuildSelectLanguage(Node& root) {
    // Each language is named in its own script, so that players recognise theirs whatever the
    // present language is.
    const std::pair<Locales, const char*> languages[] = {{Locales::fa_IR, "فارسی"},
                                                         {Locales::en_US, "English"},
                                                         {Locales::ar_SA, "العربیة"},
                                                         {Locales::tr_TR, "Türkçe"},
                                                         {Locales::ru_RU, "Русский"}};
    auto& popup = root.Add<SelectLanguagePopup>();
    const Dialog dialog = PopupDialog(popup, {.title = "settings_language"});
    // An unmarked language has lapis text on white, the marked one white text on lapis. The cells
    // get these colours when the popup opens and marks the present locale.
    popup.buttonDefaultColor = color::white;
    popup.textDefaultColor = color::lapis;

    Node& grid = Grid(dialog.body, "languages", {400, buttonHeight}, 2);
    for (const auto& [locale, name] : languages) {
        Node& cell = Area(grid, EnumName(locale));
        Image& background = Back(cell, "skin-rounded");
        const auto label = Label(cell, "label", {}, Look::heading).Fill(16, 8);
        // With `false` the name is taken as it stands, not looked up as a key.
        label->SetText(false, name);
        popup.languageButtons.Set(locale, {MakeButton(cell), background, label->text()});
    }
    popup.applyButton = TextButton(dialog.body, "apply", "settings_apply").Width(controlWidth);
}

const Template settings("screens", "settings_Screen", BuildSettings);
const Template selectLanguage("popups", "selectLanguage_Popup", BuildSelectLanguage);

} // namespace
} // namespace marnavo
