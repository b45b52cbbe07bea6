#pragma once

#include "core/LoadingStateHandler.h"

namespace marnavo {

struct CloudMessage;

// The device's cloud messaging and its analytics. Where they are missing the game goes on without them.
class FirebaseManager : public LoadingStateHandler, public Singleton<FirebaseManager> {
public:
    static constexpr char FirebaseChannelId[] = "firebase_channel";

    bool IsFireBaseReady() const { return isFirebaseReady; }
    // Dropped while the service is not ready.
    void LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& parameterValue);
    // Empty when there is none. Fails when the service does.
    Task<std::string> GetFirebaseInstanceId();

protected:
    void OnCreated() override;
    Task<> OnLoaderKilled() override;

private:
    Task<> Init();
    void InitFirebaseMessaging();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const CloudMessage& message);

    bool isFirebaseReady = false;
    std::string pushToken;
};

} // namespace marnavo
