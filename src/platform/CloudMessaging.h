#pragma once

#include "base/Event.h"
#include "base/Task.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace marnavo {

struct CloudMessage {
    struct Notification {
        std::string title;
        std::string body;
    };

    std::string sender;
    std::string id;
    std::optional<Notification> notification;
    std::vector<std::pair<std::string, std::string>> data;
};

// The device's cloud messaging service and the analytics that come with it. Events are raised on the main thread.
class CloudMessaging {
public:
    virtual ~CloudMessaging() = default;

    // Whether the service can be used on this device.
    virtual Task<bool> CheckDependencies() = 0;
    virtual Task<std::string> GetInstanceId() = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;

    Event<std::string> OnTokenReceived;
    Event<CloudMessage> OnMessageReceived;
};

} // namespace marnavo
