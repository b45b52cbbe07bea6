#pragma once

#include "base/Event.h"

#include <optional>
#include <string>

namespace marnavo {

struct PushSubscription {
    std::string id;
    bool subscribed = false;
};

// The service through which the server notifies a player. Its events are raised on the main thread.
class PushService {
public:
    virtual ~PushService() = default;

    virtual void Initialize(const std::string& applicationId) = 0;
    virtual void EnablePush() = 0;
    virtual void SetExternalUserId(const std::string& id) = 0;
    virtual void SendTag(const std::string& name, const std::string& value) = 0;
    virtual std::optional<PushSubscription> subscription() const = 0;

    // Carries the name of the action's type, or empty when there was no action.
    Event<std::string> OnNotificationOpened;
    // Carries the new subscription.
    Event<PushSubscription> OnSubscriptionChanged;
};

} // namespace marnavo
