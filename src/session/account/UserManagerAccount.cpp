// The half of UserManager that reaches, names and links an account.

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/analytics/Analytics.h"
#include "net/NetworkManager.h"
#include "net/thrift/LoginRecords.h"
#include "net/thrift/ServiceRecords.h"
#include "platform/GamesAccount.h"
#include "platform/Platform.h"
#include "session/UserManager.h"

namespace marnavo {
namespace {

// These names are sent to the server as text, see GetGPDataBytes, so renaming one changes the
// request.
MARNAVO_ENUM(SocialPlatform, google, gamecenter);

ApiCall CallTo(const char* path, std::string body) {
    return {.url = AppController::baseURL() + path, .content = std::move(body)};
}

ApiCall FormTo(const char* path, const StringMap& form) {
    return CallTo(path, Toolbox::ConvertDicToKeyValueStringWithEscape(form));
}

} // namespace

// Signing in

void UserManager::Load(const std::string& password, const std::string& username) {
    // Nothing is sent and no event is raised, so a caller that locks its controls while it waits
    // must check for an empty password first.
    if (password.empty())
        return;
    const auto request = std::make_shared<LoginRequestData>();
    request->name = username;
    request->password = password;
    // An answer of any status goes to LoadPlayerCallback; the failure type given here serves when
    // no answer comes at all.
    SignIn(request, FailureType::loadPlayer, [this](const NetworkResult& result) { LoadPlayerCallback(result); });
}

void UserManager::RestoreAccount(const std::string& restoreCode) {
    const auto request = std::make_shared<LoginRequestData>();
    request->restoreCode = restoreCode;
    Restore(request, FailureType::restore);
}

// The server gets all three fields. The caller fills either email or phone and passes the other as
// an empty string.
void UserManager::LoadAccountWithConfirmationCode(const std::string& email, const std::string& phone,
                                                  const std::string& code) {
    const auto request = std::make_shared<LoginRequestData>();
    request->email = email;
    request->phone = phone;
    request->confirmationCode = code;
    Restore(request, FailureType::confirmationCode);
}

void UserManager::Restore(std::shared_ptr<LoginRequestData> request, FailureType failureType) {
    // Without a server the player comes from the disk and success is raised at once; the code in
    // the request is not looked at.
    if (AppController::connection() == Connection::serverLess) {
        GetLoadPlayerDataFromDisk();
        return OnRestoreSuccess.Raise();
    }
    SignIn(std::move(request), failureType, [this, failureType](const NetworkResult& result) {
        if (result.response != HttpStatus::OK)
            return SendFailedEvent(failureType, &result);
        // The data must be in place before the event, because its handlers reload the game with
        // the loaded player.
        DeserializeByteToLoadData(result.data);
        OnRestoreSuccess.Raise();
    });
}

Task<> UserManager::SignIn(std::shared_ptr<LoginRequestData> request, FailureType failureType,
                           CallbackHandler callback) {
    // Unsent events would travel in the request, and be booked to the account that it names.
    if (AppController::isGameLoaded())
        co_await _networkManager()->FlushBatchList();

    // Shared between this coroutine and the callback, which holds its own reference and so does
    // not depend on this frame.
    const auto answered = std::make_shared<bool>(false);
    co_await RequestLoad(request, [answered, callback](const NetworkResult& result) {
        *answered = true;
        callback(result);
    });
    // RequestLoad can finish without having called back. The failure then carries a null result,
    // which handlers must expect.
    if (!*answered)
        SendFailedEvent(failureType, nullptr);
}

// Naming and contact data

void UserManager::Post(ApiCall call, FailureType failureType, CallbackHandler succeeded) {
    // Turns an answer into either the caller's success handler or OnFailure with the given type.
    // The same function also serves as the request's own failure handler, so both ways of failing
    // look alike to a listener.
    const auto failed = [this, failureType](const NetworkResult& result) { SendFailedEvent(failureType, &result); };
    const auto answered = [succeeded, failed](const NetworkResult& result) {
        // A stale answer that is not ok is dropped without a word: neither handler runs.
        if (result.ok())
            succeeded(result);
        else if (!result.stale())
            failed(result);
    };
    NetworkManager::SendAPIRequest(this, std::move(call), answered, failed);
}

void UserManager::SelectName(const std::string& username, const std::string& password, const std::string& email) {
    StringMap form{{AppConfig::DEF_NAME, username}};
    // The password wins over the address: with both given, the form holds the name and the
    // password, and the address is left out.
    if (!password.empty())
        form.Set("password", password);
    else if (!email.empty())
        form.Set(AppConfig::DEF_EMAIL, email);

    registerationRequestSent = true;
    Post(FormTo(AppConfig::DEF_SIGNIN_URL, form), FailureType::selectName,
         [this](const NetworkResult&) { OnSendPlayerInfo.Raise(); });
    Analytics::LogEvent("NicknamePicked");
}

void UserManager::RegisterEmail(const std::string& email) {
    Post(FormTo(AppConfig::DEF_SIGNIN_URL, {{AppConfig::DEF_EMAIL, email}}), FailureType::registerEmail,
         [this, email](const NetworkResult&) {
             // Remembered once the server has taken the address, and before the event, so that
             // listeners can already read it. Whether it is confirmed is settled separately, by
             // CheckVerifiedEmail.
             _registeredEmail = email;
             Analytics::LogEvent("EmailEntered");
             OnEmailRegistered.Raise();
         });
}

void UserManager::RecoverPassword(const std::string& email) {
    registerationRequestSent = true;
    Post(FormTo(AppConfig::DEF_RECOVER_URL, {{AppConfig::DEF_EMAIL, email}}), FailureType::recoverPassword,
         [this](const NetworkResult&) { OnPasswordRecoveryInfo.Raise(); });
}

// The phone is taken by value, because a coroutine may outlive the caller's string. The bare
// status is returned and no event is raised, so that the caller can pick a message for each
// status.
Task<int> UserManager::RegisterPhone(std::string phone) {
    const ApiCall call = FormTo(AppConfig::DEF_SIGNIN_URL, {{"phone", phone}});
    co_return (co_await NetworkManager::SendAPIRequestAsync(call)).response;
}

// The request carries the code alone. The phone is merely recorded on success, so the caller must
// pass the same number that it gave to RegisterPhone.
Task<int> UserManager::VerifyPhone(std::string phone, std::string code) {
    const NetworkResult result =
        co_await NetworkManager::SendAPIRequestAsync(FormTo(AppConfig::DEF_VERIFYPHONE_URL, {{"code", code}}));
    if (result.response == HttpStatus::OK) {
        Analytics::LogEvent("PhoneEntered");
        _registeredPhone = phone;
        OnPhoneVerified.Raise(phone);
    }
    co_return result.response;
}

// An absent value leaves its field out of the form, whereas an empty string would be sent as an
// empty field. Any status but OK gives false; an exception from the request passes on to the
// caller.
Task<bool> UserManager::RequestConfirmationCode(std::optional<std::string> email, std::optional<std::string> phone) {
    StringMap form;
    if (email)
        form.Set(AppConfig::DEF_EMAIL, *email);
    if (phone)
        form.Set("phone", *phone);
    const ApiCall call = FormTo(AppConfig::DEF_REQUEST_CODE_URL, form);
    co_return (co_await NetworkManager::SendAPIRequestAsync(call)).response == HttpStatus::OK;
}

Task<> UserManager::CheckVerifiedEmail() {
    // Once an address is verified, the server is not asked again.
    if (isEmailVerified())
        co_return;
    // Errors end here in the log, so a caller learns of success through OnVerifiedEmail and hears
    // nothing of a failure.
    try {
        const NetworkResult result =
            co_await NetworkManager::SendAPIRequestAsync(CallTo(AppConfig::DEF_VERIFYEMAIL_URL, ""));
        if (!result.ok())
            co_return Ulvlogger::LogFormat("Verified email failed. Result data: {0} in the request", result.data);
        const auto verifyEmailData = Decode<VerifyEmailData>(result.data);
        const std::string address = verifyEmailData->verifiedEmail;
        if (!verifyEmailData->isVerified)
            co_return Ulvlogger::LogFormat("Verified email is false. Result data: {0} in the request",
                                           verifyEmailData->ToString());
        // A reply can claim to be verified and still hold a blank address. Trimming is for this
        // test alone; the address is stored as it came.
        if (Trim(address).empty())
            co_return Ulvlogger::LogErrorFormat(
                "Verified email is null or white space. Result data: {0} in the request", verifyEmailData->ToString());
        Ulvlogger::Log("verified email result: " + address);
        _registeredEmailVerified = address;
        OnVerifiedEmail.Raise();
    } catch (const std::exception& error) {
        Ulvlogger::LogException(error);
    }
}

// The games account

std::string UserManager::GetGPDataBytes(const GamesUser& user) {
    // Any device that is not Android is reported as gamecenter.
    const bool android = Platform::instance().device().kind == PlatformKind::android;
    SocialInfo info(EnumName(android ? SocialPlatform::google : SocialPlatform::gamecenter), user.id, user.userName);
    if (!user.avatarUrl.empty())
        info.photoUrl = user.avatarUrl;
    info.friends = user.friendIds;
    return info.Write();
}

// With a callback, the answer goes to it whatever its status and OnFailure is not raised here, so
// the callback must check the result itself. Without one, Post sorts the answer into
// OnSendPlayerSocialInfo or a playerInfo failure.
void UserManager::SetSocialData(const GamesUser& user, const char* url, CallbackHandler callback) {
    ApiCall call = CallTo(url, GetGPDataBytes(user));
    if (callback)
        return NetworkManager::SendAPIRequest(this, std::move(call), std::move(callback));
    Post(std::move(call), FailureType::playerInfo,
         [this](const NetworkResult& result) { OnSendPlayerSocialInfo.Raise(result.data); });
}

// Takes the same LoadPlayerCallback as the sign-in with a password, but identifies the player by
// the games account's record.
void UserManager::Load(const GamesUser& localUser) {
    SetSocialData(localUser, AppConfig::DEF_LOAD_URL,
                  [this](const NetworkResult& result) { LoadPlayerCallback(result); });
}

// Works for either platform despite its name, since the record sent names the one the game runs
// on. An answer that is not ok raises no event.
void UserManager::CleareGooglePlayInfo(const GamesUser& user) {
    SetSocialData(user, AppConfig::DEF_Player_SIGNOUT_ACCOUNTTYPE, [this](const NetworkResult& result) {
        if (result.ok())
            OnCleareGooglePlayInfo.Raise();
    });
}

} // namespace marnavo
