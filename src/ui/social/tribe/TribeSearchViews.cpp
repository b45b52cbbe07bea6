/*
 * Runs the two tabs that look for a tribe and found one, each sending a form to the server and
 * acting on the answer in its own TakeReply. The search view shows recent tribes and the player's
 * own results in one list, tells them apart by recentTribesRequested, and numbers its requests so
 * that a late answer cannot replace a newer one. The create view goes from the typed fields
 * through a confirming popup to the request. Only once the server agrees does it run the tribe's
 * creation script, refresh the player's counters, store the new tribe and open its screen.
 */
#include "ui/social/tribe/TribeSearchViews.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/net/ServerLink.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "model/Player.h"
#include "model/Requirements.h"
#include "model/Tribe.h"
#include "net/thrift/PlayerRecords.h"
#include "rules/ScriptEngine.h"
#include "ui/GUIUtils.h"
#include "ui/lists/ListUI.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/localization/Localization.h"
#include "ui/popups/BaseConfirmPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"
#include "ui/social/tribe/TribeScreen.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

constexpr Seconds recentTribesDelay = 0.3s;
constexpr char recentTribesQuery[] = "recenttribes";
constexpr Color pureRed{1, 0, 0, 1};

// An empty text counts as blank too. The bytes are taken as unsigned because std::isspace is
// undefined for negative values, which the UTF-8 bytes of Persian letters would be where char is
// signed.
bool Blank(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

} // namespace

void TribeSearchView::OnStart() {
    // The button and the end of an edit both start a search. Should both fire for one entry, the
    // request numbers leave only the later answer standing.
    searchButton->Clicked.Add(this, &TribeSearchView::Search);
    searchInput->EndEdit.Add(this, &TribeSearchView::Search);
    searchRecyclerView->owner = owner;
}

void TribeSearchView::SetData(const Any&) {
    searchInput->SetText("");
    recentTribesRequested = true;
    // Recent tribes come through the ordinary search call, with a fixed word in place of the
    // player's text. The timer is kept so that Search can call the request off before it is sent.
    recentTribesRequest = After(recentTribesDelay, [this] { SendSearch(recentTribesQuery); });
}

void TribeSearchView::Search() {
    guideMessage->node().SetActive(false);
    const std::string query = searchInput->text();
    // An empty field leaves before the timer is cancelled, so recent tribes that are still due
    // will come.
    if (query.empty()) {
        ShowGuide("empty_inputfield_error", {}, true);
        return;
    }
    searchRecyclerView->ClearCells();
    guideMessage->SetText(false, "");
    // The player's search is the answer awaited now: recent tribes that were yet to come would replace its rows.
    recentTribesRequest.Cancel();
    recentTribesRequested = false;
    SendSearch(query);
}

void TribeSearchView::SendSearch(const std::string& query) {
    SetWaiting(true);
    searchButton->SetInteractable(false);
    // With request 1 still open when request 2 is sent, the answer to 1 finds sentRequests at 2
    // and is ignored, waiting state included. This also covers a recent-tribes request that had
    // already left when the player searched. It can happen although the button is disabled,
    // because ending an edit still calls Search.
    const int request = ++sentRequests;
    ServerLink::SendAPIRequest(this,
                               {.url = AppController::baseURL() + AppConfig::DEF_TRIBE_SEARCH_URL,
                                .content = Toolbox::ConvertDicToKeyValueStringWithEscape({{"query", query}})},
                               [this, request](const NetworkResult& result) {
                                   if (request == sentRequests)
                                       TakeReply(result);
                               });
}

void TribeSearchView::TakeReply(const NetworkResult& result) {
    // The waiting state ends before any of the early returns, so a stale or failed answer still
    // gives back the list and the button.
    SetWaiting(false);
    searchButton->SetInteractable(true);
    if (result.stale())
        return;
    if (!result.ok()) {
        Ulvlogger::LogDebug("A network error happend and the result is " + HttpStatus::Name(result.response));
        return;
    }
    Ulvlogger::LogDebug("Everything went well and the result is " + HttpStatus::Name(result.response));
    const auto list = Decode<TribeList>(result.data);
    const std::vector<std::shared_ptr<TribeData>> tribes(list->tribes.begin(), list->tribes.end());
    if (tribes.empty()) {
        ShowGuide("no_tribes_found_message", {}, false);
    } else {
        searchRecyclerView->AddDataToSource(tribes);
        searchRecyclerView->RefillCells();
        ShowGuide(recentTribesRequested ? "search_recent_tribes_message" : "search_tribe_result_message",
                  {Localization::GetNumbers(static_cast<int>(tribes.size()))}, false);
    }
    // The flag describes one answer only; the next search by the player must not be announced as
    // recent tribes.
    recentTribesRequested = false;
}

void TribeSearchView::ShowGuide(const std::string& key, const AnyList& args, bool refusal) {
    guideMessage->SetText(true, key, args);
    guideMessage->text().SetColor(
        GUIUtils::GetColor(refusal ? GUIUtils::Colors::unavailbledRed : GUIUtils::Colors::availabledWhite));
    guideMessage->node().SetActive(true);
}

// The list and the waiting element take turns, so they are never both switched on here.
void TribeSearchView::SetWaiting(bool waiting) {
    waitingElement->SetActive(waiting);
    searchRecyclerView->node().SetActive(!waiting);
}

