#pragma once

#include <string>

namespace marnavo {

enum class PlatformKind { desktop, android, ios };

struct DeviceInfo {
    PlatformKind kind = PlatformKind::desktop;
    // Stays the same for as long as the installation exists.
    std::string id;
    std::string model;
    // As the system describes itself: "Linux 6.1.0", "Android OS 13 / API-33", "iPhone OS 17.2".
    std::string operatingSystem;
    // Language and country: "fa_IR".
    std::string locale;
    // The name of the local standard time: "+0330", "CET".
    std::string timeZone;
    // East of Greenwich, without daylight saving.
    int standardUtcOffsetMinutes = 0;

    std::string language() const { return locale.substr(0, locale.find('_')); }
    // Push messages, analytics and the games account are phone services, which a desktop lacks by design.
    bool isPhone() const { return kind != PlatformKind::desktop; }
};

} // namespace marnavo
