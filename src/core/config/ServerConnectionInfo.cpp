#include "core/config/ServerConnectionInfo.h"

#include "base/Format.h"
#include "base/Strings.h"

namespace marnavo {

bool ServerConnectionInfo::hasHostOverride() const {
    return !Trim(hostOverride).empty();
}

std::string ServerConnectionInfo::ToString() const {
    const std::string address = Format("{0}::{1}", connection, url);
    return hasHostOverride() ? address + "::(host=" + hostOverride + ")" : address;
}

} // namespace marnavo
