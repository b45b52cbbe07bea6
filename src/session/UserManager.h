#pragma once

#include "core/account/Account.h"
#include "core/net/ApiCall.h"
#include "core/net/NetworkResult.h"
#include "net/thrift/RecordsFwd.h"

namespace marnavo {

struct PreferredServerUpdatedEventArgs;

// The account on this device: signs it up, loads it or another player's city, and keeps its credential.
class UserManager : public Account, public Singleton<UserManager> {
public:
    using Singleton<UserManager>::instance;
    using FailureType = UserFailure;
    using CallbackHandler = std::function<void(const NetworkResult&)>;

    Event<> OnLoadPlayerSuccess;
    // A restore code or a confirmation code has loaded its account.
    Event<> OnRestoreSuccess;
    // The server has taken the name.
    Event<> OnSendPlayerInfo;
    Event<> OnEmailRegistered;
    Event<> OnPasswordRecoveryInfo;
    // Carries a PlayerRecord of the city that the games account leads to.
    Event<std::string> OnSendPlayerSocialInfo;
    Event<> OnCleareGooglePlayInfo;
    Event<> OnVerifiedEmail;

    const std::shared_ptr<LoadData>& loadedData() const override { return _loadedData; }

    // Each of these ends in LoadComplete, in OnFailure or in a reload popup.
    void Load() override;
    Task<> New() override;
    Task<> Visit(std::string mapVisitName) override;

    // Adds the device, the credential and the recovery batch to the record, which may be null, and sends it.
    Task<> RequestLoad(std::shared_ptr<LoginRequestData> requestData, CallbackHandler callback);
    void LoadPlayerCallback(const NetworkResult& result);
    // Reports an unreadable record as a failure, and throws.
    void DeserializeByteToLoadData(const std::string& data);
    void GetLoadPlayerDataFromDisk();
    void SendFailedEvent(FailureType failureType, const NetworkResult* result);

    // The events of the last session that the server has not acknowledged.
    static std::shared_ptr<NetworkEventBatch> GetRecoveryBatch();
    static std::string GetDeviceUniqueIdentifier();

    // Signing in to another account, which makes its credential this device's. A refusal raises OnFailure.
    void Load(const std::string& password, const std::string& username);
    void Load(const GamesUser& localUser);
    void RestoreAccount(const std::string& restoreCode);
    void LoadAccountWithConfirmationCode(const std::string& email, const std::string& phone, const std::string& code);
    // A sign-in is about to restart the game: once the city that it brought is on the screen, the player is told
    // which it is, and whether it is the one that they were playing.
    static void NoteSignIn();

    // Each of these ends in its own event or in OnFailure.
    void SelectName(const std::string& username, const std::string& password = {}, const std::string& email = {});
    void RegisterEmail(const std::string& email);
    void RecoverPassword(const std::string& email);
    // With a callback, that gets the reply instead.
    void SetSocialData(const GamesUser& user, const char* url, CallbackHandler callback = {});
    void CleareGooglePlayInfo(const GamesUser& user);
    static std::string GetGPDataBytes(const GamesUser& user);

    // These give the reply's HTTP code, or whether it was 200, and fail when there is no reply.
    Task<int> RegisterPhone(std::string phone);
    Task<int> VerifyPhone(std::string phone, std::string code);
    Task<bool> RequestConfirmationCode(std::optional<std::string> email, std::optional<std::string> phone);

    // What the server has accepted since the last restart.
    const std::string& registeredEmail() const { return _registeredEmail; }
    const std::string& registeredPhone() const override { return _registeredPhone; }

    Task<> CheckVerifiedEmail();
    bool isEmailVerified() const { return !_registeredEmailVerified.empty(); }
    const std::string& registeredEmailVerified() const { return _registeredEmailVerified; }

protected:
    Task<> OnLoaderKilled() override;

private:
    Task<> SignIn(std::shared_ptr<LoginRequestData> request, FailureType failureType, CallbackHandler callback);
    void Restore(std::shared_ptr<LoginRequestData> request, FailureType failureType);
    void Post(ApiCall call, FailureType failureType, CallbackHandler succeeded);
    // Gives the base address that the request goes to.
    std::string BeginRequest();
    void ReportSignupFailure(const std::exception& error, const NetworkResult& result);
    void ReportLoadRequestFailure(const NetworkRequestException& error);
    void ShowLoadErrorUnlessShown(const NetworkResult& result);
    void ServerSelector_PreferredServerUpdated(const PreferredServerUpdatedEventArgs& args);

    std::shared_ptr<LoadData> _loadedData;
    // A request has been sent, and no failure reported since.
    bool registerationRequestSent = false;
    std::string _registeredEmail;
    std::string _registeredPhone;
    std::string _registeredEmailVerified;
};

} // namespace marnavo
