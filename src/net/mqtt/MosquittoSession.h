/*
 * Declares the broker session that runs on a mosquitto client handle and the transport that opens
 * such sessions. Resolve turns a host name into addresses, one of which goes to Open with the
 * options and login, and the caller then drives the session through Poll.
 */
#pragma once

#include "net/mqtt/MqttSession.h"
#include "net/mqtt/MqttTransport.h"

struct mosquitto;

namespace marnavo {

// A session over TCP.
class MosquittoSession final : public MqttSession {
public:
    // `address` is numeric.
    MosquittoSession(const std::string& address, const MqttConnectionOptions& options, const std::string& clientId,
                     const MqttLogin& login);
    ~MosquittoSession() override;

    void Close() override;
    std::vector<MqttMessage> Poll() override;
    RequestId Subscribe(const std::string& topic, MqttQos qos) override;
    RequestId Unsubscribe(const std::string& topic) override;
    RequestId Publish(const MqttMessage& message, MqttQos qos) override;

private:
    void SetCallbacks();
    void Check(int result);

    // The deleter is a plain function pointer, so the constructor must supply it along with the
    // handle that this pointer owns.
    std::unique_ptr<mosquitto, void (*)(mosquitto*)> handle;
    std::vector<MqttMessage> received;
};

// Real brokers, found by their names.
class MosquittoTransport final : public MqttTransport {
public:
    Task<std::vector<std::string>> Resolve(std::string host) override;
    std::shared_ptr<MqttSession> Open(const std::string& address, const MqttConnectionOptions& options,
                                      const std::string& clientId, const MqttLogin& login) override;
};

} // namespace marnavo
