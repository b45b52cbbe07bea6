/*
 * Supplies the same sprite names for any key, and makes the network fail on demand: while broken
 * is set, Check throws.
 */
#include "platform/recording/RecordingAds.h"

#include <stdexcept>

namespace marnavo {

NativeCreative RecordingAds::Creative(const std::string&) const {
    return {.icon = "ad-native-icon", .banner = "ad-native-banner"};
}

void RecordingAds::Check() const {
    if (broken)
        throw std::runtime_error("the ad network is out of order");
}

} // namespace marnavo
