#pragma once

#include "base/Newest.h"
#include "platform/DeviceInfo.h"

#include <string>

namespace marnavo {

class CloudMessaging;
class GamesAccount;
class AdNetwork;
class KeyValueStore;
class LocalNotifications;
class PackageInstaller;
class PushService;
class StoreService;
class SystemShell;

// The device that the game runs on. Whoever starts the game creates one, and it is `instance()` until destroyed.
class Platform : public Newest<Platform> {
public:
    static Platform& instance() { return newest("No platform has been created"); }

    virtual ~Platform() = default;

    virtual const DeviceInfo& device() const = 0;
    // A folder that exists and that only this installation writes to. No slash at its end.
    virtual const std::string& dataFolder() const = 0;

    virtual KeyValueStore& preferences() = 0;
    // For credentials: never on disk in the clear.
    virtual KeyValueStore& protectedStore() = 0;
    virtual SystemShell& shell() = 0;
    virtual LocalNotifications& notifications() = 0;
    virtual PushService& push() = 0;
    virtual CloudMessaging& cloudMessaging() = 0;
    virtual GamesAccount& gamesAccount() = 0;
    virtual PackageInstaller& installer() = 0;
    // The library of the ad network that a provider of that name uses; null when this device has none.
    virtual AdNetwork* adNetwork(const std::string& provider) = 0;
    virtual StoreService& store() = 0;
};

} // namespace marnavo
