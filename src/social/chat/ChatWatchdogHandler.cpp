#include "social/chat/ChatWatchdogHandler.h"

#include "base/Ulvlogger.h"
#include "core/GameManager.h"

namespace marnavo {
namespace {

constexpr int subscriptionTryCount = 3;
constexpr Seconds retryDelay = 5s;

} // namespace

Task<> ChatWatchdogHandler::InitializeMqttManager() {
    _gameManager()->OnStartingGameRestart.Add(&manager, &MQTTManager::RequestToDisconnect);
    try {
        co_await manager.Connect();
    } catch (const std::exception& error) {
        Ulvlogger::LogWarning("The chat was not connected: " + Describe(error));
    }
}

Task<bool> ChatWatchdogHandler::RequestToSubscribe(std::string chatTopic) {
    try {
        for (int attempt = 0; attempt < subscriptionTryCount; ++attempt) {
            if (co_await manager.Subscribe(chatTopic))
                co_return true;
            co_await Delay(retryDelay);
        }
    } catch (const std::exception& error) {
        Ulvlogger::LogWarning("The topic " + chatTopic + " was not subscribed: " + Describe(error));
    }
    co_return false;
}

} // namespace marnavo
