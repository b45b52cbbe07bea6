#pragma once

#include "net/thrift/RecordsFwd.h"

#include <string>

namespace marnavo {

// How this device and this client introduce themselves to the server.
class DeviceIdentity {
public:
    // The device's identifier, or its SHA-1 when it is too long for the sign-up.
    static std::string ShortIdentifier();

    static std::string SignupForm(const std::string& credential);
    // Fills in all that a load request says about the device and the client.
    static void Describe(LoginRequestData& request);
};

} // namespace marnavo
