#include "core/device/LocalNotificationManager.h"

#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/text/Texts.h"
#include "platform/LocalNotifications.h"
#include "platform/Platform.h"

namespace marnavo {
namespace {

constexpr char channelId[] = "notifChannel";

LocalNotifications& Device() {
    return Platform::instance().notifications();
}

std::string GameName() {
    return Texts::instance()->GetString(AppController::isZovaVersion() ? "zova_app_name" : "app_name");
}

} // namespace

void LocalNotificationManager::Init() {
    try {
        Device().RegisterChannel({.id = channelId,
                                  .name = "Notification",
                                  .description = "GamePlay",
                                  .importance = NotificationChannel::Importance::high});
        if (Device().permission() != NotificationPermission::allowed)
            Device().RequestPermission();
        CancelAllLocalNotifications();
        ClearLocalNotifications();
    } catch (const std::exception& error) {
        Ulvlogger::LogError("LocalNotificationManager/Init: failed with error " + Describe(error));
    }
}

void LocalNotificationManager::ScheduleLocalNotification(const std::string& message, std::int64_t delayTime,
                                                         const std::string& title, std::int64_t expireTime,
                                                         bool soundOn) {
    try {
        Ulvlogger::LogFormat(" A local notification with title : {0} and delayTime : {1}", message, delayTime);
        Device().Schedule({.channel = channelId,
                           .title = title.empty() ? GameName() : title,
                           .text = message,
                           .smallIcon = "icon_s",
                           .largeIcon = "icon_l",
                           .delaySeconds = delayTime,
                           .expirySeconds = expireTime,
                           .sound = soundOn});
        Ulvlogger::Log("The state of user notification permission is: " + EnumName(Device().permission()));
    } catch (const std::exception& error) {
        Ulvlogger::LogError(error.what());
    }
}

void LocalNotificationManager::CancelAllLocalNotifications() {
    Guarded([] { Device().CancelAll(); });
    Ulvlogger::Log("All Notifications Canceled ...");
}

// Cancelling has removed the delivered ones already.
void LocalNotificationManager::ClearLocalNotifications() {
    Ulvlogger::Log("All fired notifications now cleared ... ");
}

} // namespace marnavo
