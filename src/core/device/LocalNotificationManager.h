#pragma once

#include <cstdint>
#include <string>

namespace marnavo {

// The game's reminders on the device. No call lets a failure out.
class LocalNotificationManager {
public:
    // The device does not say.
    static constexpr int localNotificationCount = -1;
    static constexpr std::int64_t sixtyDays = 5'184'000;

    // Registers the channel, asks for the permission, and removes what the last run left.
    static void Init();
    // Times are seconds. Without a title it carries the game's name.
    static void ScheduleLocalNotification(const std::string& message, std::int64_t delayTime,
                                          const std::string& title = {}, std::int64_t expireTime = sixtyDays,
                                          bool soundOn = true);
    static void CancelAllLocalNotifications();
    static void ClearLocalNotifications();
};

} // namespace marnavo
