#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/Events.h"
#include "net/thrift/RecordsFwd.h"

namespace marnavo {

struct NetworkResult;

// Links the game's account to the player's account with the device's games service.
class SocialManager : public LoadingStateHandler, public Singleton<SocialManager> {
public:
    using ResultType = Events::SocialEventArgs::ResultType;

    // The outcome of a sign-in that was to save the user.
    static inline Events::SocialHandler AuthenticationFinished;
    // After every attempt to sign in.
    Event<> OnSocialAuthentication;

    static bool authenticated();
    bool connected() const;

    // With `saveUser` the server is asked which city is linked to the games account, and the player may switch to it.
    // The switch is offered only a few times, unless `forceConfirm`.
    Task<> Authenticate(bool saveUser, bool forceConfirm);
    void dispatchEvent(ResultType type, const std::string& message);
    // For a sign-in that the player asked for: a failed one says so, since nothing else on the screen changes.
    static void TellIfFailed(const Events::SocialEventArgs& args);

protected:
    void OnStart() override;

private:
    void SetSocialData();
    void StopListeningToUserManager();
    void UserManager_OnFailure(const NetworkResult* result);
    Task<> UserManager_OnSendPlayerSocialInfo(std::string reply);
    Task<> OfferSwitch(std::shared_ptr<PlayerRecord> linked, int limit);
    Task<> SwitchTo(std::string salt);
    void DispatchLoadExistUserCanceledEvent();
    void DispatchLoadExistButCurrentUserSelectedAgainEvent();

    bool alwaysOfferSwitch = false;
    ResultType resultType = ResultType::authenticationFailed;
};

} // namespace marnavo
