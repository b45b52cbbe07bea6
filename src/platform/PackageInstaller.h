#pragma once

#include <string>

namespace marnavo {

// Installs a downloaded package of the game over the running one.
class PackageInstaller {
public:
    // Values of `getLastUpdateStatus`. A positive one is a failure's code; any other negative one means pending.
    static constexpr int installed = 0;
    static constexpr int pending = -1;
    static constexpr int handedToSystem = -2;

    virtual ~PackageInstaller() = default;

    // Comes before any other call. Throws on a device that cannot install packages.
    virtual void Connect() = 0;
    virtual int getSdkVersion() const = 0;
    virtual bool canRequestInstall() const = 0;
    // Opens the system page on which the player allows the game to install packages.
    virtual void openManageUnknownSources() = 0;
    // Whether the progress of an installation can be followed.
    virtual bool packageManagerInstallSupported() const = 0;
    virtual void requestInstall(const std::string& path, bool preferPackageInstaller) = 0;
    virtual int getLastUpdateStatus() const = 0;
    virtual std::string getLastUpdateMessage() const = 0;
};

} // namespace marnavo
