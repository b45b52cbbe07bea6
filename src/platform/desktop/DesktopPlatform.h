/*
 * Assembles the desktop's services: storage from the installation, a shell, an ad network and a
 * store that work without a phone, and objects that report the phone's own services as
 * unavailable. The accessors only hand out what the platform already holds, so a caller must not
 * keep a service beyond the platform's life.
 */
#pragma once

#include "platform/Platform.h"
#include "platform/desktop/DesktopAdNetwork.h"
#include "platform/desktop/DesktopShell.h"
#include "platform/desktop/StandInStore.h"
#include "platform/desktop/UnavailableServices.h"
#include "platform/storage/Installation.h"

namespace marnavo {

// The Linux desktop.
class DesktopPlatform final : public Platform {
public:
    // $XDG_DATA_HOME/marnavo, or ~/.local/share/marnavo.
    static std::string DefaultDataFolder();

    // An empty folder means the default one. Throws when the folder cannot be used.
    explicit DesktopPlatform(const std::string& dataFolder = {});

    const DeviceInfo& device() const override { return _device; }
    const std::string& dataFolder() const override { return _installation.folder; }
    KeyValueStore& preferences() override { return _installation.preferences; }
    KeyValueStore& protectedStore() override { return _installation.protectedStore; }
    SystemShell& shell() override { return _shell; }
    LocalNotifications& notifications() override { return _notifications; }
    PushService& push() override { return _push; }
    CloudMessaging& cloudMessaging() override { return _cloudMessaging; }
    GamesAccount& gamesAccount() override { return _gamesAccount; }
    PackageInstaller& installer() override { return _installer; }
    // One network serves every provider.
    AdNetwork* adNetwork(const std::string&) override { return &_ads; }
    // The narrower return type gives whoever holds a DesktopPlatform the counter's side of the
    // store, such as SetPrices and Answer, without a cast; through Platform it is a plain
    // StoreService.
    StandInStore& store() override { return _store; }

private:
    // Has to stay above _device: members are initialised in the order of declaration, and the
    // device description reads the installation's id.
    Installation _installation;
    DeviceInfo _device;
    DesktopShell _shell;
    UnavailableNotifications _notifications;
    UnavailablePush _push;
    UnavailableCloudMessaging _cloudMessaging;
    UnavailableGamesAccount _gamesAccount;
    UnavailableInstaller _installer;
    DesktopAdNetwork _ads;
    StandInStore _store;
};

} // namespace marnavo
