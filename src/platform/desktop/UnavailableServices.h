/*
 * Fills the places of phone services with objects that do nothing, so that callers need no null
 * checks. Requests are dropped, and queries answer with a value that means unavailable or absent.
 * Connecting to the installer is the exception: it throws.
 */
#pragma once

#include "platform/CloudMessaging.h"
#include "platform/GamesAccount.h"
#include "platform/LocalNotifications.h"
#include "platform/PackageInstaller.h"
#include "platform/PushService.h"

#include <stdexcept>

// The services of a phone that a desktop does not have. Each says so in the way that its interface provides.

namespace marnavo {

class UnavailableNotifications final : public LocalNotifications {
public:
    // Tells a device without notifications apart from a player who has denied them.
    NotificationPermission permission() const override { return NotificationPermission::unavailable; }
    void RequestPermission() override {}
    void RegisterChannel(const NotificationChannel&) override {}
    void Schedule(const LocalNotification&) override {}
    void CancelAll() override {}
};

// Nothing here raises the inherited events, so handlers may be attached but hear nothing from this
// class.
class UnavailablePush final : public PushService {
public:
    void Initialize(const std::string&) override {}
    void EnablePush() override {}
    void SetExternalUserId(const std::string&) override {}
    void SendTag(const std::string&, const std::string&) override {}
    // No subscription at all, as distinct from one whose subscribed flag is false.
    std::optional<PushSubscription> subscription() const override { return std::nullopt; }
};

class UnavailableCloudMessaging final : public CloudMessaging {
public:
    // A coroutine that finishes without waiting for anything; the caller awaits it as it would a
    // real check.
    Task<bool> CheckDependencies() override { co_return false; }
    Task<std::string> GetInstanceId() override { co_return ""; }
    void LogEvent(const std::string&, const std::string&, const std::string&) override {}
};

class UnavailableGamesAccount final : public GamesAccount {
public:
    void Activate() override {}
    // Reported as a result and not as an exception, so a caller handles it beside success and
    // canceled.
    Task<SignInStatus> SignIn() override { co_return SignInStatus::unavailable; }
    const GamesUser& localUser() const override { return _nobody; }
    void ReportAchievement(const std::string&, float) override {}

private:
    // Stays as default-constructed, unauthenticated and with empty fields, and gives localUser()
    // something lasting to refer to.
    GamesUser _nobody;
};

class UnavailableInstaller final : public PackageInstaller {
public:
    // The interface puts Connect before any other call, so a caller learns here that there is no
    // installer; the answers below are only neutral values.
    void Connect() override { throw std::runtime_error("This device has no package installer"); }
    int getSdkVersion() const override { return 0; }
    bool canRequestInstall() const override { return false; }
    void openManageUnknownSources() override {}
    bool packageManagerInstallSupported() const override { return false; }
    void requestInstall(const std::string&, bool) override {}
    int getLastUpdateStatus() const override { return pending; }
    std::string getLastUpdateMessage() const override { return {}; }
};

} // namespace marnavo
