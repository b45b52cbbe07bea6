#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/Events.h"
#include "core/net/NetworkResult.h"
#include "net/thrift/RecordsFwd.h"
#include "session/UserFailure.h"

namespace marnavo {

// The account on this device as every folder sees it: its load record, its credential, and the city that a visit
// shows. The user manager implements it.
class Account : public LoadingStateHandler, public Singleton<Account> {
public:
    // A load record has been read.
    Events::LoadCompleteHandler LoadComplete;
    // The result is null when there was no reply to speak of.
    Event<UserFailure, const NetworkResult*> OnFailure;
    Event<std::string> OnPhoneVerified;

    virtual const std::shared_ptr<LoadData>& loadedData() const = 0;
    bool loaded() const { return loadedData() != nullptr; }
    // What the server has accepted since the last restart.
    virtual const std::string& registeredPhone() const = 0;

    // Each of these ends in LoadComplete, in OnFailure or in a reload popup.
    virtual void Load() = 0;
    virtual Task<> New() = 0;
    // Loads another player's city to be shown.
    virtual Task<> Visit(std::string mapVisitName) = 0;

    static std::string GetSalt();
    static void SetSalt(const std::string& salt);
    // Empty unless the game shows another player's city.
    static std::string GetMapVisitName();
    static void SetMapVisitName(const std::string& name);
    static bool isMapVisitMode() { return !GetMapVisitName().empty(); }
};

} // namespace marnavo
