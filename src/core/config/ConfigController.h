#pragma once

#include "base/Task.h"

#include <string>

namespace marnavo {

// Where the auxiliary services are, which the server's bundle decides. `region` is the name of the connection.
class ConfigController {
public:
    // The services are "mqttHistory" and "logs".
    static Task<std::string> GetServiceHostName(std::string service, std::string region);
    static Task<std::string> GetMqttBrokerHostnameForType(std::string type, std::string region);
    static Task<int> GetMqttBrokerPortForType(std::string type, std::string region);
};

} // namespace marnavo
