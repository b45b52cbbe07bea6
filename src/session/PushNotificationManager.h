#pragma once

#include "base/Ref.h"

#include <string>

namespace marnavo {

struct PushSubscription;

// Registers the device with the push service. It outlives restarts.
class PushNotificationManager : public Object {
public:
    PushNotificationManager();

    // Made on first use, which must come after the player has been loaded.
    static Ref<PushNotificationManager> instance();

    // Empty while the device is not subscribed. Never log it.
    static std::string pushToken();
    // Publishes the token in the player's profile.
    static void UpdatePushToken();

    void SetTag(const std::string& tagName, int value);

private:
    void OnSubscriptionChanged(const PushSubscription& current);
};

} // namespace marnavo
