#include "session/SocialManager.h"

#include "base/Ulvlogger.h"
#include "platform/GamesAccount.h"
#include "platform/Platform.h"

namespace marnavo {

bool SocialManager::authenticated() {
    return Platform::instance().gamesAccount().localUser().authenticated;
}

bool SocialManager::connected() const {
    return authenticated() &&
           (resultType == ResultType::userNotFound || resultType == ResultType::loadExistUserAccepted);
}

Task<> SocialManager::Authenticate(bool saveUser, bool /*forceConfirm*/) {
    const SignInStatus status = co_await Platform::instance().gamesAccount().SignIn();
    OnSocialAuthentication.Raise();
    if (saveUser && status != SignInStatus::success)
        dispatchEvent(ResultType::authenticationFailed, "Social authentication failed");
}

void SocialManager::dispatchEvent(ResultType type, const std::string& message) {
    resultType = type;
    AuthenticationFinished.Raise(&Platform::instance().gamesAccount().localUser(), {type, message});
}

} // namespace marnavo
