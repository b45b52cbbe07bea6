#pragma once

#include "base/EnumNames.h"

#include <cstdint>
#include <string>

namespace marnavo {

struct NotificationChannel {
    enum class Importance { none = 0, low = 2, normal = 3, high = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::normal;
};

struct LocalNotification {
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::int64_t delaySeconds = 0;
    // Not every system honours these two.
    std::int64_t expirySeconds = 0;
    bool sound = true;
};

MARNAVO_ENUM(NotificationPermission, unavailable, notRequested, allowed, denied);

// Reminders that the device shows while the game is away.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual NotificationPermission permission() const = 0;
    virtual void RequestPermission() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    // Removes those already shown as well.
    virtual void CancelAll() = 0;
};

} // namespace marnavo
