/*
 * Signs in to the device's games service and settles what happens to the account linked with it.
 * Authenticate signs in and, if asked to save, sends the user to the server through the user
 * manager, whose reply or failure comes back as an event. The reply ends in an outcome at once or
 * in a popup that offers the linked account. Every outcome goes through dispatchEvent, which
 * remembers it for connected() and tells the listeners.
 */
#include "session/SocialManager.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/UserPrefs.h"
#include "net/NetworkManager.h"
#include "net/thrift/LoadRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "platform/GamesAccount.h"
#include "platform/Platform.h"
#include "rules/ScriptEngine.h"
#include "session/UserManager.h"
#include "session/account/SocialAccountLoginPopup.h"
#include "ui/alerts/LogManager.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

constexpr auto shownCountKey = UserPrefs::prefKey::account_switch_confirmation_shown_count;
constexpr int limitWhenForced = 3;

GamesAccount& Service() {
    return Platform::instance().gamesAccount();
}

void CountShowing() {
    UserPrefs::SetInt(shownCountKey, UserPrefs::GetInt(shownCountKey) + 1);
}

} // namespace

void SocialManager::OnStart() {
    if (AppController::IsGoogleSupportedMarket())
        Service().Activate();
}

bool SocialManager::authenticated() {
    return Service().localUser().authenticated;
}

// Being signed in is not enough. The last outcome must also be that no account was linked before
// or that the player took the linked one, so this is false until a sign-in that saves has
// finished.
bool SocialManager::connected() const {
    return authenticated() &&
           (resultType == ResultType::userNotFound || resultType == ResultType::loadExistUserAccepted);
}

Task<> SocialManager::Authenticate(bool saveUser, bool forceConfirm) {
    // Kept in a member because the server's reply arrives in a separate handler, after this call
    // has ended.
    alwaysOfferSwitch = forceConfirm;
    const SignInStatus status = co_await Service().SignIn();
    Ulvlogger::LogFormat("SocialManager/Social_AuthenticateCallback authenticate status is {0}", EnumName(status));
    OnSocialAuthentication.Raise();
    // Without saving there is no outcome: AuthenticationFinished is not raised and connected()
    // keeps its last result.
    if (!saveUser)
        co_return;
    if (status == SignInStatus::success)
        co_return SetSocialData();
    dispatchEvent(ResultType::authenticationFailed, "Social authentication failed");
    Ulvlogger::Log("Social authentication failed");
}

void SocialManager::SetSocialData() {
    // Subscribed before the request goes out. AddIfAbsent keeps a second sign-in, started before
    // the reply, from having the reply handled twice.
    _userManager()->OnSendPlayerSocialInfo.AddIfAbsent(this, &SocialManager::UserManager_OnSendPlayerSocialInfo);
    _userManager()->OnFailure.AddIfAbsent(this, &SocialManager::UserManager_OnFailure);
    _userManager()->SetSocialData(Service().localUser(), AppConfig::DEF_SIGNIN_URL);
}

void SocialManager::StopListeningToUserManager() {
    _userManager()->OnSendPlayerSocialInfo.RemoveAll(this);
    _userManager()->OnFailure.RemoveAll(this);
}

// `result` may be null, in which case the message is empty.
void SocialManager::UserManager_OnFailure(const NetworkResult* result) {
    StopListeningToUserManager();
    dispatchEvent(ResultType::sendDataFailed, result ? HttpStatus::Name(result->response) : "");
}

// The record's photoUrl is the linked account's credential, so the record must never be logged.
Task<> SocialManager::UserManager_OnSendPlayerSocialInfo(std::string reply) {
    // Either answer ends both subscriptions, so that a later request by someone else to the user
    // manager is not taken for this one.
    StopListeningToUserManager();
    const auto linked = Decode<PlayerRecord>(reply);
    const std::string candidate = linked->photoUrl;
    if (candidate.empty())
        co_return dispatchEvent(ResultType::userNotFound, "User not found");
    // The linked account is the one being played, so there is nothing to switch to.
    if (_userManager()->loaded() && _userManager()->loadedData()->salt == candidate)
        co_return dispatchEvent(ResultType::duplicatedAccount, "Duplicated account.");
    // A forced offer skips the count. Its limit serves only as the value that OfferSwitch stores
    // if the player keeps the current account.
    if (alwaysOfferSwitch)
        co_return co_await OfferSwitch(linked, limitWhenForced);

    const auto limit = ParseInt(_scriptEngine()->GetConstant("MAX_ACCOUNT_SWITCH_CONFIRMATION_COUNT"));
    // A constant that is not a number gives no limit, and then the switch is not offered but
    // reported as cancelled.
    if (limit && UserPrefs::GetInt(shownCountKey) < *limit)
        co_await OfferSwitch(linked, *limit);
    else
        DispatchLoadExistUserCanceledEvent();
}

Task<> SocialManager::OfferSwitch(std::shared_ptr<PlayerRecord> linked, int limit) {
    using Choice = SocialAccountLoginPopup::SocialAccountLoginResult;

    const auto popup = _popupManager()->Add<SocialAccountLoginPopup>(PopupType::socialAccountLogin, linked);
    const Choice choice = co_await popup->WaitForResponseAsync();
    // Counted once the player has answered. Cancelling adds a second count below: with a limit of
    // 3, the first cancel makes it 2 and allows another offer, the next makes it 4 and ends them.
    CountShowing();
    switch (choice) {
    case Choice::CurrentUserSelected:
        // Keeping the current account is a final answer: the count is raised to the limit, and
        // unforced offers with that limit stop.
        UserPrefs::SetInt(shownCountKey, limit);
        DispatchLoadExistButCurrentUserSelectedAgainEvent();
        break;
    case Choice::CloudUserSelected: co_await SwitchTo(linked->photoUrl); break;
    case Choice::Cancelled:
        CountShowing();
        DispatchLoadExistUserCanceledEvent();
        break;
    }
}

// No event of this city may be left over, or the next load would hand it in under the other account.
Task<> SocialManager::SwitchTo(std::string salt) {
    // The order matters. Waiting events are flushed while the old salt still stands, then the
    // batch list and the stored copy are cleared, and only after that does the salt change.
    co_await _networkManager()->FlushBatchList();
    co_await _networkManager()->ClearAndIgnoreBatchEventList();
    UserPrefs::DeleteKey(UserPrefs::prefKey::events);
    UserManager::SetSalt(salt);
    dispatchEvent(ResultType::loadExistUserAccepted, "Load exist user accepted");
}

void SocialManager::DispatchLoadExistUserCanceledEvent() {
    dispatchEvent(ResultType::loadExistUserCanceled, "Load exist user canceled");
}

void SocialManager::DispatchLoadExistButCurrentUserSelectedAgainEvent() {
    dispatchEvent(ResultType::loadExistButCurrentUserSelectedAgain, "Load exist but current user selected again");
}

void SocialManager::TellIfFailed(const Events::SocialEventArgs& args) {
    if (args.resultType == ResultType::authenticationFailed)
        LogManager::instance()->Alert("games_account_unavailable", LogManager::Type::info, {},
                                      LogManager::AlertPosition::top);
}

void SocialManager::dispatchEvent(ResultType type, const std::string& message) {
    // Stored before the event is raised, so a listener that calls connected() sees the new
    // outcome.
    resultType = type;
    AuthenticationFinished.Raise(&Service().localUser(), {type, message});
}

} // namespace marnavo
