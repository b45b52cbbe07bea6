#include "core/config/ConfigController.h"

#include "jshost/JsScript.h"

namespace marnavo {

Task<std::string> ConfigController::GetServiceHostName(std::string service, std::string region) {
    co_return (co_await JsScript::ConfigController::getServiceHostnameAsync(service, region)).ToString();
}

Task<std::string> ConfigController::GetMqttBrokerHostnameForType(std::string type, std::string region) {
    co_return (co_await JsScript::ConfigController::getMqttBrokerHostnameForTypeAsync(type, region)).ToString();
}

Task<int> ConfigController::GetMqttBrokerPortForType(std::string type, std::string region) {
    co_return (co_await JsScript::ConfigController::getMqttBrokerPortForTypeAsync(type, region)).AsInt();
}

} // namespace marnavo