void TribeCreateView::OnStart() {
    creatButton->Clicked.Add(this, &TribeCreateView::Create);
    // An alert is about what the fields held: once the player types, it no longer holds.
    nameInput->ValueChanged.Add(this, [this] { guideMessage->node().SetActive(false); });
    descriptionInput->ValueChanged.Add(this, [this] { guideMessage->node().SetActive(false); });
    guideMessage->node().SetActive(false);
    // The cost is read once from the tribe's script variable and kept, since the cost list, the
    // confirming popup and the refresh after creation all use it.
    requirements = std::make_shared<Requirements>(
        _scriptEngine()->GetVariable("@creationCost", ExecutionContext("tribe")).AsMap());
    costListUI->SetData(*requirements);
}

// There is nothing to load, so text already typed is still there when the tab is opened again.
void TribeCreateView::SetData(const Any&) {}

void TribeCreateView::Create() {
    guideMessage->node().SetActive(false);
    // Both reach every player's search list, so they are corrected as a chat line is.
    std::string name = Toolbox::ChatMessageCorrection(nameInput->text());
    std::string description = Toolbox::ChatMessageCorrection(descriptionInput->text());
    // The check is made on the corrected text, so a name of which the correction leaves only
    // spaces is refused as well.
    if (Blank(name)) {
        ShowAlert("tribe_screen_create_empty_name_field_alert");
        return;
    }
    if (Blank(description)) {
        ShowAlert("tribe_screen_create_empty_description_field_alert");
        return;
    }
    const AnyMap bundle{{"overlayEnabled", true},
                        {"title", "tribe_create_confirmation_popup_title"},
                        {"message", "tribe_create_confirmation_popup_message"},
                        {"buttonText", "tribe_create_confirmation_popup_button_text"},
                        {"requirements", requirements}};
    const auto popup = _popupManager()->Add<BaseConfirmPopup>(PopupType::confirmRequirements, bundle);
    if (!popup)
        return;
    // The name and description are captured as copies: what is sent is what stood in the fields
    // when the popup opened. The listener takes itself off, so one popup leads to one request at
    // most.
    popup->OnAccept.Add(
        this, [this, name, description](BaseConfirmPopup* sender, const BaseConfirmPopup::BasePopupArgs& args) {
            sender->OnAccept.RemoveAll(this);
            Send(args.data.GetOr<int>(), name, description);
        });
}

// Both texts are taken by value so that they can be moved into the form. A new tribe is sent with
// the status CLOSE, written as its number. Conflict is announced as an expected refusal because
// TakeReply has its own alert for it.
void TribeCreateView::Send(int gems, std::string name, std::string description) {
    const StringMap form{{"name", std::move(name)},
                         {"description", std::move(description)},
                         {"status", ToString(static_cast<int>(Tribe::TribeStatus::CLOSE))},
                         {"gems", ToString(gems)},
                         {"cgem", ToString(_player()->pearl())}};
    ServerLink::SendAPIRequest(this,
                               {.url = AppController::baseURL() + AppConfig::DEF_CREATE_TRIBE_URL,
                                .content = Toolbox::ConvertDicToKeyValueStringWithEscape(form),
                                .expectedRefusal = HttpStatus::Conflict},
                               [this](const NetworkResult& result) { TakeReply(result); });
}

void TribeCreateView::TakeReply(const NetworkResult& result) {
    if (result.stale())
        return;
    // Tested before the general failure check, which would otherwise swallow it. The fields keep
    // their text, so the player can change just the name.
    if (result.response == HttpStatus::Conflict) {
        ShowAlert("tribe_screen_create_repetitive_name_field_alert");
        return;
    }
    if (!result.ok())
        return;
    // The server has already founded the tribe at this point. The script event is checked and then
    // fired with the same context, and if either fails the fields, the stored tribe and the screen
    // stay untouched.
    ExecutionContext context("tribe", nullptr, "OnCreate");
    if (!_scriptEngine()->FireCheck(context))
        return;
    if (!_scriptEngine()->FireEvent(context)) {
        Ulvlogger::LogError("Script check did not pass for tribe creation. Tribe was created but required resources "
                            "could not be reduced.");
        return;
    }
    // Money and gems have counters of their own, while all other kinds share one. A cost of money
    // and two other resources refreshes the money once and the shared counter once, after the
    // loop.
    bool resources = false;
    for (const Requirement& requirement : *requirements) {
        if (requirement.type() == ResourceType::money)
            _player()->UpdateMoneyGUI(true);
        else if (requirement.type() == ResourceType::gem)
            _player()->UpdateGemGUI(true);
        else
            resources = true;
    }
    if (resources)
        _player()->UpdateResourceGUI(true);
    // The form is done with; a later tribe starts from empty fields.
    nameInput->SetText("");
    descriptionInput->SetText("");
    const auto& tribe = _player()->tribe;
    // The new data is stored before the listeners are told, and both come before the push, because
    // TribeScreen reads the player's tribe as soon as it is set.
    tribe->tribeData = Decode<TribeData>(result.data);
    tribe->FireDataChanged();
    _navigator()->Push(ScreenType::tribe);
}

void TribeCreateView::ShowAlert(const std::string& key) {
    guideMessage->SetText(true, key);
    guideMessage->text().SetColor(pureRed);
    guideMessage->node().SetActive(true);
}

} // namespace marnavo
