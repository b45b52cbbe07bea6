#include "session/PushNotificationManager.h"

#include "base/ProcessState.h"
#include "base/Ulvlogger.h"
#include "model/ProfileKeyValueManager.h"
#include "platform/Platform.h"
#include "platform/PushService.h"

namespace marnavo {

Ref<PushNotificationManager> PushNotificationManager::instance() {
    return ProcessState<PushNotificationManager>();
}

std::string PushNotificationManager::pushToken() {
    const auto subscription = Platform::instance().push().subscription();
    if (subscription && subscription->subscribed)
        return subscription->id;
    Ulvlogger::LogWarning("OneSignal status is null or not subscribed!");
    return {};
}

void PushNotificationManager::UpdatePushToken() {
    const std::string token = pushToken();
    Ulvlogger::Log("Updating push token key value : ***");
    if (!token.empty())
        ProfileKeyValueManager::instance()->updateKey("push.token", token);
}

void PushNotificationManager::SetTag(const std::string& tagName, int value) {
    Platform::instance().push().SendTag(tagName, ToString(value));
}

} // namespace marnavo
