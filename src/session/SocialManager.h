#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/Events.h"

namespace marnavo {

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

    Task<> Authenticate(bool saveUser, bool forceConfirm);
    void dispatchEvent(ResultType type, const std::string& message);

private:
    ResultType resultType = ResultType::authenticationFailed;
};

} // namespace marnavo
