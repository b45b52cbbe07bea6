/*
 * Sets out what the game asks of a games service: activation, a sign-in that is awaited as a task,
 * the user's details and reports of achievements.
 */
#pragma once

#include "base/EnumNames.h"
#include "base/Task.h"

#include <string>
#include <vector>

namespace marnavo {

struct GamesUser {
    bool authenticated = false;
    std::string id;
    std::string userName;
    std::string avatarUrl;
    std::vector<std::string> friendIds;
};

MARNAVO_ENUM(SignInStatus, success, canceled, unavailable);

// The player's account with the phone's games service.
class GamesAccount {
public:
    virtual ~GamesAccount() = default;

    virtual void Activate() = 0;
    virtual Task<SignInStatus> SignIn() = 0;
    // Handed out by reference, so an implementation has to keep the user object alive after the
    // call.
    virtual const GamesUser& localUser() const = 0;
    virtual void ReportAchievement(const std::string& id, float percent) = 0;
};

} // namespace marnavo
