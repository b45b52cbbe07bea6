#include "core/device/FirebaseManager.h"

#include "base/Ulvlogger.h"
#include "jshost/JsScript.h"
#include "platform/CloudMessaging.h"
#include "platform/LocalNotifications.h"
#include "platform/Platform.h"

namespace marnavo {
namespace {

CloudMessaging& Service() {
    return Platform::instance().cloudMessaging();
}

void RequestNotificationPermissionIfNeeded() {
    try {
        LocalNotifications& notifications = Platform::instance().notifications();
        if (notifications.permission() != NotificationPermission::allowed)
            notifications.RequestPermission();
    } catch (const std::exception& error) {
        Ulvlogger::LogWarning("FirebaseManager/RequestNotificationPermissionIfNeeded: failed with error " +
                              Describe(error));
    }
}

void CreateFirebaseChannelIfNeeded() {
    try {
        Platform::instance().notifications().RegisterChannel(
            {.id = FirebaseManager::FirebaseChannelId, .name = "Push Messages", .description = "Push Messages"});
    } catch (const std::exception& error) {
        Ulvlogger::LogWarning("FirebaseManager/CreateFirebaseChannelIfNeeded: failed with error " + Describe(error));
    }
}

} // namespace

void FirebaseManager::OnCreated() {
    Init();
    LoadingStateHandler::OnCreated();
}

Task<> FirebaseManager::Init() {
    try {
        isFirebaseReady = co_await Service().CheckDependencies();
    } catch (const std::exception& error) {
        Ulvlogger::LogError("FirebaseManager/Init: failed with error " + Describe(error));
        co_return;
    }
    if (isFirebaseReady) {
        InitFirebaseMessaging();
        co_return;
    }
    const bool isPhone = Platform::instance().device().isPhone();
    Ulvlogger::Log(isPhone ? Ulvlogger::LogLevel::Error : Ulvlogger::LogLevel::Info,
                   "FirebaseManager/Init: Could not resolve all Firebase dependencies: Unavailable");
}

void FirebaseManager::InitFirebaseMessaging() {
    try {
        Service().OnTokenReceived.Add(this, &FirebaseManager::OnTokenReceived);
        Service().OnMessageReceived.Add(this, &FirebaseManager::OnMessageReceived);
        RequestNotificationPermissionIfNeeded();
        CreateFirebaseChannelIfNeeded();
        Ulvlogger::LogInfo("FirebaseManager/InitFirebaseMessaging: Firebase Messaging initialized.");
    } catch (const std::exception& error) {
        Ulvlogger::LogError("FirebaseManager/InitFirebaseMessaging: failed with error " + Describe(error));
    }
}

void FirebaseManager::OnTokenReceived(const std::string& token) {
    try {
        pushToken = token;
        Ulvlogger::LogInfo("FirebaseManager/OnTokenReceived: Received a token from Firebase.");
    } catch (const std::exception& error) {
        Ulvlogger::LogWarning("FirebaseManager/OnTokenReceived: failed with error " + Describe(error));
    }
}

// Only logged: a message that arrives while the game runs asks nothing of it.
void FirebaseManager::OnMessageReceived(const CloudMessage& message) {
    try {
        Ulvlogger::LogInfo("FirebaseManager/OnMessageReceived: FCM message from: " + message.sender +
                           ", id: " + message.id);
        if (message.notification)
            Ulvlogger::LogInfo("FirebaseManager/OnMessageReceived: Title: " + message.notification->title +
                               " Body: " + message.notification->body);
        for (const auto& [key, value] : message.data)
            Ulvlogger::LogInfo("FirebaseManager/OnMessageReceived: msg.Data " + key + " = " + value);
    } catch (const std::exception& error) {
        Ulvlogger::LogWarning("FirebaseManager/OnMessageReceived: failed with error " + Describe(error));
    }
}

Task<> FirebaseManager::OnLoaderKilled() {
    JsScript::Player::SavePushNotificationToken("Firebase", pushToken);
    return LoadingStateHandler::OnLoaderKilled();
}

void FirebaseManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                               const std::string& parameterValue) {
    if (isFirebaseReady)
        Service().LogEvent(eventName, parameterName, parameterValue);
}

Task<std::string> FirebaseManager::GetFirebaseInstanceId() {
    if (!isFirebaseReady) {
        Ulvlogger::LogWarning("GetFirebaseInstanceId Failed because Firebase is not enabled!");
        co_return "";
    }
    Ulvlogger::LogInfo("GetFirebaseInstanceId: About to get Firebase instance ID");
    Task<std::string> request;
    try {
        request = Service().GetInstanceId();
    } catch (const std::exception& error) {
        Ulvlogger::LogError("AnalyticManager/SendTrackerInfo failed to get Firebase instance id with error " +
                            std::string(error.what()));
        co_return "";
    }
    try {
        const std::string id = co_await request;
        if (id.empty())
            Ulvlogger::LogWarning("GetFirebaseInstanceId: The Firebase instance id is empty");
        else
            Ulvlogger::LogInfo("GetFirebaseInstanceId: Firebase instance ID " + id);
        co_return id;
    } catch (const std::exception& error) {
        Ulvlogger::LogWarning("GetFirebaseInstanceId Failed to get AppInstanceId: " + Describe(error));
        throw;
    }
}

} // namespace marnavo
