/*
 * Builds a platform whose kind can be changed while it runs, with a fixed locale and time zone.
 * Without a given folder it works in a temporary one, which it removes again on destruction; a
 * folder that was passed in is left alone.
 */
#include "platform/recording/RecordingPlatform.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace marnavo {
namespace {

std::string MakeTemporaryFolder() {
    std::string path = (std::filesystem::temp_directory_path() / "marnavo-XXXXXX").string();
    // Replaces the six X's in place and creates the folder, so the string must be writable and
    // afterwards holds the real path.
    if (!mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), path);
    return path;
}

const char* OperatingSystemOf(PlatformKind kind) {
    switch (kind) {
    case PlatformKind::android: return "Android OS 13 / API-33";
    case PlatformKind::ios: return "iPhone OS 17.2";
    case PlatformKind::desktop: break;
    }
    return "Linux 6.1.0";
}

} // namespace

// _ownsFolder has to be initialised before _installation, whose folder depends on it.
RecordingPlatform::RecordingPlatform(const std::string& dataFolder, PlatformKind kind)
    : _ownsFolder(dataFolder.empty()), _installation(_ownsFolder ? MakeTemporaryFolder() : dataFolder) {
    _device.id = _installation.id;
    _device.locale = "en_US";
    _device.timeZone = "UTC";
    SetKind(kind);
}

RecordingPlatform::~RecordingPlatform() {
    // Takes the error of a failed removal, which would otherwise be thrown out of a destructor.
    std::error_code ignored;
    if (_ownsFolder)
        std::filesystem::remove_all(_installation.folder, ignored);
}

// Keeps kind, model and system description in step; id, locale and time zone stay as they were.
void RecordingPlatform::SetKind(PlatformKind kind) {
    _device.kind = kind;
    _device.model = kind == PlatformKind::desktop ? "Desktop" : "Phone";
    _device.operatingSystem = OperatingSystemOf(kind);
}

RecordingAds* RecordingPlatform::adNetwork(const std::string& provider) {
    // Looks up without inserting, so an unknown provider gives null and no network is created for
    // it.
    const auto network = _ads.find(provider);
    return network == _ads.end() ? nullptr : &network->second;
}

} // namespace marnavo
