#pragma once

#include "base/Newest.h"
#include "base/Task.h"
#include "net/mqtt/MqttTypes.h"

#include <memory>
#include <vector>

namespace marnavo {

class MqttSession;

// Opens connections to a broker. Whoever starts the game creates one, and it is `instance()` until it is destroyed.
class MqttTransport : public Newest<MqttTransport> {
public:
    static MqttTransport& instance() { return newest("No MQTT transport has been created"); }

    virtual ~MqttTransport() = default;

    // The host's addresses, to be handed to Open; none when it is unknown.
    virtual Task<std::vector<std::string>> Resolve(std::string host) = 0;
    // The session is opening; it is told the address and port only. A login without a user sends none.
    virtual std::shared_ptr<MqttSession> Open(const std::string& address, const MqttConnectionOptions& options,
                                              const std::string& clientId, const MqttLogin& login) = 0;
};

} // namespace marnavo
