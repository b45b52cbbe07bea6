#pragma once

#include "core/config/Connection.h"

namespace marnavo {

// One of the servers that the client may choose from.
struct ServerConnectionInfo {
    Connection connection = Connection::mycountry;
    // The name that the server goes by when it differs from the address under which it is reached.
    std::string hostOverride;
    std::string url;

    bool hasHostOverride() const;
    std::string ToString() const;
    bool operator==(const ServerConnectionInfo& other) const { return ToString() == other.ToString(); }
};

} // namespace marnavo
