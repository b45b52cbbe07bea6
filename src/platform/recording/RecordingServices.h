/*
 * Implements the platform's service interfaces in memory. What a caller passes in lands in public
 * fields, and what it gets back is read from other public fields, which the owner of the object
 * may change between calls. Nothing here takes a lock, so calls and reads from several threads
 * need ordering from outside.
 */
#pragma once

#include "platform/CloudMessaging.h"
#include "platform/GamesAccount.h"
#include "platform/LocalNotifications.h"
#include "platform/PackageInstaller.h"
#include "platform/PushService.h"
#include "platform/SystemShell.h"

#include <map>
#include <vector>

namespace marnavo {

class RecordingShell final : public SystemShell {
public:
    bool OpenUrl(const std::string& url) override;
    bool RunIntent(const std::string& action, const std::string& data) override;
    bool Share(const SharedText& content) override;
    bool Toast(const std::string& text) override;
    std::string clipboard() const override { return _clipboard; }
    void SetClipboard(const std::string& text) override { _clipboard = text; }

    std::vector<std::string> openedUrls;
    // What OpenUrl answers; it records the address either way.
    bool opensUrls = true;
    // Pairs of action and data, in the order of the calls.
    std::vector<std::pair<std::string, std::string>> intents;
    std::vector<SharedText> shared;
    std::vector<std::string> toasts;

private:
    std::string _clipboard;
};

class RecordingNotifications final : public LocalNotifications {
public:
    NotificationPermission permission() const override { return _permission; }
    // The answer takes effect before the call returns. Until then permission() stays notRequested,
    // whatever `answer` holds.
    void RequestPermission() override { _permission = answer; }
    // A channel registered again under the same id replaces the earlier one.
    void RegisterChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }
    void Schedule(const LocalNotification& notification) override { scheduled.push_back(notification); }
    // Empties the record as well, so `scheduled` holds what was scheduled since the last cancel
    // and is no full history.
    void CancelAll() override { scheduled.clear(); }

    NotificationPermission answer = NotificationPermission::allowed;
    std::map<std::string, NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;

private:
    NotificationPermission _permission = NotificationPermission::notRequested;
};

class RecordingPush final : public PushService {
public:
    void Initialize(const std::string& id) override { applicationId = id; }
    void EnablePush() override { enabled = true; }
    void SetExternalUserId(const std::string& id) override { externalUserId = id; }
    void SendTag(const std::string& name, const std::string& value) override { tags[name] = value; }
    // Empty until Subscribe is called; neither Initialize nor EnablePush brings a subscription by
    // itself.
    std::optional<PushSubscription> subscription() const override { return _subscription; }

    // Acts as the service does when it has registered the device.
    void Subscribe(const std::string& id);

    // Optional, so that a push service never initialized can be told from one initialized with an
    // empty id.
    std::optional<std::string> applicationId;
    bool enabled = false;
    std::string externalUserId;
    std::map<std::string, std::string> tags;

private:
    std::optional<PushSubscription> _subscription;
};

class RecordingCloudMessaging final : public CloudMessaging {
public:
    struct LoggedEvent {
        std::string name;
        std::string parameter;
        std::string value;
    };

    // Has no wait of its own: the answer is whatever `available` holds when the body runs.
    Task<bool> CheckDependencies() override { co_return available; }
    Task<std::string> GetInstanceId() override { co_return instanceId; }
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override {
        events.push_back({name, parameter, value});
    }

    bool available = true;
    std::string instanceId = "recorded-instance";
    std::vector<LoggedEvent> events;
};

class RecordingGamesAccount final : public GamesAccount {
public:
    void Activate() override { activated = true; }
    // Succeeds once `user` has been given an id.
    Task<SignInStatus> SignIn() override;
    // Refers to the live field, so a reference kept by the caller shows later sign-ins and changes
    // of id.
    const GamesUser& localUser() const override { return user; }
    // Keeps the last percentage for each id, even when it is lower than the one before.
    void ReportAchievement(const std::string& id, float percent) override { achievements[id] = percent; }

    GamesUser user;
    bool activated = false;
    int signInCount = 0;
    std::map<std::string, float> achievements;
};

class RecordingInstaller final : public PackageInstaller {
public:
    struct Request {
        std::string path;
        bool preferPackageInstaller = false;
    };

    void Connect() override;
    int getSdkVersion() const override { return sdkVersion; }
    bool canRequestInstall() const override { return permitted; }
    // Only counts the visit. `permitted` stays as it was, so a flow that waits for the permission
    // needs the owner to set it.
    void openManageUnknownSources() override { ++permissionPageOpenings; }
    bool packageManagerInstallSupported() const override { return reportsProgress; }
    // Leaves `status` and `message` alone; the owner moves them to play out an installation.
    void requestInstall(const std::string& path, bool preferPackageInstaller) override {
        requests.push_back({path, preferPackageInstaller});
    }
    int getLastUpdateStatus() const override { return status; }
    std::string getLastUpdateMessage() const override { return message; }

    // When false, Connect throws instead of returning.
    bool available = true;
    int sdkVersion = 33;
    bool permitted = true;
    bool reportsProgress = true;
    int status = pending;
    std::string message;
    int permissionPageOpenings = 0;
    std::vector<Request> requests;
};

} // namespace marnavo
