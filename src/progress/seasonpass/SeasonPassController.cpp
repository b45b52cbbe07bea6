/*
 * Keeps the client in step with the bundle's view of the season, from loading through enrolment to
 * the two deadlines and the purchase. Loading, enrolment and the check after a level-up all lead
 * to OnSeasonPassRegistered, which resets the deadline flags, attaches the listeners, loads the
 * perks and then tells the rest of the client. From there the second pulse and the bundle's own
 * events set the flags, which decide the tab that opens. Many steps are coroutines started without
 * waiting, so their order matters within one function but not between two of them.
 */
#include "progress/seasonpass/SeasonPassController.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/analytics/Analytics.h"
#include "core/config/AppConfig.h"
#include "core/time/TimeManager.h"
#include "core/training/Training.h"
#include "jshost/JsScript.h"
#include "jshost/JsScriptClientEvents.h"
#include "model/Player.h"
#include "model/ProfileKeyValueManager.h"
#include "net/NetworkManager.h"
#include "progress/seasonpass/SeasonPassIndicator.h"
#include "progress/seasonpass/SeasonPassPerkController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

#include <nlohmann/json.hpp>

namespace marnavo {
namespace {

ApiCall SeasonPassCall(const char* path) {
    return {.url = AppController::baseURL() + path, .content = "{}"};
}

ScreenArgs OnTab(SeasonPassTab tab) {
    return {.payload = AnyMap{{"selectedTab", static_cast<int>(tab)}}};
}

} // namespace

// Constructor and destructor are defined here because destroying the unique_ptr member needs the
// full type of the perk controller, which the header only declares.
SeasonPassController::SeasonPassController() = default;
SeasonPassController::~SeasonPassController() = default;

SeasonPassPerkController& SeasonPassController::perkController() {
    // Built at the first request, so callers get a valid reference whether or not the perks have
    // been loaded yet.
    if (!_perkController)
        _perkController = std::make_unique<SeasonPassPerkController>();
    return *_perkController;
}

int SeasonPassController::GetSeasonPassVersion() const {
    return ProfileKeyValueManager::instance()->seasonPassVersion();
}

int SeasonPassController::GetSeasonPassCurrency() const {
    return ProfileKeyValueManager::instance()->passCurrency();
}

void SeasonPassController::AddSeasonPassCurrency(int amount) {
    // A zero change would fire a resource event with equal old and new values.
    if (amount == 0)
        return;
    const int value = GetSeasonPassCurrency() + amount;
    ProfileKeyValueManager::instance()->SetPassCurrency(value);
    // Listeners get the new figure and then the old one: 100 with an amount of 20 fires 120 and
    // 100.
    _player()->FireResourceChange(ResourceType::seasonPassCurrency, value, value - amount);
}

Task<> SeasonPassController::OnLoaderKilled() {
    // Not awaited, so the initialisation below does not wait for the registration handling to
    // finish.
    LoadActiveSeasonPassContent();
    Training::instance()->OnLevelupEnds.Add(this, &SeasonPassController::OnLevelupEnds);
    co_await JsScript::SeasonPassController::initAsync();
}

Task<> SeasonPassController::LoadActiveSeasonPassContent() {
    // Without a running season or a registration no deadline listeners are attached. A player who
    // joins later gets them through SeasonPassEnrollment or LevelUpCheck.
    if (!(co_await JsScript::SeasonPassController::isSeasonPassActivated()).ToBoolean())
        co_return;
    if ((co_await JsScript::SeasonPassController::isPlayerRegisteredToSeasonPass()).ToBoolean())
        OnSeasonPassRegistered();
}

Task<> SeasonPassController::OnSeasonPassRegistered() {
    playerSeasonPassPot = (co_await JsScript::SeasonPassController::getPlayerSeasonPassPot()).ToNumber();
    // The flags must start as false, because the second pulse stops asking about a deadline once
    // its flag is true.
    isQuestTimePassed = false;
    isCompletionTimePassed = false;
    _timeManager()->SecondPulse.Add(this, &SeasonPassController::OnSecondPulse);
    JsScriptClientEvents::SeasonPassQuestTimePassed.Add(this, &SeasonPassController::OnQuestTimePassedEvent);
    JsScriptClientEvents::SeasonPassCompletionTimePassed.Add(this, &SeasonPassController::OnCompletionTimePassedEvent);
    isSeasonPassScreenClosedInTimesUp = false;
    // Awaited before the event, so that its listeners find the perks loaded. If loading throws,
    // the event is not raised.
    co_await perkController().LoadPerksFromJsScript();
    OnSeasonpassRegistered.Raise();
}

// A season runs, and the player has no part in it yet.
Task<bool> SeasonPassController::SeasonToJoin() {
    co_return (co_await JsScript::SeasonPassController::isSeasonPassActivated()).ToBoolean() &&
        !(co_await JsScript::SeasonPassController::isPlayerRegisteredToSeasonPass()).ToBoolean();
}

// The registration handling starts once the bundle has the new profile and has started again, or its listeners would
// ask a bundle that knows nothing of the registration.
Task<> SeasonPassController::SeasonPassEnrollment() {
    if (!co_await SeasonToJoin())
        co_return;
    const NetworkResult result =
        co_await NetworkManager::SendAPIRequestAsync(SeasonPassCall(AppConfig::DEF_REGISTER_SEASONPASS));
    // A failed request changes nothing locally, so a later call finds the season still open to
    // join and can try again.
    if (!result.ok())
        co_return;
    co_await RefreshProfile();
    co_await JsScript::SeasonPassController::initAsync();
    OnSeasonPassRegistered();
}

void SeasonPassController::OnLevelupEnds() {
    LevelUpCheck();
}

Task<> SeasonPassController::LevelUpCheck() {
    if (!co_await SeasonToJoin())
        co_return;
    // A level-up does not enrol the player from here: this asks the server, and the handling below
    // runs only if the reply says the player is registered.
    const NetworkResult result =
        co_await NetworkManager::SendAPIRequestAsync(SeasonPassCall(AppConfig::DEF_IS_REGISTER_SEASONPASS));
    if (!result.ok())
        co_return;
    Ulvlogger::Log("Season pass situation from the server: " + result.data);
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object and so ends the check quietly.
    const auto reply = nlohmann::json::parse(result.data, nullptr, false);
    if (!reply.is_object())
        co_return;
    // The type is tested before the value is read, since get<bool> throws on anything but a
    // boolean. A missing field counts as not registered.
    const auto registered = reply.find("isPlayerRegistered");
    if (registered == reply.end() || !registered->is_boolean() || !registered->get<bool>())
        co_return;
    co_await RefreshProfile();
    co_await JsScript::SeasonPassController::initAsync();
    OnSeasonPassRegistered();
}

// A failed refresh keeps the local copy, and what follows goes on.
Task<> SeasonPassController::RefreshProfile() {
    try {
        co_await ProfileKeyValueManager::instance()->updatekey("", "");
    } catch (const std::exception& error) {
        Ulvlogger::LogWarning("SeasonPass => profile refresh failed: " + std::string(error.what()));
    }
}

Task<> SeasonPassController::TimeManager_SecondPulse() {
    try {
        // The deadlines are asked in order. While the quest period runs, a pulse costs one bundle
        // call and leaves the completion alone; the pulse that finds it over asks for the
        // completion as well. Once both flags are true, by this or by the bundle's events, a pulse
        // asks nothing.
        if (!isQuestTimePassed) {
            isQuestTimePassed = (co_await JsScript::SeasonPassController::isQuestTimePassedAsync()).ToBoolean();
            if (!isQuestTimePassed)
                co_return;
        }
        if (!isCompletionTimePassed)
            isCompletionTimePassed =
                (co_await JsScript::SeasonPassController::isCompletionTimePassedAsync()).ToBoolean();
    } catch (const std::exception& error) {
        Ulvlogger::LogError("SeasonPass => QuestTime passed error: " + std::string(error.what()));
    }
}

Task<double> SeasonPassController::GetQuestTime() {
    co_return (co_await JsScript::SeasonPassController::getQuestTimeAsync()).ToNumber();
}

Task<double> SeasonPassController::GetCompletionTime() {
    co_return (co_await JsScript::SeasonPassController::getCompletionTimeAsync()).ToNumber();
}

void SeasonPassController::OpenSeasonPassScreen(ViewTypes screenOpen, bool isInTutorial) {
    // Replaced before the push, so the screen and the tutorial help below both get the road
    // instead of the quests.
    if (isQuestTimePassed && screenOpen == ViewTypes::Quest)
        screenOpen = ViewTypes::PassRoad;
    _navigator()->Push(ScreenType::seasonpass, OnTab(screenOpen));
    if (const auto indicator = SeasonPassIndicator::instance())
        indicator->CancelAllNotifications();
    if (isInTutorial)
        ShowTutorialHelp(screenOpen);
    LogSeasonPassEvent("indicator_button", "clicked");
}

Task<> SeasonPassController::ShowTutorialHelp(ViewTypes tab) {
    // Gives the pushed screen a second before the help popup is added. The caller does not wait
    // for it.
    co_await Delay(1s);
    _popupManager()->Add(PopupType::seasonPassInfo, EnumName(tab));
}

void SeasonPassController::OpenSeasonPassPurchasePopup() {
    LogSeasonPassEvent("seasonpass_package", "purchased_start");
    _popupManager()->Add(PopupType::seasonPassPurchase);
}

Task<> SeasonPassController::PurchaseSeasopnPassPack() {
    _navigator()->Pop();
    _popupManager()->RemoveAll();
    // A throw here ends the purchase before the refresh, the confirmation and the event. A failed
    // refresh does not, because RefreshProfile catches its own errors.
    co_await JsScript::PassRoadController::purchaseSeasonPassPackageAsync();
    co_await RefreshProfile();
    const AnyMap confirmation{{"title", "confirm_purchase_title"},
                              {"message", "confirm_purchase_message"},
                              {"buttons", AnyList{"confirm_purchase_button"}}};
    LogSeasonPassEvent("seasonpass_package", "purchased_complete");
    // The road is pushed before the popup is added, so the confirmation belongs to the new screen
    // and not to the one popped above.
    _navigator()->Push(ScreenType::seasonpass, OnTab(ViewTypes::PassRoad));
    _popupManager()->Add(PopupType::confirmList, confirmation);
    OnSeasonpassPurchased.Raise();
}

void SeasonPassController::LogSeasonPassEvent(const std::string& id, const std::string& description) {
    Analytics::LogEvent("seasonpass", {{"version", ToString(ProfileKeyValueManager::instance()->seasonPassVersion())},
                                       {"id", id},
                                       {"description", description}});
}

} // namespace marnavo
