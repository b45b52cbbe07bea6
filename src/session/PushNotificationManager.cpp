/*
 * Connects the game to the push service and keeps the player's profile supplied with the device's
 * token. The constructor sets the service up and subscribes to its changes; a change with an id
 * leads to UpdatePushToken, which asks pushToken for the current state and stores it. The token
 * functions are static and do not create the manager, so a token can be asked for before a player
 * is loaded.
 */
#include "session/PushNotificationManager.h"

#include "base/ProcessState.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "model/ProfileKeyValueManager.h"
#include "net/thrift/LoadRecords.h"
#include "platform/Platform.h"
#include "platform/PushService.h"
#include "session/UserManager.h"

namespace marnavo {

PushNotificationManager::PushNotificationManager() {
    Ulvlogger::Log("PushNotificationManager - Initializing OneSignal instance...");
    PushService& push = Platform::instance().push();
    push.Initialize(AppController::appConfig().onesignal_appID());
    push.EnablePush();
    push.OnNotificationOpened.Add(
        this, [](const std::string& action) { Ulvlogger::Log("Game opened by notification action type : " + action); });
    push.OnSubscriptionChanged.Add(this, &PushNotificationManager::OnSubscriptionChanged);
    // This reads the loaded player's id, which is why the manager must not be made earlier.
    push.SetExternalUserId(ToString(UserManager::instance()->loadedData()->id));
}

// The id given here only triggers the update. UpdatePushToken reads the subscription afresh, so an
// id that is present but not subscribed publishes nothing.
void PushNotificationManager::OnSubscriptionChanged(const PushSubscription& current) {
    // The subscription's id is the token.
    Ulvlogger::Log(current.id.empty() ? "OSL user id: o" : "OSL user id: o***");
    if (current.id.empty())
        Ulvlogger::LogWarning("OneSignal userid is empty on subscription state changed");
    else
        UpdatePushToken();
}

Ref<PushNotificationManager> PushNotificationManager::instance() {
    return ProcessState<PushNotificationManager>();
}

std::string PushNotificationManager::pushToken() {
    const auto subscription = Platform::instance().push().subscription();
    if (subscription && subscription->subscribed)
        return subscription->id;
    // A missing subscription is worth a warning on a phone, and is merely noted on other devices.
    Ulvlogger::Log(Platform::instance().device().isPhone() ? Ulvlogger::LogLevel::Warn : Ulvlogger::LogLevel::Info,
                   "OneSignal status is null or not subscribed!");
    return {};
}

void PushNotificationManager::UpdatePushToken() {
    const std::string token = pushToken();
    Ulvlogger::Log("Updating push token key value : ***");
    // Without a token the profile keeps the one published last.
    if (!token.empty())
        ProfileKeyValueManager::instance()->updateKey("push.token", token);
}

void PushNotificationManager::SetTag(const std::string& tagName, int value) {
    Platform::instance().push().SendTag(tagName, ToString(value));
}

} // namespace marnavo
