/*
 * Gives every key the same icon and banner, by sprite name.
 */
#include "platform/desktop/DesktopAdNetwork.h"

namespace marnavo {

NativeCreative DesktopAdNetwork::Creative(const std::string&) const {
    return {.icon = "ad-native-icon", .banner = "ad-native-banner"};
}

} // namespace marnavo
