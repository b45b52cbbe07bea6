/*
 * Gathers the facts about this machine from the environment, uname and the C library's time zone
 * data, and settles on a data folder. The constructor opens the installation first, because the
 * device description takes its id from there.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <sys/utsname.h>

namespace marnavo {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string SystemLocale() {
    // An unset variable and an empty one count alike, and the search moves on to the next name.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = Environment(name);
        // Cuts off encoding and modifier: "fa_IR.UTF-8" becomes "fa_IR". With neither present the
        // whole value stays.
        const std::string locale = value.substr(0, value.find_first_of(".@"));
        if (!locale.empty())
            return locale == "C" || locale == "POSIX" ? "en_US" : locale;
    }
    return "en_US";
}

DeviceInfo DescribeDevice(const std::string& id) {
    utsname system{};
    uname(&system);
    // Fills in tzname and timezone, which are read below.
    tzset();
    // The global timezone counts seconds west of Greenwich, hence the minus: -12600 for "+0330"
    // becomes 210 minutes.
    return {.kind = PlatformKind::desktop,
            .id = id,
            .model = std::string("Desktop ") + system.machine,
            .operatingSystem = std::string(system.sysname) + " " + system.release,
            .locale = SystemLocale(),
            .timeZone = tzname[0],
            .standardUtcOffsetMinutes = static_cast<int>(-timezone / 60)};
}

} // namespace

std::string DesktopPlatform::DefaultDataFolder() {
    // The XDG rules say to ignore a relative path.
    if (const std::string data = Environment("XDG_DATA_HOME"); data.starts_with('/'))
        return data + "/marnavo";
    if (const std::string home = Environment("HOME"); !home.empty())
        return home + "/.local/share/marnavo";
    throw std::runtime_error("HOME is not set; name a data folder with --data DIR");
}

DesktopPlatform::DesktopPlatform(const std::string& dataFolder)
    : _installation(dataFolder.empty() ? DefaultDataFolder() : dataFolder), _device(DescribeDevice(_installation.id)) {}

} // namespace marnavo
