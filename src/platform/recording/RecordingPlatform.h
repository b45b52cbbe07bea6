#pragma once

#include "platform/Platform.h"
#include "platform/desktop/StandInStore.h"
#include "platform/recording/RecordingAds.h"
#include "platform/recording/RecordingServices.h"
#include "platform/storage/Installation.h"

namespace marnavo {

// A device that reaches nothing outside its data folder: each service notes its calls and answers what it is told to.
class RecordingPlatform final : public Platform {
public:
    // Without a folder it uses a temporary one, which it removes at its end.
    explicit RecordingPlatform(const std::string& dataFolder = {}, PlatformKind kind = PlatformKind::desktop);
    ~RecordingPlatform() override;

    // Sets the kind together with a model and an operating system that fit it.
    void SetKind(PlatformKind kind);

    DeviceInfo& device() { return _device; }
    const DeviceInfo& device() const override { return _device; }
    const std::string& dataFolder() const override { return _installation.folder; }
    KeyValueStore& preferences() override { return _installation.preferences; }
    KeyValueStore& protectedStore() override { return _installation.protectedStore; }
    RecordingShell& shell() override { return _shell; }
    RecordingNotifications& notifications() override { return _notifications; }
    RecordingPush& push() override { return _push; }
    RecordingCloudMessaging& cloudMessaging() override { return _cloudMessaging; }
    RecordingGamesAccount& gamesAccount() override { return _gamesAccount; }
    RecordingInstaller& installer() override { return _installer; }
    RecordingAds* adNetwork(const std::string& provider) override;
    // The device has no ad network until it is given one, for the provider of that name.
    RecordingAds& AddAdsService(const std::string& provider) { return _ads[provider]; }
    StandInStore& store() override { return _store; }

private:
    bool _ownsFolder;
    Installation _installation;
    DeviceInfo _device;
    RecordingShell _shell;
    RecordingNotifications _notifications;
    RecordingPush _push;
    RecordingCloudMessaging _cloudMessaging;
    RecordingGamesAccount _gamesAccount;
    RecordingInstaller _installer;
    StandInStore _store;
    std::map<std::string, RecordingAds> _ads;
};

} // namespace marnavo
